/*
 * Binds field ids to caller-owned variables through chained calls, then copies values between the
 * form and those variables in either direction. The table holds bare pointers, also to the format,
 * so what they point to must outlive it.
 */
#include "geometry/geometry_text_fields.h"

#include "core/text_format.h"
#include "core/text_parse.h"

namespace qv::geometry {

TextFields& TextFields::formatted(int id, double& member, const char* format) {
    fields_.push_back({id, &member, nullptr, format});
    return *this;
}

TextFields& TextFields::check(int id, int& member) {
    fields_.push_back({id, nullptr, &member, nullptr});
    return *this;
}

void TextFields::read(const Form& form) const {
    for (const Field& field : fields_) {
        if (field.number) *field.number = readDouble(form.text(field.id));
        // Whatever nonzero state the form reports is stored as 1.
        if (field.flag) *field.flag = form.check(field.id) != 0 ? 1 : 0;
    }
}

void TextFields::write(Form& form) const {
    for (const Field& field : fields_) {
        if (field.number) form.setText(field.id, format(field.format, *field.number));
        if (field.flag) form.setCheck(field.id, *field.flag);
    }
}

}  // namespace qv::geometry

/*
 * Each builder call appends an entry made of a reader and a writer closure, and read() and write()
 * walk the entries in the order they were added. The closures hold the bound members by reference,
 * so those members must outlive the table and stay at the same address. The readers of number()
 * and formatted() also share the map of texts that write() fills, which lets them tell the page's
 * own text from typing. A reader reports failure by returning a message; an empty string means the
 * read may go on, even when the member was left alone.
 */
#include "core/exchange.h"

#include <climits>

#include "core/field_catalogue.h"
#include "core/number_reader.h"
#include "core/page_host.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "core/utf8.h"

namespace qv {

namespace exchange_messages {
std::string integerBetween(long long lo, long long hi) {
    return format("Enter an integer between %lld and %lld.", lo, hi);
}
std::string noMoreThan(int maxChars) { return format("Enter no more than %d characters.", maxChars); }
}  // namespace exchange_messages

// Fifteen significant digits keep decimal input looking as typed: 0.1 shows as "0.1", where 17
// digits would show 0.10000000000000001. The price is that a computed value written and read back
// can differ in its last bits.
std::string exchangeFormat(double value) { return formatG(value, 15); }

// The mark is not entered in the table's map of written texts; number and integer readers test for
// it before anything else, so it needs no entry there.
void markStale(Form& form, const std::vector<int>& ids) {
    for (int id : ids) form.setText(id, kStaleText);
}

namespace {

bool isStale(const Form& f, int id) { return f.text(id) == kStaleText; }

// A read-only result, or a field still showing the text the page last wrote into it.
bool pagesOwnText(const Form& f, int id, const std::map<int, std::string>& written) {
    // The text of a read-only field counts as the page's whatever it says, so no earlier write()
    // is needed.
    if (f.readOnly(id)) return true;
    const auto it = written.find(id);
    // The match is exact, so one edited character makes the field the user's again. An id that
    // write() has not yet handled has no entry and is read strictly.
    return it != written.end() && it->second == f.text(id);
}

// The unit is looked up at each read, from the form as it stands, so a changed unit selector
// applies at once. Without a catalogue the number is read as having no unit.
std::optional<double> readNumber(const Form& f, int id, const FieldCatalogue* catalogue) {
    const DisplayUnit unit = catalogue ? catalogue->unitOf(id, f) : DisplayUnit::none();
    return readNumberField(f.text(id), unit);
}

}  // namespace

std::vector<int> Exchange::ids() const {
    std::vector<int> out;
    out.reserve(fields_.size());
    for (const Field& field : fields_) out.push_back(field.id);
    return out;
}

Exchange& Exchange::number(int id, double& member) {
    // The closure takes its own shared pointer to the written texts rather than capturing the
    // Exchange, so it stays valid when the table is copied or moved. Copies of a table therefore
    // share one map.
    fields_.push_back({id,
                       [id, &member, written = written_](const Form& f, const FieldCatalogue* catalogue) -> std::string {
                           if (isStale(f, id)) return {};
                           auto v = readNumber(f, id, catalogue);
                           // Ownership matters only after parsing has failed: a page's own text
                           // that is a number still replaces the member, while an own text such as
                           // "inf" leaves it unchanged.
                           if (!v) return pagesOwnText(f, id, *written) ? std::string() : exchange_messages::kNumber;
                           member = *v;
                           return {};
                       },
                       [id, &member](Form& f) { f.setText(id, exchangeFormat(member)); }});
    return *this;
}

Exchange& Exchange::formatted(int id, double& member, const char* printfFormat) {
    // The format is copied into a string that the writer keeps, so the caller's buffer may go
    // away. A null format becomes an empty one.
    const std::string format = printfFormat ? printfFormat : "";
    fields_.push_back({id,
                       [id, &member, written = written_](const Form& f, const FieldCatalogue* catalogue) -> std::string {
                           if (isStale(f, id)) return {};
                           auto v = readNumber(f, id, catalogue);
                           if (v) {
                               member = *v;
                               return {};
                           }
                           if (!pagesOwnText(f, id, *written)) return exchange_messages::kNumber;
                           // Unlike number(), the member is replaced here even though the strict
                           // reader refused the text: "12.3 мксек" gives 12.3, the unit word
                           // playing no part in the value.
                           member = readDouble(f.text(id));
                           return {};
                       },
                       [id, &member, format](Form& f) { f.setText(id, formatDouble(format.c_str(), member)); }});
    return *this;
}

Exchange& Exchange::integer(int id, int& member) {
    fields_.push_back({id,
                       [id, &member](const Form& f, const FieldCatalogue*) -> std::string {
                           if (isStale(f, id)) return {};
                           auto v = readIntegerField(f.text(id));
                           // The range is tested before the cast to int, so 2147483648 is refused
                           // with a message instead of being narrowed to another value.
                           if (!v || *v < INT_MIN || *v > INT_MAX) return exchange_messages::kInteger;
                           member = static_cast<int>(*v);
                           return {};
                       },
                       [id, &member](Form& f) { f.setText(id, format("%d", member)); }});
    return *this;
}

Exchange& Exchange::integerInRange(int id, int& member, int lo, int hi) {
    fields_.push_back({id,
                       [id, &member, lo, hi](const Form& f, const FieldCatalogue*) -> std::string {
                           if (isStale(f, id)) return {};
                           auto v = readIntegerField(f.text(id));
                           // Two refusals differ in what they leave behind. With a range of 1 to
                           // 10, typing 50 stores 50 and then reports the range, whereas
                           // 3000000000 does not fit an int and leaves the member as it was.
                           if (!v || *v < INT_MIN || *v > INT_MAX) return exchange_messages::kInteger;
                           // The value is taken over before its range is checked, so a
                           // refused value stays in the member, as pages rely on.
                           member = static_cast<int>(*v);
                           if (*v < lo || *v > hi) return exchange_messages::integerBetween(lo, hi);
                           return {};
                       },
                       [id, &member](Form& f) { f.setText(id, format("%d", member)); }});
    return *this;
}

Exchange& Exchange::positiveInteger(int id, unsigned& member) {
    fields_.push_back({id,
                       [id, &member](const Form& f, const FieldCatalogue*) -> std::string {
                           if (isStale(f, id)) return {};
                           auto v = readIntegerField(f.text(id));
                           // Accepted values run from 0 to UINT_MAX; a refused one leaves the
                           // member unchanged.
                           if (!v || *v < 0 || *v > static_cast<long long>(UINT_MAX))
                               return exchange_messages::kPositiveInteger;
                           member = static_cast<unsigned>(*v);
                           return {};
                       },
                       [id, &member](Form& f) { f.setText(id, format("%u", member)); }});
    return *this;
}

Exchange& Exchange::text(int id, std::string& member, int maxChars) {
    fields_.push_back({id,
                       [id, &member, maxChars](const Form& f, const FieldCatalogue*) -> std::string {
                           // There is no stale test here: in a text field "--" is ordinary text
                           // and is stored like any other.
                           const std::string& t = f.text(id);
                           // The sign test must come first, since a negative limit cast to size_t
                           // would become a huge number. A text that is too long leaves the member
                           // unchanged.
                           if (maxChars >= 0 && utf8Length(t) > static_cast<size_t>(maxChars))
                               return exchange_messages::noMoreThan(maxChars);
                           member = t;
                           return {};
                       },
                       [id, &member](Form& f) { f.setText(id, member); }});
    return *this;
}

Exchange& Exchange::check(int id, int& member) {
    fields_.push_back({id,
                       [id, &member](const Form& f, const FieldCatalogue*) -> std::string {
                           member = f.check(id);
                           return {};
                       },
                       [id, &member](Form& f) { f.setCheck(id, member ? 1 : 0); }});
    return *this;
}

Exchange& Exchange::radio(std::vector<int> ids, int& member) {
    // The first button stands for the whole group in ids() and in the map of written texts; an
    // empty group is entered under id 0.
    int first = ids.empty() ? 0 : ids.front();
    fields_.push_back({first,
                       [ids, &member](const Form& f, const FieldCatalogue*) -> std::string {
                           member = f.radioIndex(ids);
                           return {};
                       },
                       [ids, &member](Form& f) { f.setRadioIndex(ids, member); }});
    return *this;
}

Exchange& Exchange::selection(int id, int& member) {
    fields_.push_back({id,
                       [id, &member](const Form& f, const FieldCatalogue*) -> std::string {
                           member = f.selection(id);
                           return {};
                       },
                       [id, &member](Form& f) { f.setSelection(id, member); }});
    return *this;
}

Exchange& Exchange::unit(const UnitControl& control, int& index) {
    // A check box serves as a two-item selector: index 0 when clear, 1 when checked. Combo leaves
    // the switch and is handled by the selection() call below it; an empty id list falls back to
    // id 0 there and for the check box.
    switch (control.kind) {
        case UnitControl::Kind::Radios: return radio(control.ids, index);
        case UnitControl::Kind::CheckBox: return check(control.ids.empty() ? 0 : control.ids.front(), index);
        case UnitControl::Kind::Combo: break;
    }
    return selection(control.ids.empty() ? 0 : control.ids.front(), index);
}

bool Exchange::read(const Form& form, PageHost& host) const {
    // Cleared first, so that a failure from an earlier read does not outlast a successful one.
    failedId_ = 0;
    for (const Field& field : fields_) {
        std::string error = field.read(form, catalogue_);
        if (!error.empty()) {
            // Recorded before the host is called, so failedId() already names this field while the
            // message is being shown.
            failedId_ = field.id;
            host.message(error);
            host.focusControl(field.id);
            return false;
        }
    }
    return true;
}

void Exchange::write(Form& form) const {
    for (const Field& field : fields_) {
        // The text is then taken back from the form, not formatted again, so the remembered copy
        // equals what the control holds whichever writer ran. Text set later by other means will
        // not match it.
        field.write(form);
        (*written_)[field.id] = form.text(field.id);
    }
}

}  // namespace qv

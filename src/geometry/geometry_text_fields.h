#pragma once
// Fields that the tab formats itself: every number is written with its own
// printf format and read back as a leading decimal number, so a text that is
// not a number reads as 0 and no field ever refuses its text. Check boxes
// travel with them as 0 or 1.

#include <string>
#include <vector>

#include "core/form.h"

namespace qv::geometry {

// The format of every number field of the tab.
inline const char* const kFieldFormat = "%.8g";

class TextFields {
public:
    TextFields& formatted(int id, double& member, const char* format = kFieldFormat);
    TextFields& check(int id, int& member);

    // Reads every field into its member, in table order.
    void read(const Form& form) const;
    // Writes every member into its field.
    void write(Form& form) const;

private:
    struct Field {
        int id;
        double* number;  // null for a check box
        int* flag;       // null for a number
        const char* format;
    };
    std::vector<Field> fields_;
};

}  // namespace qv::geometry

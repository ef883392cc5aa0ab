#pragma once
// Field exchange: moves values between a Form and a page's members.
//
// A page builds one Exchange table, in the order its fields are read. read()
// converts the control texts into the members and stops at the first field
// that does not hold a valid value, after showing the framework's message for
// it; the members of the fields before it have already been replaced. write()
// formats every member back into the form. Numbers are written with "%.*g" at
// precision 15, integers with "%d". A typed number beyond the range of a
// double ("1e309") is refused as any other text that is not a number.
//
// Numeric fields are read with the number reader (core/number_reader.h), in
// the unit the page's field catalogue gives them. A field showing the stale
// mark "--" (a result not computed in the present mode) never fails a read
// and leaves its member as it was; so does a read-only field whose text is
// not a number (a result such as "inf" that the page wrote itself), and any
// number field whose text is still the one write() last put there: a result
// that a mode change has turned into an input is the page's own text, not a
// typing error. Anything the user typed is read strictly.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/form.h"
#include "core/unit_control.h"

namespace qv {

class PageHost;
class FieldCatalogue;

// The text of a result field that was not computed in the present mode.
inline const char* const kStaleText = "--";
// Shows the stale mark in every field of ids.
void markStale(Form& form, const std::vector<int>& ids);

// The framework's validation messages.
namespace exchange_messages {
inline const char* const kNumber = "Enter a number.";
inline const char* const kInteger = "Enter an integer.";
inline const char* const kPositiveInteger = "Enter a positive integer.";
std::string integerBetween(long long lo, long long hi);  // "Enter an integer between %1 and %2."
std::string noMoreThan(int maxChars);                     // "Enter no more than %1 characters."
}  // namespace exchange_messages

class Exchange {
public:
    // Edit field holding a double.
    Exchange& number(int id, double& member);
    // Edit field the page formats itself: written with printfFormat (one
    // double conversion, see formatDouble), read as a number field. A
    // read-only one whose text the reader refuses (a result with its unit
    // word, "12.3 мксек") is read as the C library's text-to-number
    // conversion reads it, and never fails.
    Exchange& formatted(int id, double& member, const char* printfFormat);
    // Edit field holding a 32-bit integer, read with readIntegerField (a
    // prefix or arithmetic is taken when it gives a whole number); with a
    // range, values outside it are refused after they have been taken into
    // the member.
    Exchange& integer(int id, int& member);
    Exchange& integerInRange(int id, int& member, int lo, int hi);
    // Edit field holding an unsigned integer ("Enter a positive integer." on failure).
    Exchange& positiveInteger(int id, unsigned& member);
    // Edit field holding text; maxChars < 0 means no limit. Length counts characters.
    Exchange& text(int id, std::string& member, int maxChars = -1);
    // Check box: 0 or 1.
    Exchange& check(int id, int& member);
    // Radio group: index of the checked button among ids, -1 when none is checked.
    Exchange& radio(std::vector<int> ids, int& member);
    // Combo box, list box or tab control: selected index.
    Exchange& selection(int id, int& member);

    // A unit selector, given either as one combo box id or as the buttons of
    // a radio group: its selected index (-1 when there is none).
    using UnitControl = qv::UnitControl;
    Exchange& unit(const UnitControl& control, int& index);

    // The units of the numeric fields, for reading typed prefixes and units.
    // The catalogue must outlive the table.
    Exchange& useCatalogue(const FieldCatalogue& catalogue) {
        catalogue_ = &catalogue;
        return *this;
    }

    // The control ids of the table, in reading order (a radio group by its first button).
    std::vector<int> ids() const;

    // Reads the form into the members, in table order. On failure shows the
    // message through host, focuses the failed control and returns false.
    bool read(const Form& form, PageHost& host) const;
    // The id of the field that failed in the last read, 0 when none did.
    int failedId() const { return failedId_; }
    // Writes every member into the form.
    void write(Form& form) const;

private:
    struct Field {
        int id = 0;
        // Returns an empty string on success, otherwise the message.
        std::function<std::string(const Form&, const FieldCatalogue*)> read;
        std::function<void(Form&)> write;
    };
    std::vector<Field> fields_;
    const FieldCatalogue* catalogue_ = nullptr;
    // The text write() last put into each field, shared with the fields' readers.
    std::shared_ptr<std::map<int, std::string>> written_ = std::make_shared<std::map<int, std::string>>();
    mutable int failedId_ = 0;
};

// Exchange formatting of a double: "%.*g" at precision 15.
std::string exchangeFormat(double value);

}  // namespace qv

#pragma once
// A unit selector as data: the captions of its items and, per item, how a
// shown value becomes an SI value and back.
//
// An item either multiplies by a factor (shown x factor = SI), divides by a
// divisor (shown / divisor = SI; for tables whose conversion is written as a
// division, so that results stay bit-identical), or converts with a pair of
// functions (offset units such as temperatures, or non-linear ones).
//
// A scale of powers of 1000 computes its factors as
// integerPower(1000, index + firstExponent) x base, for every index: an index
// outside its captions (a combo without a selection reports -1) follows the
// same rule. Any other scale takes its nearest item for an index outside the
// table (below 0 the first, beyond the end the last); an empty scale leaves
// values as they are. No index ever reads outside the table.

#include <string>
#include <vector>

namespace qv {

// The standard integer power of a double: repeated squaring over the bits of
// the exponent's magnitude, the reciprocal of the product for a negative
// exponent, 1 for an exponent of 0.
double integerPower(double base, int exponent);

using UnitFunction = double (*)(double);

struct UnitItem {
    enum class Kind { Factor, Divisor, Functions };

    std::string caption;
    Kind kind = Kind::Factor;
    double value = 1;               // the factor or divisor
    UnitFunction toSI = nullptr;    // Functions: shown -> SI
    UnitFunction fromSI = nullptr;  // Functions: SI -> shown

    static UnitItem times(std::string caption, double factor);
    static UnitItem dividedBy(std::string caption, double divisor);
    static UnitItem converted(std::string caption, UnitFunction toSI, UnitFunction fromSI);
};

class UnitScale {
public:
    // Items of factor integerPower(1000, i + firstExponent) * base.
    static UnitScale powersOf1000(std::vector<std::string> captions, int firstExponent, double base = 1);
    // Items as listed.
    static UnitScale items(std::vector<UnitItem> items);

    const std::vector<std::string>& captions() const { return captions_; }
    int size() const { return static_cast<int>(items_.size()); }

    // The value shown in unit index as an SI value, and an SI value shown in unit index.
    double toSI(double shown, int index) const;
    double fromSI(double si, int index) const;

    // The multiplier of a factor unit (a divisor unit gives 1 / divisor, a
    // function unit 1): for pages that keep a multiplier between commands.
    double multiplier(int index) const;

private:
    UnitScale() = default;
    // The factor of index on a scale of powers of 1000.
    double powerFactor(int index) const;
    // The item that stands for index on a listed scale; nullptr when the scale is empty.
    const UnitItem* nearestItem(int index) const;

    std::vector<UnitItem> items_;
    std::vector<std::string> captions_;
    bool powerRule_ = false;
    int firstExponent_ = 0;
    double base_ = 1;
};

}  // namespace qv

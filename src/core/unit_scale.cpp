/*
 * Converts between shown and SI values by one of two routes, chosen by powerRule_, which only
 * powersOf1000() sets. On that route the factor is computed from the index at each call, so the
 * stored items are not consulted and indexes outside them work too. Scales built by items() look
 * up an entry through nearestItem() and act on its kind. toSI() and fromSI() mirror each other, so
 * a change to one case needs its counterpart in the other.
 */
#include "core/unit_scale.h"

#include <climits>
#include <utility>

namespace qv {

double integerPower(double base, int exponent) {
    // The magnitude as unsigned long long, so that INT_MIN is no overflow.
    unsigned long long n = exponent < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(exponent))
                                        : static_cast<unsigned long long>(exponent);
    double result = 1;
    double square = base;
    while (n != 0) {
        // Exponent 5 is binary 101, so the product takes base and then base^4, skipping base^2.
        if (n & 1ULL) result *= square;
        n >>= 1;
        if (n != 0) square *= square;
    }
    // If the product overflowed to infinity, a negative exponent yields 0.
    return exponent < 0 ? 1 / result : result;
}

UnitItem UnitItem::times(std::string caption, double factor) {
    UnitItem item;
    item.caption = std::move(caption);
    item.kind = Kind::Factor;
    item.value = factor;
    return item;
}

UnitItem UnitItem::dividedBy(std::string caption, double divisor) {
    UnitItem item;
    item.caption = std::move(caption);
    item.kind = Kind::Divisor;
    item.value = divisor;
    return item;
}

// value keeps its default of 1 here and plays no part in the conversion.
UnitItem UnitItem::converted(std::string caption, UnitFunction toSI, UnitFunction fromSI) {
    UnitItem item;
    item.caption = std::move(caption);
    item.kind = Kind::Functions;
    item.toSI = toSI;
    item.fromSI = fromSI;
    return item;
}

UnitScale UnitScale::powersOf1000(std::vector<std::string> captions, int firstExponent, double base) {
    UnitScale scale;
    scale.powerRule_ = true;
    scale.firstExponent_ = firstExponent;
    scale.base_ = base;
    for (size_t i = 0; i < captions.size(); ++i)
        scale.items_.push_back(UnitItem::times(captions[i], scale.powerFactor(static_cast<int>(i))));
    // Moved only now, because the loop above still reads the captions.
    scale.captions_ = std::move(captions);
    return scale;
}

UnitScale UnitScale::items(std::vector<UnitItem> items) {
    UnitScale scale;
    // The captions are copied out before the list is moved away.
    for (const UnitItem& item : items) scale.captions_.push_back(item.caption);
    scale.items_ = std::move(items);
    return scale;
}

double UnitScale::powerFactor(int index) const {
    // The exponent in 64 bits, then held to the int range: integerPower gives
    // 0 and infinity at its ends, so nothing overflows.
    long long exponent = static_cast<long long>(index) + firstExponent_;
    // For example, index 1 with a firstExponent of -4 gives exponent -3, a factor of 1e-9 times
    // base.
    if (exponent < INT_MIN) exponent = INT_MIN;
    if (exponent > INT_MAX) exponent = INT_MAX;
    return integerPower(1000, static_cast<int>(exponent)) * base_;
}

const UnitItem* UnitScale::nearestItem(int index) const {
    if (items_.empty()) return nullptr;
    // Must come before the cast to size_t: -1 would turn into a huge number and select the last
    // item instead of the first.
    if (index < 0) return &items_.front();
    if (static_cast<size_t>(index) >= items_.size()) return &items_.back();
    return &items_[static_cast<size_t>(index)];
}

double UnitScale::toSI(double shown, int index) const {
    if (powerRule_) return shown * powerFactor(index);
    const UnitItem* item = nearestItem(index);
    if (!item) return shown;
    switch (item->kind) {
        case UnitItem::Kind::Factor: return shown * item->value;
        case UnitItem::Kind::Divisor: return shown / item->value;
        // A missing function leaves the value unchanged.
        case UnitItem::Kind::Functions: return item->toSI ? item->toSI(shown) : shown;
    }
    return shown;
}

double UnitScale::fromSI(double si, int index) const {
    if (powerRule_) return si / powerFactor(index);
    const UnitItem* item = nearestItem(index);
    if (!item) return si;
    switch (item->kind) {
        case UnitItem::Kind::Factor: return si / item->value;
        case UnitItem::Kind::Divisor: return si * item->value;
        case UnitItem::Kind::Functions: return item->fromSI ? item->fromSI(si) : si;
    }
    return si;
}

double UnitScale::multiplier(int index) const {
    if (powerRule_) return powerFactor(index);
    const UnitItem* item = nearestItem(index);
    if (!item) return 1;
    switch (item->kind) {
        case UnitItem::Kind::Factor: return item->value;
        case UnitItem::Kind::Divisor: return 1 / item->value;
        // A function unit has no single factor that could stand for it, so callers scaling by this
        // result leave the value as it is.
        case UnitItem::Kind::Functions: return 1;
    }
    return 1;
}

}  // namespace qv

/*
 * Converts the calculator state to and from its fixed byte block, field by field, so the bytes
 * depend neither on struct padding nor on the machine's byte order. Encoding, decoding and
 * comparison walk the same two lists of member pointers, so the order of those lists is the format
 * itself. Encoding shortens texts that do not fit and checks no numbers; decoding gives up on the
 * whole block at an unterminated text or a field out of range.
 */
#include "calc/full_data.h"

#include <cstring>
#include <utility>

#include "core/utf8.h"

namespace qv::calc {

namespace {

constexpr size_t kIntsOffset = 5 * FullData::kTextBytes;  // 320
constexpr size_t kIntCount = 15;
constexpr size_t kCellsOffset = kIntsOffset + 4 * kIntCount;  // 380
static_assert(kCellsOffset + 16 * 8 == FullData::kSize, "FullData is 508 bytes");

// The integer fields in record order (const or not, as the record is).
template <class Data>
std::array<decltype(&std::declval<Data&>().zreg), kIntCount> intFields(Data& d) {
    // An entry's place here fixes its place in the block: radix is entry 6, so it lies at 320 + 4
    // * 6 = 344. Reordering the list would make stored records read wrongly, and a member left out
    // would be neither saved nor compared.
    return {&d.zreg,       &d.angleButtons,    &d.autoClrX,  &d.autoZY,    &d.invFun,
            &d.hyp,        &d.radix,           &d.reserved,  &d.chosenCell, &d.memoryOperation,
            &d.entryMode,  &d.precision,       &d.exponentEntry, &d.cellChoicePending, &d.clearXPending};
}

template <class Data>
std::array<decltype(&std::declval<Data&>().xText), 5> textFields(Data& d) {
    return {&d.xText, &d.yText, &d.zText, &d.mantissa, &d.exponent};
}

// The code-page bytes of a text as the record keeps them (at most 63, no zero).
std::string recordBytes(const std::string& utf8) {
    std::string bytes = utf8ToCp1251(utf8);
    size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero);
    // Leaves the last of the 64 bytes free for the zero that decodeFullData() insists on. The cut
    // cannot split a character, because code page 1251 uses one byte for each.
    if (bytes.size() > FullData::kMaxTextChars) bytes.resize(FullData::kMaxTextChars);
    return bytes;
}

void putUint32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    // Low byte first: 508 (0x1FC) is stored as FC 01 00 00.
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t getUint32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    // The cast comes before the shift because a plain byte would be promoted to signed int, and
    // 0x80 or more shifted by 24 would not fit.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return v;
}

uint64_t doubleBits(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

bool isFlag(int32_t v) { return v == 0 || v == 1; }
bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace

// Texts compare as they are held, not as the record would keep them, so an overlong text differs
// from its decoded copy. The cells 0.0 and -0.0 also count as different.
bool FullData::operator==(const FullData& o) const {
    auto ta = textFields(*this), tb = textFields(o);
    for (size_t i = 0; i < ta.size(); ++i)
        if (*ta[i] != *tb[i]) return false;
    auto ia = intFields(*this), ib = intFields(o);
    for (size_t i = 0; i < ia.size(); ++i)
        if (*ia[i] != *ib[i]) return false;
    // Cells compare by their bits, so that a record equals its own copy even with NaN.
    for (size_t i = 0; i < cells.size(); ++i)
        if (doubleBits(cells[i]) != doubleBits(o.cells[i])) return false;
    return true;
}

std::string recordText(const std::string& utf8) { return cp1251ToUtf8(recordBytes(utf8)); }

std::vector<uint8_t> encodeFullData(const FullData& data) {
    // The zero fill supplies the terminators and padding, since the loop below copies just the
    // text bytes.
    std::vector<uint8_t> out(FullData::kSize, 0);
    auto texts = textFields(data);
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string bytes = recordBytes(*texts[i]);
        std::memcpy(out.data() + i * FullData::kTextBytes, bytes.data(), bytes.size());
    }
    auto ints = intFields(data);
    for (size_t i = 0; i < ints.size(); ++i) putUint32(out, kIntsOffset + 4 * i, static_cast<uint32_t>(*ints[i]));
    for (size_t i = 0; i < data.cells.size(); ++i) {
        uint64_t bits = doubleBits(data.cells[i]);
        putUint32(out, kCellsOffset + 8 * i, static_cast<uint32_t>(bits));
        putUint32(out, kCellsOffset + 8 * i + 4, static_cast<uint32_t>(bits >> 32));
    }
    return out;
}

std::optional<FullData> decodeFullData(const std::vector<uint8_t>& block) {
    if (block.size() < FullData::kSize) return std::nullopt;
    FullData d;
    auto texts = textFields(d);
    for (size_t i = 0; i < texts.size(); ++i) {
        const uint8_t* start = block.data() + i * FullData::kTextBytes;
        // The search stops at the end of this field, so a missing terminator is not covered up by
        // a zero in the next one.
        const void* zero = std::memchr(start, 0, FullData::kTextBytes);
        if (!zero) return std::nullopt;
        size_t length = static_cast<size_t>(static_cast<const uint8_t*>(zero) - start);
        *texts[i] = cp1251ToUtf8(std::string(reinterpret_cast<const char*>(start), length));
    }
    auto ints = intFields(d);
    for (size_t i = 0; i < ints.size(); ++i) {
        uint32_t u = getUint32(block, kIntsOffset + 4 * i);
        int32_t v;
        std::memcpy(&v, &u, sizeof v);
        *ints[i] = v;
    }
    for (size_t i = 0; i < d.cells.size(); ++i) {
        uint64_t bits = getUint32(block, kCellsOffset + 8 * i) |
                        static_cast<uint64_t>(getUint32(block, kCellsOffset + 8 * i + 4)) << 32;
        std::memcpy(&d.cells[i], &bits, sizeof bits);
    }
    // The reserved field is left out, so its value passes through unchecked; so do the cells,
    // which may hold NaN or infinity.
    bool valid = inRange(d.radix, 0, 3) && inRange(d.precision, 1, 16) && inRange(d.entryMode, 0, 2) &&
                 inRange(d.chosenCell, 0, 15) && inRange(d.memoryOperation, 0, 3) && isFlag(d.zreg) &&
                 isFlag(d.angleButtons) && isFlag(d.autoClrX) && isFlag(d.autoZY) && isFlag(d.invFun) &&
                 isFlag(d.hyp) && isFlag(d.exponentEntry) && isFlag(d.cellChoicePending) &&
                 isFlag(d.clearXPending);
    if (!valid) return std::nullopt;
    return d;
}

}  // namespace qv::calc

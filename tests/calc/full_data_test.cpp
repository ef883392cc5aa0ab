// The calculator's 508-byte state record: byte layout, round trip and the
// blocks that cannot be read.

#include "calc/full_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <functional>

namespace {

using qv::calc::decodeFullData;
using qv::calc::encodeFullData;
using qv::calc::FullData;

// Writes v low byte first, whatever the byte order of the machine. The cast to unsigned comes
// before the shift, so a negative value gives its two's complement bytes: -7 is 0xFFFFFFF9 and
// lands as F9 FF FF FF. The caller must keep at + 3 inside b.
void putInt32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Takes a string because "Ж" is two bytes in UTF-8, which the std::string(n, char) constructor
// cannot repeat: 64 pieces make 128 bytes.
std::string repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// Must stay a record that decodeFullData accepts, with flags of 0 or 1 and the other limited
// integers in range: UnreadableBlocksAreRefused spoils copies of its encoding one way at a time
// and also expects xText to be "12e-3".
FullData sample() {
    FullData d;
    d.xText = "12e-3";
    d.yText = "Ёж";
    d.zText = "FFFFFFFB";
    d.mantissa = "12";
    d.exponent = "-3";
    d.zreg = 1;
    d.angleButtons = 0;
    d.autoClrX = 1;
    d.autoZY = 0;
    d.invFun = 1;
    d.hyp = 1;
    d.radix = 2;
    d.reserved = -7;
    d.chosenCell = 10;
    d.memoryOperation = 3;
    d.entryMode = 1;
    d.precision = 9;
    d.exponentEntry = 1;
    d.cellChoicePending = 0;
    d.clearXPending = 1;
    for (size_t i = 0; i < 16; ++i) d.cells[i] = static_cast<double>(i) + 0.5;
    d.cells[0] = 1.0;
    d.cells[15] = -2.0;
    return d;
}

// The offset of the first byte where two blocks differ, or -1.
long firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    // With no difference in the common part, the shorter length is the answer: blocks of 508 and
    // 507 bytes first differ at 507.
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// Copies raw code page bytes without a terminator, so the block must already hold zeros after the
// text.
void putText(std::vector<uint8_t>& b, size_t at, const std::string& bytes) {
    std::memcpy(&b[at], bytes.data(), bytes.size());
}

// Cell i holds +-2^(i-8), negative for odd i: its IEEE-754 pattern has the
// biased exponent 1015 + i, no mantissa bits, and the sign bit for odd i.
double cellValue(size_t i) { return (i % 2 ? -1.0 : 1.0) * std::ldexp(1.0, static_cast<int>(i) - 8); }
// Builds the bit pattern by hand instead of copying a double, so the expected bytes do not depend
// on the machine. Cell 0 gives 0x3F70000000000000, which is 2^-8; cell 1 gives 0xBF80000000000000,
// which is -2^-7. The cells start at 380, after five 64-byte texts and fifteen 4-byte integers,
// and cell 15 ends at 508.
void putCell(std::vector<uint8_t>& b, size_t i) {
    const uint64_t bits = (static_cast<uint64_t>(1015 + i) << 52) | (i % 2 ? uint64_t{1} << 63 : 0);
    for (int k = 0; k < 8; ++k) b[380 + 8 * i + static_cast<size_t>(k)] = static_cast<uint8_t>(bits >> (8 * k));
}

// Gives the integers distinct values so that two swapped fields show up as a difference. Most of
// them lie outside the ranges the decoder accepts, so this block is only encoded and compared,
// never decoded.
TEST(FullData, EveryFieldHasItsOwnBytes) {
    FullData d;
    d.xText = "x1";
    d.yText = "Ёж";
    d.zText = "zzz3";
    d.mantissa = "m4444";
    d.exponent = "e55555";
    // Fifteen distinct integers, each field by name.
    d.zreg = 0x01010101;
    d.angleButtons = 0x02020202;
    d.autoClrX = 0x03030303;
    d.autoZY = 0x04040404;
    d.invFun = 0x05050505;
    d.hyp = 0x06060606;
    d.radix = 0x07070707;
    d.reserved = -7;
    d.chosenCell = 0x09090909;
    d.memoryOperation = 0x0A0A0A0A;
    d.entryMode = 0x0B0B0B0B;
    d.precision = 0x0C0C0C0C;
    d.exponentEntry = 0x0D0D0D0D;
    d.cellChoicePending = 0x0E0E0E0E;
    d.clearXPending = 0x0F0F0F0F;
    for (size_t i = 0; i < 16; ++i) d.cells[i] = cellValue(i);

    // The zero fill is part of the expectation: the encoder must also clear the unused bytes after
    // each text.
    std::vector<uint8_t> expected(508, 0);
    putText(expected, 0, "x1");
    putText(expected, 64, "\xA8\xE6");  // "Ёж" in code page 1251
    putText(expected, 128, "zzz3");
    putText(expected, 192, "m4444");
    putText(expected, 256, "e55555");
    const std::pair<size_t, int32_t> ints[] = {
        {320, 0x01010101}, {324, 0x02020202}, {328, 0x03030303}, {332, 0x04040404}, {336, 0x05050505},
        {340, 0x06060606}, {344, 0x07070707}, {348, -7},         {352, 0x09090909}, {356, 0x0A0A0A0A},
        {360, 0x0B0B0B0B}, {364, 0x0C0C0C0C}, {368, 0x0D0D0D0D}, {372, 0x0E0E0E0E}, {376, 0x0F0F0F0F},
    };
    for (const auto& [offset, value] : ints) putInt32(expected, offset, value);
    for (size_t i = 0; i < 16; ++i) putCell(expected, i);
    // Spot checks of the hand layout itself: little-endian -7 and m[0] = 2^-8.
    ASSERT_EQ(expected[348], 0xF9);
    ASSERT_EQ(expected[351], 0xFF);
    // Bytes 386 and 387 are the top two of cell 0, the 0x3F70 of its pattern.
    ASSERT_EQ(expected[386], 0x70);
    ASSERT_EQ(expected[387], 0x3F);

    const std::vector<uint8_t> b = encodeFullData(d);
    ASSERT_EQ(b.size(), 508u);
    EXPECT_EQ(firstDifference(b, expected), -1);
}

// Starts from a block laid out by hand, not from encodeFullData, so a mistake made alike in both
// directions cannot cancel out as it could in a round trip.
TEST(FullData, EveryFieldIsReadFromItsOwnBytes) {
    // The numeric fields with distinct values in their ranges; the nine flags
    // can only be 0 or 1, so each block sets exactly one of them.
    std::vector<uint8_t> base(508, 0);
    putText(base, 0, "x1");
    putText(base, 64, "\xA8\xE6");
    putText(base, 128, "zzz3");
    putText(base, 192, "m4444");
    putText(base, 256, "e55555");
    putInt32(base, 344, 3);   // radix
    putInt32(base, 348, -7);  // reserved
    putInt32(base, 352, 13);  // chosen cell
    putInt32(base, 356, 2);   // memory operation
    putInt32(base, 360, 1);   // entry mode
    putInt32(base, 364, 9);   // precision
    for (size_t i = 0; i < 16; ++i) putCell(base, i);

    using Flag = int32_t FullData::*;
    // Pairs each offset with a pointer to its member, so the loops below can set a flag by its
    // bytes and check it by its field.
    const std::pair<size_t, Flag> flags[] = {
        {320, &FullData::zreg},          {324, &FullData::angleButtons},      {328, &FullData::autoClrX},
        {332, &FullData::autoZY},        {336, &FullData::invFun},            {340, &FullData::hyp},
        {368, &FullData::exponentEntry}, {372, &FullData::cellChoicePending}, {376, &FullData::clearXPending},
    };
    for (const auto& [setOffset, setFlag] : flags) {
        std::vector<uint8_t> b = base;
        putInt32(b, setOffset, 1);
        auto d = decodeFullData(b);
        ASSERT_TRUE(d) << setOffset;
        EXPECT_EQ(d->xText, "x1");
        EXPECT_EQ(d->yText, "Ёж");
        EXPECT_EQ(d->zText, "zzz3");
        EXPECT_EQ(d->mantissa, "m4444");
        EXPECT_EQ(d->exponent, "e55555");
        EXPECT_EQ(d->radix, 3);
        EXPECT_EQ(d->reserved, -7);
        EXPECT_EQ(d->chosenCell, 13);
        EXPECT_EQ(d->memoryOperation, 2);
        EXPECT_EQ(d->entryMode, 1);
        EXPECT_EQ(d->precision, 9);
        // Checks all nine flags for each one set: with 320 set, zreg must be 1 and the other eight
        // 0, so a flag read from another flag's offset fails.
        for (const auto& [offset, flag] : flags)
            EXPECT_EQ((*d).*flag, offset == setOffset ? 1 : 0) << "flag at " << offset << ", set " << setOffset;
        // The cells hold powers of two, which a double stores exactly, so plain equality is
        // enough.
        for (size_t i = 0; i < 16; ++i) EXPECT_EQ(d->cells[i], cellValue(i)) << i;
    }
}

TEST(FullData, RoundTripKeepsEveryField) {
    FullData d = sample();
    // The comparison below has to accept this cell, although NaN is unequal to itself when
    // compared as a double.
    d.cells[3] = std::nan("");
    d.cells[4] = -0.0;
    d.cells[5] = 1e-310;  // subnormal
    auto back = decodeFullData(encodeFullData(d));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == d);
    EXPECT_EQ(back->yText, "Ёж");
    // Needs its own check, because -0.0 == 0.0 would hide a lost sign.
    EXPECT_TRUE(std::signbit(back->cells[4]));

    // A default record must be readable too, so its defaults have to lie in the decoder's ranges;
    // a precision of 0, for instance, would be refused.
    FullData defaults;
    auto fresh = decodeFullData(encodeFullData(defaults));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(*fresh == defaults);
}

TEST(FullData, TextsKeepAtMost63Characters) {
    struct Case {
        std::string text;
        std::string kept;
    };
    // The limit is 63 because a 64-byte slot also holds the closing zero. The last case spells out
    // its length, since a string built from the literal alone would already stop at the inner
    // zero.
    const Case cases[] = {
        {std::string(70, '9'), std::string(63, '9')},
        {std::string(63, '9'), std::string(63, '9')},
        {repeat("Ж", 64), repeat("Ж", 63)},  // one byte each in the code page
        {"ab\u2713", "ab?"},         // a character the code page lacks
        {std::string("a\0b", 3), "a"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string& text = cases[i].text;
        const std::string& kept = cases[i].kept;
        // recordText must predict what the text becomes after a trip through the record, so both
        // are held to the same kept value.
        EXPECT_EQ(qv::calc::recordText(text), kept) << i;
        FullData d;
        d.zText = text;
        std::vector<uint8_t> b = encodeFullData(d);
        // Byte 191 is the last of the Z slot. It must stay zero even for a text of 63 characters,
        // or the decoder would find no end to the text.
        EXPECT_EQ(b[128 + 63], 0) << i;
        auto back = decodeFullData(b);
        ASSERT_TRUE(back) << i;
        EXPECT_EQ(back->zText, kept) << i;
    }
}

TEST(FullData, UnreadableBlocksAreRefused) {
    const std::vector<uint8_t> valid = encodeFullData(sample());
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
        bool readable;
    };
    // Captures by value, because the returned function runs after setInt's own arguments are gone.
    auto setInt = [](size_t offset, int32_t v) {
        return [offset, v](std::vector<uint8_t>& b) { putInt32(b, offset, v); };
    };
    // Fills all 64 bytes of a slot, leaving no closing zero.
    auto fillText = [](size_t offset) {
        return [offset](std::vector<uint8_t>& b) { std::fill(b.begin() + offset, b.begin() + offset + 64, 'x'); };
    };
    // The accepted limits are radix 0 to 3, precision 1 to 16, entry mode 0 to 2, chosen cell 0 to
    // 15 and memory operation 0 to 3. Both ends are read, and one step beyond is refused. Extra
    // bytes after the record do no harm, but one byte short does.
    const std::vector<Case> cases = {
        {"intact", [](std::vector<uint8_t>&) {}, true},
        {"longer", [](std::vector<uint8_t>& b) { b.insert(b.end(), 100, 0xAB); }, true},
        {"reserved", setInt(348, 123456), true},
        {"highest values", [](std::vector<uint8_t>& b) {
             putInt32(b, 344, 3); putInt32(b, 364, 16); putInt32(b, 360, 2); putInt32(b, 352, 15); putInt32(b, 356, 3);
         }, true},
        {"lowest values", [](std::vector<uint8_t>& b) {
             putInt32(b, 344, 0); putInt32(b, 364, 1); putInt32(b, 360, 0); putInt32(b, 352, 0); putInt32(b, 356, 0);
         }, true},
        {"bytes after a text's zero", [](std::vector<uint8_t>& b) { b[63] = 'q'; }, true},
        {"507 bytes", [](std::vector<uint8_t>& b) { b.pop_back(); }, false},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, false},
        {"radix 4", setInt(344, 4), false},
        {"radix -1", setInt(344, -1), false},
        {"precision 0", setInt(364, 0), false},
        {"precision 17", setInt(364, 17), false},
        {"entry mode 3", setInt(360, 3), false},
        {"entry mode -1", setInt(360, -1), false},
        {"chosen cell 16", setInt(352, 16), false},
        {"chosen cell -1", setInt(352, -1), false},
        {"memory operation 4", setInt(356, 4), false},
        {"memory operation -1", setInt(356, -1), false},
        {"X text", fillText(0), false},
        {"Y text", fillText(64), false},
        {"Z text", fillText(128), false},
        {"mantissa text", fillText(192), false},
        {"exponent text", fillText(256), false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = valid;
        c.spoil(b);
        auto d = decodeFullData(b);
        EXPECT_EQ(d.has_value(), c.readable) << c.name;
        if (d) {
            EXPECT_EQ(d->xText, "12e-3") << c.name;
        }
    }
    // Every flag must be 0 or 1.
    const size_t flags[] = {320, 324, 328, 332, 336, 340, 368, 372, 376};
    for (size_t offset : flags) {
        // 256 has a zero low byte, so a decoder that looked at only one byte would take it for 0.
        for (int32_t v : {2, -1, 256}) {
            std::vector<uint8_t> b = valid;
            putInt32(b, offset, v);
            EXPECT_FALSE(decodeFullData(b)) << offset << " = " << v;
        }
    }
}

}  // namespace

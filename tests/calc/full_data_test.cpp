// The calculator's 508-byte state record: byte layout, round trip and the
// blocks that cannot be read.

#include "calc/full_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

using qv::calc::decodeFullData;
using qv::calc::encodeFullData;
using qv::calc::FullData;

int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

void putInt32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

std::string repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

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

TEST(FullData, BytesFollowTheRecordLayout) {
    const std::vector<uint8_t> b = encodeFullData(sample());
    ASSERT_EQ(b.size(), 508u);

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()), 6), std::string("12e-3\0", 6));
    EXPECT_EQ(b[64], 0xA8);  // "Ё" in code page 1251
    EXPECT_EQ(b[65], 0xE6);  // "ж"
    EXPECT_EQ(b[66], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[128]), 8), "FFFFFFFB");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[192]), 3), std::string("12\0", 3));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[256]), 3), std::string("-3\0", 3));
    // Unused text bytes are zero.
    for (size_t i = 6; i < 64; ++i) ASSERT_EQ(b[i], 0) << i;

    const std::pair<size_t, int32_t> ints[] = {{320, 1}, {324, 0},  {328, 1},  {332, 0}, {336, 1},
                                               {340, 1}, {344, 2},  {348, -7}, {352, 10}, {356, 3},
                                               {360, 1}, {364, 9},  {368, 1},  {372, 0}, {376, 1}};
    for (const auto& [offset, value] : ints) EXPECT_EQ(int32At(b, offset), value) << offset;
    EXPECT_EQ(b[348], 0xF9);  // little-endian: -7 is F9 FF FF FF
    EXPECT_EQ(b[351], 0xFF);

    // m[0] = 1.0 is 3FF0000000000000, written low byte first at 380.
    const uint8_t one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    EXPECT_EQ(std::memcmp(&b[380], one, 8), 0);
    // m[15] = -2.0 is C000000000000000, the last eight bytes.
    const uint8_t minusTwo[8] = {0, 0, 0, 0, 0, 0, 0, 0xC0};
    EXPECT_EQ(std::memcmp(&b[500], minusTwo, 8), 0);
}

TEST(FullData, RoundTripKeepsEveryField) {
    FullData d = sample();
    d.cells[3] = std::nan("");
    d.cells[4] = -0.0;
    d.cells[5] = 1e-310;  // subnormal
    auto back = decodeFullData(encodeFullData(d));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == d);
    EXPECT_EQ(back->yText, "Ёж");
    EXPECT_TRUE(std::signbit(back->cells[4]));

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
        EXPECT_EQ(qv::calc::recordText(text), kept) << i;
        FullData d;
        d.zText = text;
        std::vector<uint8_t> b = encodeFullData(d);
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
    auto setInt = [](size_t offset, int32_t v) {
        return [offset, v](std::vector<uint8_t>& b) { putInt32(b, offset, v); };
    };
    auto fillText = [](size_t offset) {
        return [offset](std::vector<uint8_t>& b) { std::fill(b.begin() + offset, b.begin() + offset + 64, 'x'); };
    };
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
        for (int32_t v : {2, -1, 256}) {
            std::vector<uint8_t> b = valid;
            putInt32(b, offset, v);
            EXPECT_FALSE(decodeFullData(b)) << offset << " = " << v;
        }
    }
}

}  // namespace

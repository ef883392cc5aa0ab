#pragma once
// FullData: the complete state of the calculator tab in a 508-byte record.
// It is the element of the undo history and the value kept in the settings
// store ("Settings"/"Data").
//
// Byte layout (little-endian, packed, no padding):
//   0..319   five texts of 64 bytes each (X, Y, Z, mantissa, exponent), code
//            page 1251, at most 63 characters followed by zero bytes
//   320..379 fifteen int32 values in the order of the members below
//   380..507 sixteen IEEE-754 doubles, the memory cells m[0]..m[15]

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::calc {

struct FullData {
    static constexpr size_t kSize = 508;
    static constexpr size_t kTextBytes = 64;
    static constexpr size_t kMaxTextChars = 63;

    // Texts in UTF-8; each must fit into 63 bytes of code page 1251 (see recordText()).
    std::string xText, yText, zText, mantissa, exponent;
    int32_t zreg = 0;              // "Zreg" check box
    int32_t angleButtons = 1;      // 0 "RAD", 1 "Grad"
    int32_t autoClrX = 0;          // "AutoClrX" check box
    int32_t autoZY = 0;            // "AutoZ->Y" check box
    int32_t invFun = 0;            // "InvFun" check box
    int32_t hyp = 0;               // "Hyp" check box
    int32_t radix = 1;             // radix buttons: 0 HEX, 1 DEC, 2 OCT, 3 BIN
    int32_t reserved = 0;
    int32_t chosenCell = 0;        // 0..15
    int32_t memoryOperation = 0;   // 0 clear, 1 register -> cell, 2 cell -> register, 3 exchange
    int32_t entryMode = 0;         // 0 normal, 1 exponent entry, 2 memory-cell choice
    int32_t precision = 16;        // 1..16
    int32_t exponentEntry = 0;
    int32_t cellChoicePending = 0;
    int32_t clearXPending = 0;
    std::array<double, 16> cells{};

    bool operator==(const FullData& other) const;
    bool operator!=(const FullData& other) const { return !(*this == other); }
};

// A text as the record keeps it: converted to code page 1251, cut at a zero
// character and to its first 63 bytes, and converted back to UTF-8.
std::string recordText(const std::string& utf8);

// The 508 bytes of a record.
std::vector<uint8_t> encodeFullData(const FullData& data);

// Reads a record from the first 508 bytes of a block. Nothing is returned for
// a shorter block, a text without its terminating zero, or a field outside its
// range (radix 0..3, precision 1..16, entry mode 0..2, chosen cell 0..15,
// memory operation 0..3, every flag 0 or 1).
std::optional<FullData> decodeFullData(const std::vector<uint8_t>& block);

}  // namespace qv::calc

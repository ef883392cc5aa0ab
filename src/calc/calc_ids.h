#pragma once
// Control ids, resource numbers and messages of the "Calc" tab, shared by its
// model and its page.

namespace qv::calc {

namespace calc_ids {

// The dialog of the tab (its help context is 0x20000 + 129).
inline constexpr int kDialog = 129;
// History and saved state.
inline constexpr int kSaveState = 5;
inline constexpr int kUndo = 6;
inline constexpr int kRedo = 8;

// Register fields.
inline constexpr int kEditX = 1000;
inline constexpr int kEditY = 1001;
inline constexpr int kEditZ = 1002;

// Editing keys.
inline constexpr int kBkSpc = 1003;
inline constexpr int kClearX = 1004;
inline constexpr int kClearAll = 1005;

// Radix and angle unit radios.
inline constexpr int kHex = 1007;
inline constexpr int kDec = 1008;
inline constexpr int kOct = 1009;
inline constexpr int kBin = 1010;
inline constexpr int kRad = 1011;
inline constexpr int kGrad = 1012;

// Register moves.
inline constexpr int kXtoY = 1013;
inline constexpr int kXswapY = 1014;
inline constexpr int kXswapZ = 1015;
inline constexpr int kZtoX = 1062;
inline constexpr int kZtoY = 1063;

// Memory keys: m0 directly, any cell through the digit key that follows.
inline constexpr int kClearM = 1006;
inline constexpr int kM0Add = 1016;
inline constexpr int kM0Sub = 1017;
inline constexpr int kMtoX = 1018;
inline constexpr int kMswapX = 1019;
inline constexpr int kXtoM = 1020;
inline constexpr int kXtoM0 = 1021;
inline constexpr int kM0toX = 1022;

// Option check boxes.
inline constexpr int kZreg = 1023;
inline constexpr int kAutoClrX = 1024;
inline constexpr int kAutoZY = 1025;
inline constexpr int kHyp = 1035;
inline constexpr int kInvFun = 1041;

// Operation keys.
inline constexpr int kAdd = 1026;
inline constexpr int kSub = 1027;
inline constexpr int kMul = 1028;
inline constexpr int kDiv = 1029;
inline constexpr int kRecip = 1030;
inline constexpr int kFact = 1031;
inline constexpr int kSin = 1032;
inline constexpr int kCos = 1033;
inline constexpr int kTan = 1034;
inline constexpr int kPow = 1036;
inline constexpr int kCube = 1037;
inline constexpr int kSquare = 1038;
inline constexpr int kLn = 1039;
inline constexpr int kLog = 1040;

// Digit keys: digit d has the id kDigit0 + d, d = 0 .. 15.
inline constexpr int kDigit0 = 1042;
inline constexpr int kDigitF = 1057;
inline constexpr int kDigitCount = 16;
constexpr int digitKeyId(int d) { return kDigit0 + d; }

// Sign, point, exponent and pi.
inline constexpr int kSign = 1058;
inline constexpr int kPoint = 1059;
inline constexpr int kExp = 1060;
inline constexpr int kPi = 1061;

// Precision list and memory list.
inline constexpr int kPrecision = 1067;
inline constexpr int kMemoryList = 1197;

// Images of the "Exp" key.
inline constexpr int kExpIconActive = 130;
inline constexpr int kExpIconNormal = 205;
}  // namespace calc_ids

namespace calc_messages {
inline const char* const kDiv0 = "Div 0";
inline const char* const kTooBigX = "TooBigX";
inline const char* const kNotPositive = "NotPozitive";
inline const char* const kDivide0 = "Divide 0";
inline const char* const kAboveOne = ">1";
inline const char* const kHypACosRange = "|x| mast be >1";
inline const char* const kHypATanRange = "|x| mast be <1";
inline const char* const kTooLongString = "Too long string";
inline const char* const kErrorSymbol = "ErrorSymbol";
inline const char* const kCantRestore = "Can't restore data";
inline const char* const kCantSave = "Can't save data";
}  // namespace calc_messages

}  // namespace qv::calc

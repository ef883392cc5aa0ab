#include "calc/calc_model.h"

#include <cmath>

#include "calc/register_codec.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "core/utf8.h"

namespace qv::calc {

namespace {

// Control ids of dialog 129.
enum : int {
    kSaveState = 5, kUndo = 6, kRedo = 8,
    kEditX = 1000, kEditY = 1001, kEditZ = 1002,
    kBkSpc = 1003, kClearX = 1004, kClearAll = 1005, kClearM = 1006,
    kHex = 1007, kDec = 1008, kOct = 1009, kBin = 1010,
    kRad = 1011, kGrad = 1012,
    kXtoY = 1013, kXswapY = 1014, kXswapZ = 1015,
    kM0Add = 1016, kM0Sub = 1017, kMtoX = 1018, kMswapX = 1019, kXtoM = 1020, kXtoM0 = 1021, kM0toX = 1022,
    kZreg = 1023, kAutoClrX = 1024, kAutoZY = 1025,
    kAdd = 1026, kSub = 1027, kMul = 1028, kDiv = 1029, kRecip = 1030, kFact = 1031,
    kSin = 1032, kCos = 1033, kTan = 1034, kHyp = 1035,
    kPow = 1036, kCube = 1037, kSquare = 1038, kLn = 1039, kLog = 1040, kInvFun = 1041,
    kDigit0 = 1042, kDigitF = 1057,
    kSign = 1058, kPoint = 1059, kExp = 1060, kPi = 1061, kZtoX = 1062, kZtoY = 1063,
    kPrecision = 1067, kMemoryList = 1197,
};

constexpr int kExpIconActive = 130;
constexpr int kExpIconNormal = 205;
constexpr double kPiValue = 3.141592653589793;
constexpr int kMaxRegisterChars = 64;
constexpr size_t kHistoryDepth = 64;

const std::vector<int> kRadixButtons = {kHex, kDec, kOct, kBin};
const std::vector<int> kAngleButtons = {kRad, kGrad};

// Key groups and the entry modes that enable them:
// {mode 0 in DEC, mode 0 in HEX/OCT/BIN, mode 1, mode 2}.
struct KeyGroup {
    std::vector<int> ids;
    bool on[4];
};
const std::vector<KeyGroup> kKeyGroups = {
    {{kBkSpc, kClearX, kClearAll}, {true, true, true, false}},
    {{kClearM}, {true, true, false, false}},
    {{kHex, kDec, kOct, kBin}, {true, true, false, false}},
    {{kRad, kGrad}, {true, false, false, false}},
    {{kXtoY, kXswapY, kXswapZ, kZtoX}, {true, true, false, false}},
    {{kXtoM0, kM0toX, kM0Add, kM0Sub, kXtoM, kMtoX, kMswapX}, {true, true, false, false}},
    {{kAdd, kSub, kMul, kDiv}, {true, true, false, false}},
    {{kRecip, kFact}, {true, false, false, false}},
    {{kSin, kCos, kTan}, {true, false, false, false}},
    {{kLn, kLog, kPow, kCube, kSquare}, {true, false, false, false}},
    {{kSign, kExp}, {true, false, true, false}},
    {{kPoint, kPi}, {true, false, false, false}},
    {{kInvFun, kHyp}, {true, false, false, false}},
    {{kZreg, kAutoClrX, kAutoZY, kPrecision}, {true, false, false, false}},
};

// Captions: the key at place k takes entry k, or the entry of the other variant.
const int kMemoryKeys[7] = {kXtoM0, kM0toX, kM0Add, kM0Sub, kXtoM, kMtoX, kMswapX};
const char* const kMemoryCaptions[14] = {"X->m0", "m0->X", "m0+=X", "m0-=X", "X->m_", "m_->X", "m_<->X",
                                         "Z->m0", "m0->Z", "m0+=Z", "m0-=Z", "Z->m_", "m_->Z", "m_<->Z"};
const int kFunctionKeys[5] = {kLn, kLog, kPow, kCube, kSquare};
const char* const kFunctionCaptions[10] = {"Ln",  "Log",  "X^Y",   "X^3",   "X^2",
                                           "e^X", "10^X", "X^1/Y", "X^1/3", "X^1/2"};
const int kTrigKeys[3] = {kSin, kCos, kTan};
const char* const kTrigCaptions[12] = {"Sin",  "Cos",  "Tan",  "ASin",  "ACos",  "ATan",
                                       "hSin", "hCos", "hTan", "hASin", "hACos", "hATan"};

// Number of digit keys, from "0", that a radix enables.
int digitCount(int radix) {
    switch (radix) {
    case kRadixHex: return 16;
    case kRadixOct: return 8;
    case kRadixBin: return 2;
    default: return 10;
    }
}

}  // namespace

CalcModel::CalcModel(qv::PageHost& host, qv::SettingsStore& settings) : host_(host), settings_(settings) {
    // The fields in the order they are read from the controls.
    exchange_.text(kEditX, text_[kX], kMaxRegisterChars)
        .text(kEditY, text_[kY], kMaxRegisterChars)
        .text(kEditZ, text_[kZ], kMaxRegisterChars)
        .radio(kRadixButtons, radixButtons_)
        .radio(kAngleButtons, angleButtons_)
        .check(kZreg, zregBox_)
        .check(kAutoClrX, autoClrXBox_)
        .check(kAutoZY, autoZYBox_)
        .check(kInvFun, invFunBox_)
        .check(kHyp, hypBox_);
}

// ---------------------------------------------------------------------------
// Field exchange

bool CalcModel::readControls() { return exchange_.read(form_, host_); }

void CalcModel::show() { exchange_.write(form_); }

bool CalcModel::readRegisters(int mask) {
    if (!readControls()) return false;
    for (int r = kX; r <= kZ; ++r) {
        if (!(mask & (1 << r))) continue;
        std::string error = parseRegister(text_[r], radix_, &value_[r]);
        if (!error.empty()) {
            host_.message(error);
            return false;
        }
    }
    show();
    return true;
}

void CalcModel::writeRegisters(int mask) {
    // A field that fails to read has shown its message; the values are written all the same.
    readControls();
    for (int r = kX; r <= kZ; ++r)
        if (mask & (1 << r)) text_[r] = formatRegister(value_[r], radix_, precision_);
    show();
}

void CalcModel::setEntryMode(int mode) {
    entryMode_ = mode;
    form_[kExp].image = mode == 1 ? kExpIconActive : kExpIconNormal;

    int column = mode == 2 ? 3 : mode == 1 ? 2 : radix_ == kRadixDec ? 0 : 1;
    for (const KeyGroup& group : kKeyGroups)
        for (int id : group.ids) form_.enable(id, group.on[column]);
    int digits = mode == 2 ? 16 : digitCount(radix_);
    for (int d = 0; d < 16; ++d) form_.enable(kDigit0 + d, d < digits);

    for (int k = 0; k < 7; ++k) form_.setText(kMemoryKeys[k], kMemoryCaptions[k + (zregBox_ ? 7 : 0)]);
    for (int k = 0; k < 5; ++k) form_.setText(kFunctionKeys[k], kFunctionCaptions[k + (invFun_ ? 5 : 0)]);
    int trigOffset = (invFun_ ? 3 : 0) + (hyp_ ? 6 : 0);
    for (int k = 0; k < 3; ++k) form_.setText(kTrigKeys[k], kTrigCaptions[k + trigOffset]);
}

// ---------------------------------------------------------------------------
// Page events

void CalcModel::initDialog() {
    show();  // the construction values
    if (!restoreSettings()) {
        cellChoicePending_ = 0;
        exponentEntry_ = 0;
        mantissa_.clear();
        exponent_.clear();
        value_ = {0.0, 0.0, 0.0};
        radix_ = kRadixDec;
        radians_ = 0;
        invFun_ = hyp_ = autoZY_ = autoClrX_ = 0;
        clearXPending_ = 0;
        cells_.fill(0.0);
        form_[kExp].image = kExpIconNormal;
        form_.setSelection(kPrecision, 15);
        precision_ = 16;
        setEntryMode(0);
    }
    history_.clear();
    cursor_ = -1;
    undoPending_ = 0;
    form_.enable(kUndo, false);
    form_.enable(kRedo, false);
    buildMemoryList();
}

void CalcModel::command(int id) {
    if (id >= kDigit0 && id <= kDigitF) {
        digitKey(id - kDigit0);
        return;
    }
    switch (id) {
    case kPoint: decimalPoint(); break;
    case kSign: changeSign(); break;
    case kExp: exponentKey(); break;
    case kPi: piKey(); break;
    case kBkSpc: backspace(); break;
    case kClearX: clearX(); break;
    case kClearAll: clearAll(); break;
    case kXtoY: case kXswapY: case kXswapZ: case kZtoX: case kZtoY: registerMove(id); break;
    case kHex: setRadix(kRadixHex); break;
    case kDec: setRadix(kRadixDec); break;
    case kOct: setRadix(kRadixOct); break;
    case kBin: setRadix(kRadixBin); break;
    case kAutoClrX: case kAutoZY: case kZreg: case kInvFun: case kHyp: optionBox(id); break;
    case kRad: angleUnit(true); break;
    case kGrad: angleUnit(false); break;
    case kAdd: case kSub: case kMul: case kDiv: case kRecip: case kFact:
    case kSin: case kCos: case kTan: case kPow: case kCube: case kSquare: case kLn: case kLog:
        operation(id);
        break;
    case kClearM: chooseMemoryCell(0); break;
    case kXtoM: chooseMemoryCell(1); break;
    case kMtoX: chooseMemoryCell(2); break;
    case kMswapX: chooseMemoryCell(3); break;
    case kXtoM0: case kM0toX: case kM0Add: case kM0Sub: directMemoryKey(id); break;
    case kUndo: undo(); break;
    case kRedo: redo(); break;
    case kSaveState: saveSettings(); break;
    default: break;
    }
}

void CalcModel::selectionChanged(int id) {
    if (id == kPrecision) {
        int index = form_.selection(kPrecision);
        if (index < 0 || index > 15) return;
        precision_ = index + 1;
        if (autoClrX_) clearXPending_ = 1;
    } else if (id == kMemoryList) {
        int row = form_.selection(kMemoryList);
        selectedRow_ = row >= 0 && row < 16 ? row : -1;
    }
}

void CalcModel::doubleClicked(int id) {
    if (id != kMemoryList) return;
    // Without a selected row there is no cell to recall.
    if (selectedRow_ < 0 || selectedRow_ > 15) return;
    pushUndo();
    text_[memoryRegister()] = formatG(cells_[static_cast<size_t>(selectedRow_)], precision_);
    show();
}

bool CalcModel::killActive() {
    saveSettings();
    return readControls();
}

void CalcModel::apply() { saveSettings(); }
void CalcModel::cancel() { saveSettings(); }
void CalcModel::close() { saveSettings(); }

// ---------------------------------------------------------------------------
// Entry keys

void CalcModel::digitKey(int d) {
    pushUndo();
    if (cellChoicePending_) {
        chosenCell_ = d;
        cellChoicePending_ = 0;
        setEntryMode(0);
        applyMemoryOperation();
        return;
    }
    char c = static_cast<char>(d < 10 ? '0' + d : 'A' + (d - 10));
    if (!exponentEntry_) {
        if (clearXPending_) {
            text_[kX].clear();
            clearXPending_ = 0;
        }
        text_[kX] += c;
    } else {
        exponent_ += c;
        text_[kX] = mantissa_ + "e" + exponent_;
    }
    show();
}

void CalcModel::decimalPoint() {
    pushUndo();
    text_[kX] += '.';
    show();
}

void CalcModel::exponentKey() {
    pushUndo();
    if (exponentEntry_) {
        exponentEntry_ = 0;
        setEntryMode(0);
        return;
    }
    exponentEntry_ = 1;
    const std::string& x = text_[kX];
    size_t p = x.find_first_of("eE");
    if (p == std::string::npos) {
        mantissa_ = x;
        exponent_.clear();
    } else {
        mantissa_ = x.substr(0, p);
        exponent_ = x.substr(p + 1);
    }
    text_[kX] = mantissa_ + "e" + exponent_;
    show();
    setEntryMode(1);
}

void CalcModel::changeSign() {
    pushUndo();
    if (!exponentEntry_) {
        if (!readRegisters(1)) return;
        value_[kX] = -value_[kX];
        writeRegisters(1);
        return;
    }
    int32_t e = readInt(exponent_);
    // Negation in 32-bit two's complement: the most negative value stays as it is.
    int32_t negated = e == INT32_MIN ? e : -e;
    exponent_ = format("%d", negated);
    if (!readRegisters(1)) return;
    text_[kX] = mantissa_ + "e" + exponent_;
    show();
}

void CalcModel::piKey() {
    pushUndo();
    text_[kX] = format("%.16g", kPiValue);
    if (autoClrX_) clearXPending_ = 1;
    show();
}

void CalcModel::backspace() {
    pushUndo();
    std::string& x = text_[kX];
    if (!x.empty()) x = utf8Left(x, utf8Length(x) - 1);
    show();
}

void CalcModel::clearX() {
    pushUndo();
    cellChoicePending_ = 0;
    exponentEntry_ = 0;
    text_[kX].clear();
    show();
    setEntryMode(0);
}

void CalcModel::clearAll() {
    pushUndo();
    cellChoicePending_ = 0;
    exponentEntry_ = 0;
    mantissa_.clear();
    exponent_.clear();
    value_ = {0.0, 0.0, 0.0};
    cells_.fill(0.0);
    refreshMemoryList();
    for (std::string& t : text_) t.clear();
    show();
    setEntryMode(0);
    clearXPending_ = 1;
}

void CalcModel::registerMove(int id) {
    pushUndo();
    readControls();
    switch (id) {
    case kXtoY: text_[kY] = text_[kX]; break;
    case kXswapY: std::swap(text_[kX], text_[kY]); break;
    case kXswapZ: std::swap(text_[kX], text_[kZ]); break;
    case kZtoX: text_[kX] = text_[kZ]; break;
    case kZtoY: text_[kY] = text_[kZ]; break;
    default: break;
    }
    if (autoClrX_) clearXPending_ = 1;
    show();
}

void CalcModel::setRadix(int r) {
    if (!readRegisters(7)) {
        // The radix stays; so do the radio buttons that show it.
        radixButtons_ = radix_;
        form_.setRadioIndex(kRadixButtons, radix_);
        return;
    }
    radix_ = r;
    writeRegisters(7);
    setEntryMode(0);
    if (autoClrX_) clearXPending_ = 1;
}

void CalcModel::optionBox(int id) {
    readControls();
    switch (id) {
    case kAutoClrX:
        autoClrX_ = autoClrXBox_ == 1 ? 1 : 0;
        return;
    case kAutoZY:
        autoZY_ = autoZYBox_ != 0 ? 1 : 0;
        return;
    case kInvFun: invFun_ = invFunBox_; break;
    case kHyp: hyp_ = hypBox_; break;
    default: break;  // "Zreg" has no working copy
    }
    setEntryMode(0);
    if (autoClrX_) clearXPending_ = 1;
}

// ---------------------------------------------------------------------------
// Operations

void CalcModel::operation(int id) {
    pushUndo();
    bool usesY = id == kAdd || id == kSub || id == kMul || id == kDiv || id == kPow;
    if (!readRegisters(usesY ? 3 : 1)) return;
    double z = 0.0;
    if (!compute(id, z)) return;
    value_[kZ] = z;
    if (autoZY_) {
        value_[kY] = z;
        writeRegisters(6);
    } else {
        writeRegisters(4);
    }
    if (autoClrX_) clearXPending_ = 1;
}

bool CalcModel::compute(int id, double& z) {
    const double x = value_[kX];
    const double y = value_[kY];
    const bool degrees = !radians_;
    auto refuse = [this](const char* text) {
        host_.message(text);
        return false;
    };
    switch (id) {
    case kAdd: z = y + x; return true;
    case kSub: z = y - x; return true;
    case kMul: z = x * y; return true;
    case kDiv:
        if (x == 0) return refuse("Div 0");
        z = y / x;
        return true;
    case kRecip:
        if (x == 0) return refuse("Div 0");
        z = 1 / x;
        return true;
    case kFact: {
        double t = std::trunc(x);
        if (t > 170) return refuse("TooBigX");
        // Below -170 the product overflows; it stays infinite once past 171.
        double n = std::fabs(t);
        z = 1;
        for (int i = 2; i <= 171 && i <= n; ++i) z *= i;
        return true;
    }
    case kSin: case kCos: case kTan: {
        int k = id - kSin;
        if (!invFun_) {
            double a = degrees ? x * kPiValue / 180 : x;
            if (hyp_)
                z = k == 0 ? std::sinh(a) : k == 1 ? std::cosh(a) : std::tanh(a);
            else
                z = k == 0 ? std::sin(a) : k == 1 ? std::cos(a) : std::tan(a);
            return true;
        }
        if (!hyp_) {
            if (k < 2 && std::fabs(x) > 1) return refuse(">1");
            z = k == 0 ? std::asin(x) : k == 1 ? std::acos(x) : std::atan(x);
            if (degrees) z = z * 180 / kPiValue;
            return true;
        }
        if (k == 0) {
            z = std::log(x + std::sqrt(x * x + 1));
        } else if (k == 1) {
            if (x > -1 && x < 1) return refuse("|x| mast be >1");
            z = std::log(x + std::sqrt(x * x - 1));
        } else {
            if (x * x >= 1) return refuse("|x| mast be <1");
            z = 0.5 * std::log((1 + x) / (1 - x));
        }
        return true;
    }
    case kLn:
        if (invFun_) {
            z = std::exp(x);
            return true;
        }
        if (x <= 0) return refuse("NotPozitive");
        z = std::log(x);
        return true;
    case kLog:
        if (invFun_) {
            z = std::pow(10.0, x);
            return true;
        }
        if (x <= 0) return refuse("NotPozitive");
        z = std::log10(x);
        return true;
    case kPow:
        if (!invFun_) {
            z = std::pow(x, y);
            return true;
        }
        if (y == 0) return refuse("Divide 0");
        z = std::pow(x, 1 / y);
        return true;
    case kCube: z = std::pow(x, invFun_ ? 0.3333333333333333 : 3.0); return true;
    case kSquare: z = std::pow(x, invFun_ ? 0.5 : 2.0); return true;
    default: return false;
    }
}

void CalcModel::angleUnit(bool radians) {
    readControls();
    if (radians) {
        if (radians_) return;
        radians_ = 1;
        if (!readRegisters(1)) return;
        value_[kX] = value_[kX] / 180 * kPiValue;
    } else {
        if (!radians_) return;
        radians_ = 0;
        if (!readRegisters(1)) return;
        value_[kX] = value_[kX] * 180 / kPiValue;
    }
    writeRegisters(1);
    if (autoClrX_) clearXPending_ = 1;
}

// ---------------------------------------------------------------------------
// Memory

void CalcModel::directMemoryKey(int id) {
    pushUndo();
    const int r = memoryRegister();
    if (id == kM0toX) {
        value_[r] = cells_[0];
        writeRegisters(memoryMask());
        return;
    }
    if (!readRegisters(memoryMask())) return;
    if (id == kXtoM0) cells_[0] = value_[r];
    else if (id == kM0Add) cells_[0] = cells_[0] + value_[r];
    else cells_[0] = cells_[0] - value_[r];
    refreshMemoryList();
    if (!zregBox_ && autoClrX_) clearXPending_ = 1;
}

void CalcModel::chooseMemoryCell(int operation) {
    pushUndo();
    cellChoicePending_ = 1;
    memoryOperation_ = operation;
    setEntryMode(2);
    if (operation != 0 && autoClrX_) clearXPending_ = 1;
}

void CalcModel::applyMemoryOperation() {
    readControls();
    if (chosenCell_ < 0 || chosenCell_ > 15) return;
    double& cell = cells_[static_cast<size_t>(chosenCell_)];
    const int r = memoryRegister();
    switch (memoryOperation_) {
    case 0:
        cell = 0;
        break;
    case 1:
        if (!readRegisters(memoryMask())) return;
        cell = value_[r];
        break;
    case 2:
        value_[r] = cell;
        writeRegisters(memoryMask());
        break;
    case 3:
        if (!readRegisters(memoryMask())) return;
        std::swap(value_[r], cell);
        writeRegisters(memoryMask());
        break;
    default:
        break;
    }
    refreshMemoryList();
}

void CalcModel::refreshMemoryList() {
    std::vector<std::string>& rows = form_[kMemoryList].items;
    rows.resize(16);
    for (int i = 0; i < 16; ++i)
        rows[static_cast<size_t>(i)] = format("%2d\t", i) + formatG(cells_[static_cast<size_t>(i)], precision_);
}

void CalcModel::buildMemoryList() {
    std::vector<std::string>& rows = form_[kMemoryList].items;
    rows.clear();
    for (int i = 0; i < 16; ++i) rows.push_back(format("%2d\t%16f", i, cells_[static_cast<size_t>(i)]));
    form_.setSelection(kMemoryList, -1);
    selectedRow_ = -1;
}

// ---------------------------------------------------------------------------
// History and saved state

void CalcModel::takeSnapshot() {
    // A field that fails to read has shown its message; the record takes the fields as they are.
    readControls();
    FullData& s = snapshot_;
    s.xText = recordText(text_[kX]);
    s.yText = recordText(text_[kY]);
    s.zText = recordText(text_[kZ]);
    s.mantissa = recordText(mantissa_);
    s.exponent = recordText(exponent_);
    s.zreg = zregBox_;
    s.angleButtons = angleButtons_;
    s.autoClrX = autoClrXBox_;
    s.autoZY = autoZYBox_;
    s.invFun = invFunBox_;
    s.hyp = hypBox_;
    s.radix = radixButtons_;
    s.reserved = reserved_;
    s.chosenCell = chosenCell_;
    s.memoryOperation = memoryOperation_;
    s.entryMode = entryMode_;
    s.precision = precision_;
    s.exponentEntry = exponentEntry_;
    s.cellChoicePending = cellChoicePending_;
    s.clearXPending = clearXPending_;
    s.cells = cells_;
}

void CalcModel::applySnapshot() {
    const FullData& s = snapshot_;
    text_[kX] = s.xText;
    text_[kY] = s.yText;
    text_[kZ] = s.zText;
    mantissa_ = s.mantissa;
    exponent_ = s.exponent;
    zregBox_ = s.zreg;
    angleButtons_ = s.angleButtons;
    radians_ = s.angleButtons == 0 ? 1 : 0;
    autoClrXBox_ = s.autoClrX;
    autoClrX_ = s.autoClrX != 0 ? 1 : 0;
    autoZYBox_ = s.autoZY;
    autoZY_ = s.autoZY != 0 ? 1 : 0;
    invFunBox_ = invFun_ = s.invFun;
    hypBox_ = hyp_ = s.hyp;
    radixButtons_ = radix_ = s.radix;
    reserved_ = s.reserved;
    chosenCell_ = s.chosenCell;
    memoryOperation_ = s.memoryOperation;
    entryMode_ = s.entryMode;
    precision_ = s.precision;
    form_.setSelection(kPrecision, precision_ - 1);
    setEntryMode(entryMode_);
    exponentEntry_ = s.exponentEntry;
    cellChoicePending_ = s.cellChoicePending;
    clearXPending_ = s.clearXPending;
    cells_ = s.cells;
    show();
    refreshMemoryList();
    setEntryMode(entryMode_);
}

void CalcModel::pushUndo() {
    const int n = static_cast<int>(history_.size());
    takeSnapshot();
    if (cursor_ >= n - 1) {
        if (history_.size() >= kHistoryDepth) history_.erase(history_.begin());
    } else {
        history_.resize(static_cast<size_t>(cursor_ + 1));
    }
    history_.push_back(snapshot_);
    cursor_ = static_cast<int>(history_.size()) - 1;
    form_.enable(kUndo, true);
    form_.enable(kRedo, false);
    undoPending_ = 1;
}

void CalcModel::applyRecord(int index) {
    snapshot_ = history_[static_cast<size_t>(index)];
    applySnapshot();
}

void CalcModel::undo() {
    if (undoPending_) {
        pushUndo();  // records the state shown now, so that Redo can return to it
        undoPending_ = 0;
        cursor_ = static_cast<int>(history_.size()) - 2;
    } else {
        if (cursor_ < 1) return;
        --cursor_;
    }
    applyRecord(cursor_);
    form_.enable(kUndo, cursor_ > 0);
    form_.enable(kRedo, true);
}

void CalcModel::redo() {
    const int count = static_cast<int>(history_.size());
    if (cursor_ >= count - 1) return;
    ++cursor_;
    applyRecord(cursor_);
    form_.enable(kUndo, true);
    form_.enable(kRedo, cursor_ < count - 1);
}

void CalcModel::saveSettings() {
    takeSnapshot();
    settings_.writeBinary("Settings", "Data", encodeFullData(snapshot_));
    clearXPending_ = 1;
}

bool CalcModel::restoreSettings() {
    std::optional<std::vector<uint8_t>> block = settings_.readBinary("Settings", "Data");
    std::optional<FullData> data;
    if (block) data = decodeFullData(*block);
    if (!data) {
        host_.message("Can't restore data");
        return false;
    }
    snapshot_ = *data;
    applySnapshot();
    return true;
}

}  // namespace qv::calc

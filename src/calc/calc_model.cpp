/*
 * Runs the calculator page: command() sends a key id to its handler, which changes the members and
 * lets the form follow. The form and the members both hold the state, so readControls() has to
 * come before a member is changed and show() after it. Undoable handlers start with pushUndo(),
 * which records the old state and, through takeSnapshot(), also does that first read. The same
 * record format serves the history and the settings store, and applySnapshot() rebuilds the
 * working members from it. setEntryMode() decides which keys stay usable while a cell number or an
 * exponent is awaited.
 */
#include "calc/calc_model.h"

#include <cmath>

#include "core/constants.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "core/utf8.h"

namespace qv::calc {

namespace {

using namespace calc_ids;

constexpr int kMaxRegisterChars = 64;
// At this size pushUndo() drops the oldest record before adding one. The extra record that undo()
// adds for the current state counts towards the limit too.
constexpr size_t kHistoryDepth = 64;

// The position in this list is the radio index that goes into the saved record: kHex is 0, kDec 1,
// kOct 2 and kBin 3. Reordering it would make stored states select another radix.
const std::vector<int> kRadixButtons = {kHex, kDec, kOct, kBin};
// Position 0 is read back as radians and any other as degrees, see applySnapshot().
const std::vector<int> kAngleButtons = {kRad, kGrad};

// Key groups and the entry modes that enable them:
// {mode 0 in DEC, mode 0 in HEX/OCT/BIN, mode 1, mode 2}.
struct KeyGroup {
    std::vector<int> ids;
    bool on[4];
};
// setEntryMode() leaves ids that are missing here alone. Undo and Redo follow the history cursor
// instead, and the digit keys follow the radix.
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
// The second row, seven places on, is for the state with "Zreg" checked: kM0toX at place 1 shows
// entry 1, "m0->X", or entry 8, "m0->Z".
const char* const kMemoryCaptions[14] = {"X->m0", "m0->X", "m0+=X", "m0-=X", "X->m_", "m_->X", "m_<->X",
                                         "Z->m0", "m0->Z", "m0+=Z", "m0-=Z", "Z->m_", "m_->Z", "m_<->Z"};
const int kFunctionKeys[5] = {kLn, kLog, kPow, kCube, kSquare};
const char* const kFunctionCaptions[10] = {"Ln",  "Log",  "X^Y",   "X^3",   "X^2",
                                           "e^X", "10^X", "X^1/Y", "X^1/3", "X^1/2"};
const int kTrigKeys[3] = {kSin, kCos, kTan};
// Four blocks of three: plain, inverse (+3), hyperbolic (+6) and both (+9). Cos at place 1 with
// both options set takes entry 10, "hACos".
const char* const kTrigCaptions[12] = {"Sin",  "Cos",  "Tan",  "ASin",  "ACos",  "ATan",
                                       "hSin", "hCos", "hTan", "hASin", "hACos", "hATan"};

// Number of digit keys, from "0", that a radix enables.
int digitCount(Radix radix) {
    switch (radix) {
    case Radix::Hex: return 16;
    case Radix::Oct: return 8;
    case Radix::Bin: return 2;
    case Radix::Dec: break;
    }
    return 10;
}

// A stored radix-button index as a radix; the record reader has checked the range.
Radix radixOf(int index) {
    Radix radix = Radix::Dec;
    radixFromIndex(index, &radix);
    return radix;
}

// Stored entry modes and memory operations; out-of-range values (which the
// record reader refuses) fall back to the first.
EntryMode entryModeOf(int32_t value) {
    return value == 1 ? EntryMode::Exponent : value == 2 ? EntryMode::CellChoice : EntryMode::Normal;
}

MemoryOperation memoryOperationOf(int32_t value) {
    switch (value) {
    case 1: return MemoryOperation::RegisterToCell;
    case 2: return MemoryOperation::CellToRegister;
    case 3: return MemoryOperation::Exchange;
    default: return MemoryOperation::Clear;
    }
}

}  // namespace

// Binds the controls to the members once; every later read and write goes through these bindings.
// A radio group is exchanged as the index of the checked button within its list.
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

// Parses the registers named in the mask from X to Z and stops at the first error, after showing
// its message. Registers parsed before the failing one already have their new values by then, so
// callers must give up on false rather than go on with value_.
bool CalcModel::readRegisters(int mask) {
    if (!readControls()) return false;
    for (int r = kX; r <= kZ; ++r) {
        // Register r owns bit r: mask 6 skips X (bit 1) and takes Y (bit 2) and Z (bit 4).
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

// Formats the masked values in the current radix and precision. The form is read first because
// show() writes all the fields: without that, edits typed into the other registers would be
// overwritten by older texts.
void CalcModel::writeRegisters(int mask) {
    // A field that fails to read has shown its message; the values are written all the same.
    readControls();
    for (int r = kX; r <= kZ; ++r)
        if (mask & (1 << r)) text_[r] = formatRegister(value_[r], radix_, precision_);
    show();
}

// Brings key enabling, the exponent image and the captions in line with the mode. It also depends
// on radix_, zregBox_, invFun_ and hyp_, so it has to be called again after any of these changes,
// even if the mode itself stays the same.
void CalcModel::setEntryMode(EntryMode mode) {
    entryMode_ = mode;
    form_[kExp].image = mode == EntryMode::Exponent ? kExpIconActive : kExpIconNormal;

    int column = 0;
    switch (mode) {
    case EntryMode::Normal: column = radix_ == Radix::Dec ? 0 : 1; break;
    case EntryMode::Exponent: column = 2; break;
    case EntryMode::CellChoice: column = 3; break;
    }
    for (const KeyGroup& group : kKeyGroups)
        for (int id : group.ids) form_.enable(id, group.on[column]);
    // While a cell is being chosen all sixteen digit keys work whatever the radix, since they name
    // cells 0 to 15. Otherwise BIN, for example, leaves only 0 and 1.
    int digits = mode == EntryMode::CellChoice ? kDigitCount : digitCount(radix_);
    for (int d = 0; d < kDigitCount; ++d) form_.enable(digitKeyId(d), d < digits);

    for (int k = 0; k < 7; ++k) form_.setText(kMemoryKeys[k], kMemoryCaptions[k + (zregBox_ ? 7 : 0)]);
    for (int k = 0; k < 5; ++k) form_.setText(kFunctionKeys[k], kFunctionCaptions[k + (invFun_ ? 5 : 0)]);
    int trigOffset = (invFun_ ? 3 : 0) + (hyp_ ? 6 : 0);
    for (int k = 0; k < 3; ++k) form_.setText(kTrigKeys[k], kTrigCaptions[k + trigOffset]);
}

// ---------------------------------------------------------------------------
// Page events

void CalcModel::initDialog() {
    // The form has to be filled before anything reads it back into the members; restoring a state
    // or failing to do so comes after.
    show();  // the construction values
    if (!restoreSettings()) {
        cellChoicePending_ = false;
        exponentEntry_ = false;
        mantissa_.clear();
        exponent_.clear();
        value_ = {0.0, 0.0, 0.0};
        radix_ = Radix::Dec;
        angle_ = AngleUnit::Degrees;
        invFun_ = hyp_ = autoZY_ = autoClrX_ = false;
        clearXPending_ = false;
        cells_.fill(0.0);
        form_[kExp].image = kExpIconNormal;
        // List row 15 stands for 16 digits; the precision is the row index plus one throughout.
        form_.setSelection(kPrecision, 15);
        precision_ = 16;
        setEntryMode(EntryMode::Normal);
    }
    // History starts empty after either path, so Undo cannot go back beyond the state the page
    // opened with.
    history_.clear();
    cursor_ = -1;
    undoPending_ = false;
    form_.enable(kUndo, false);
    form_.enable(kRedo, false);
    buildMemoryList();
}

// Digit ids form one continuous range and are tested first, then the operation keys, then the rest
// one by one. An id that matches nothing is ignored.
void CalcModel::command(int id) {
    if (id >= kDigit0 && id <= kDigitF) {
        digitKey(id - kDigit0);
        return;
    }
    if (std::optional<Operation> op = operationOfKey(id)) {
        operation(*op);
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
    case kHex: setRadix(Radix::Hex); break;
    case kDec: setRadix(Radix::Dec); break;
    case kOct: setRadix(Radix::Oct); break;
    case kBin: setRadix(Radix::Bin); break;
    case kAutoClrX: case kAutoZY: case kZreg: case kInvFun: case kHyp: optionBox(id); break;
    case kRad: angleUnit(AngleUnit::Radians); break;
    case kGrad: angleUnit(AngleUnit::Degrees); break;
    case kClearM: chooseMemoryCell(MemoryOperation::Clear); break;
    case kXtoM: chooseMemoryCell(MemoryOperation::RegisterToCell); break;
    case kMtoX: chooseMemoryCell(MemoryOperation::CellToRegister); break;
    case kMswapX: chooseMemoryCell(MemoryOperation::Exchange); break;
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
        // A list without a selection gives a negative index; the old precision then stays in
        // force.
        if (index < 0 || index > 15) return;
        precision_ = index + 1;
        if (autoClrX_) clearXPending_ = true;
    } else if (id == kMemoryList) {
        int row = form_.selection(kMemoryList);
        selectedRow_ = row >= 0 && row < 16 ? row : -1;
    }
}

// Puts the cell into the register as text only. value_ catches up when an operation next parses
// the field.
void CalcModel::doubleClicked(int id) {
    if (id != kMemoryList) return;
    // Without a selected row there is no cell to recall.
    if (selectedRow_ < 0 || selectedRow_ > 15) return;
    pushUndo();
    text_[memoryRegister()] = formatG(cells_[static_cast<size_t>(selectedRow_)], precision_);
    show();
}

// The state is saved even if the fields then turn out to be unreadable. The second read is needed
// for its result, because takeSnapshot() ignores a failed one.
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
    // Besides recording the old state, this reads the form, so the digit is added to what the user
    // sees, including text typed by hand.
    pushUndo();
    // The digit completes a memory key and never reaches X. The normal mode is restored before the
    // operation runs, so the keys are usable again even if the register cannot be read.
    if (cellChoicePending_) {
        chosenCell_ = d;
        cellChoicePending_ = false;
        setEntryMode(EntryMode::Normal);
        applyMemoryOperation();
        return;
    }
    // Digits above 9 become capital letters: 11 gives 'A' + 1, that is "B".
    char c = static_cast<char>(d < 10 ? '0' + d : 'A' + (d - 10));
    if (!exponentEntry_) {
        if (clearXPending_) {
            text_[kX].clear();
            clearXPending_ = false;
        }
        text_[kX] += c;
    } else {
        exponent_ += c;
        // X is rebuilt from its two parts: mantissa "1.5" and exponent "2" followed by the key 3
        // give "1.5e23".
        text_[kX] = mantissa_ + "e" + exponent_;
    }
    show();
}

void CalcModel::decimalPoint() {
    pushUndo();
    text_[kX] += '.';
    show();
}

// Works as a switch: the first press splits X at its "e" and starts exponent entry, the second
// ends it. "1.5e3" splits into "1.5" and "3"; "1.5" has no exponent yet and becomes "1.5e",
// waiting for digits.
void CalcModel::exponentKey() {
    pushUndo();
    if (exponentEntry_) {
        exponentEntry_ = false;
        setEntryMode(EntryMode::Normal);
        return;
    }
    exponentEntry_ = true;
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
    setEntryMode(EntryMode::Exponent);
}

// Negates the value of X, or only its exponent during exponent entry, where "12" becomes "-12" and
// the mantissa stays untouched.
void CalcModel::changeSign() {
    pushUndo();
    if (!exponentEntry_) {
        if (!readRegisters(kMaskX)) return;
        value_[kX] = -value_[kX];
        writeRegisters(kMaskX);
        return;
    }
    int32_t e = readInt(exponent_);
    // Negation in 32-bit two's complement: the most negative value stays as it is.
    int32_t negated = e == INT32_MIN ? e : -e;
    exponent_ = format("%d", negated);
    if (!readRegisters(kMaskX)) return;
    // X is assembled after readRegisters(), which reloads the text from the form and would undo an
    // earlier change.
    text_[kX] = mantissa_ + "e" + exponent_;
    show();
}

void CalcModel::piKey() {
    pushUndo();
    // Sixteen significant digits are used here whatever the precision list says.
    text_[kX] = format("%.16g", qv::kPi);
    if (autoClrX_) clearXPending_ = true;
    show();
}

void CalcModel::backspace() {
    pushUndo();
    std::string& x = text_[kX];
    // Counts characters, not bytes, so a multi-byte character goes as a whole. The test for empty
    // text keeps the length from dropping below zero.
    if (!x.empty()) x = utf8Left(x, utf8Length(x) - 1);
    show();
}

// Also abandons a pending cell choice or exponent entry. mantissa_ and exponent_ may keep old
// text, because exponentKey() sets both anew when entry next starts.
void CalcModel::clearX() {
    pushUndo();
    cellChoicePending_ = false;
    exponentEntry_ = false;
    text_[kX].clear();
    show();
    setEntryMode(EntryMode::Normal);
}

// Clears the memory cells along with the registers. The record pushed first holds the cells too,
// so Undo brings them back.
void CalcModel::clearAll() {
    pushUndo();
    cellChoicePending_ = false;
    exponentEntry_ = false;
    mantissa_.clear();
    exponent_.clear();
    value_ = {0.0, 0.0, 0.0};
    cells_.fill(0.0);
    refreshMemoryList();
    for (std::string& t : text_) t.clear();
    show();
    setEntryMode(EntryMode::Normal);
    clearXPending_ = true;
}

// Moves the texts, not the values: nothing is parsed or rounded, and even a text that is no valid
// number can be moved.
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
    if (autoClrX_) clearXPending_ = true;
    show();
}

// The order matters: the registers are parsed in the old radix, then radix_ changes, then the same
// values are formatted in the new one. No history record is pushed here, but records made by other
// keys carry the radix.
void CalcModel::setRadix(Radix r) {
    if (!readRegisters(kMaskAll)) {
        // The radix stays; so do the radio buttons that show it.
        radixButtons_ = radixIndex(radix_);
        form_.setRadioIndex(kRadixButtons, radixButtons_);
        return;
    }
    radix_ = r;
    writeRegisters(kMaskAll);
    setEntryMode(EntryMode::Normal);
    if (autoClrX_) clearXPending_ = true;
}

void CalcModel::optionBox(int id) {
    readControls();
    switch (id) {
    case kAutoClrX:
        // No key's caption or enabling depends on the two automatic options, so they return
        // without a refresh.
        autoClrX_ = autoClrXBox_ == 1;
        return;
    case kAutoZY:
        autoZY_ = autoZYBox_ != 0;
        return;
    case kInvFun: invFun_ = invFunBox_ != 0; break;
    case kHyp: hyp_ = hypBox_ != 0; break;
    default: break;  // "Zreg" has no working copy
    }
    setEntryMode(EntryMode::Normal);
    if (autoClrX_) clearXPending_ = true;
}

// ---------------------------------------------------------------------------
// Operations

void CalcModel::operation(Operation op) {
    pushUndo();
    // Y is parsed only for operations that use it, so an unreadable Y does not block a sine.
    if (!readRegisters(usesY(op) ? kMaskXY : kMaskX)) return;
    const FunctionVariant variant{invFun_, hyp_, angle_};
    const OperationResult result = applyOperation(op, value_[kX], value_[kY], variant);
    if (!result.ok()) {
        host_.message(result.message);
        return;
    }
    value_[kZ] = result.z;
    if (autoZY_) {
        // With the result in Y as well, calculations chain: Y 10 minus X 3 gives 7 in Y, and a new
        // X of 2 then gives 5.
        value_[kY] = result.z;
        writeRegisters(kMaskYZ);
    } else {
        writeRegisters(kMaskZ);
    }
    if (autoClrX_) clearXPending_ = true;
}

void CalcModel::angleUnit(AngleUnit unit) {
    readControls();
    // Without this test, clicking the button that is already chosen would convert X a second time.
    if (angle_ == unit) return;
    // The unit changes even when X cannot be read.
    angle_ = unit;
    if (!readRegisters(kMaskX)) return;
    value_[kX] = unit == AngleUnit::Radians ? degreesToRadians(value_[kX]) : radiansToDegrees(value_[kX]);
    writeRegisters(kMaskX);
    if (autoClrX_) clearXPending_ = true;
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
    // With "Zreg" checked the key used Z, so X is not marked for replacement.
    if (!zregBox_ && autoClrX_) clearXPending_ = true;
}

// First half of a two-key command: it stores the operation and leaves the digit keys to pick the
// cell. digitKey() then calls applyMemoryOperation().
void CalcModel::chooseMemoryCell(MemoryOperation operation) {
    pushUndo();
    cellChoicePending_ = true;
    memoryOperation_ = operation;
    setEntryMode(EntryMode::CellChoice);
    if (operation != MemoryOperation::Clear && autoClrX_) clearXPending_ = true;
}

void CalcModel::applyMemoryOperation() {
    // The boxes must be current before memoryRegister(), which chooses Z or X by the "Zreg" box.
    readControls();
    if (chosenCell_ < 0 || chosenCell_ > 15) return;
    double& cell = cells_[static_cast<size_t>(chosenCell_)];
    const int r = memoryRegister();
    switch (memoryOperation_) {
    case MemoryOperation::Clear:
        cell = 0;
        break;
    case MemoryOperation::RegisterToCell:
        if (!readRegisters(memoryMask())) return;
        cell = value_[r];
        break;
    case MemoryOperation::CellToRegister:
        value_[r] = cell;
        writeRegisters(memoryMask());
        break;
    case MemoryOperation::Exchange:
        // Both sides are left alone unless the register parses, so a bad text cannot reach the
        // cell.
        if (!readRegisters(memoryMask())) return;
        std::swap(value_[r], cell);
        writeRegisters(memoryMask());
        break;
    }
    refreshMemoryList();
}

// Rewrites the sixteen rows in place and leaves the selection as it is, unlike buildMemoryList(),
// which starts the list afresh with no row selected.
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
    s.memoryOperation = static_cast<int32_t>(memoryOperation_);
    s.entryMode = static_cast<int32_t>(entryMode_);
    s.precision = precision_;
    s.exponentEntry = exponentEntry_ ? 1 : 0;
    s.cellChoicePending = cellChoicePending_ ? 1 : 0;
    s.clearXPending = clearXPending_ ? 1 : 0;
    s.cells = cells_;
}

// Expects snapshot_ to be filled by the caller. radix_, the option copies and zregBox_ are set
// before setEntryMode(), which uses them, and precision_ before the memory list is formatted.
void CalcModel::applySnapshot() {
    const FullData& s = snapshot_;
    text_[kX] = s.xText;
    text_[kY] = s.yText;
    text_[kZ] = s.zText;
    mantissa_ = s.mantissa;
    exponent_ = s.exponent;
    zregBox_ = s.zreg;
    angleButtons_ = s.angleButtons;
    angle_ = s.angleButtons == 0 ? AngleUnit::Radians : AngleUnit::Degrees;
    autoClrXBox_ = s.autoClrX;
    autoClrX_ = s.autoClrX != 0;
    autoZYBox_ = s.autoZY;
    autoZY_ = s.autoZY != 0;
    invFunBox_ = s.invFun;
    invFun_ = s.invFun != 0;
    hypBox_ = s.hyp;
    hyp_ = s.hyp != 0;
    radixButtons_ = s.radix;
    radix_ = radixOf(s.radix);
    reserved_ = s.reserved;
    chosenCell_ = s.chosenCell;
    memoryOperation_ = memoryOperationOf(s.memoryOperation);
    entryMode_ = entryModeOf(s.entryMode);
    precision_ = s.precision;
    form_.setSelection(kPrecision, precision_ - 1);
    setEntryMode(entryMode_);
    exponentEntry_ = s.exponentEntry != 0;
    cellChoicePending_ = s.cellChoicePending != 0;
    clearXPending_ = s.clearXPending != 0;
    cells_ = s.cells;
    show();
    refreshMemoryList();
    setEntryMode(entryMode_);
}

// Call this before a change. Records beyond the cursor are dropped, so a new action after Undo
// ends the chance to redo. undoPending_ notes that the state after the change is not in the
// history yet.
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
    undoPending_ = true;
}

void CalcModel::applyRecord(int index) {
    snapshot_ = history_[static_cast<size_t>(index)];
    applySnapshot();
}

// After two keys the history is A, B. The first Undo adds the current state C and shows B with the
// cursor at 1; the next shows A at 0 and disables the key. Later steps only move the cursor, as
// the newest state is already recorded.
void CalcModel::undo() {
    if (undoPending_) {
        pushUndo();  // records the state shown now, so that Redo can return to it
        undoPending_ = false;
        cursor_ = static_cast<int>(history_.size()) - 2;
    } else {
        if (cursor_ < 1) return;
        --cursor_;
    }
    applyRecord(cursor_);
    form_.enable(kUndo, cursor_ > 0);
    form_.enable(kRedo, true);
}

// Steps one record forward; nothing happens at the newest one.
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
    const bool saved = settings_.writeBinary("Settings", "Data", encodeFullData(snapshot_));
    // Set after the snapshot, so the stored record keeps the earlier flag while the next plain
    // digit on the page starts a new X.
    clearXPending_ = true;
    if (!saved && !saveFailureShown_) {
        saveFailureShown_ = true;
        host_.message(calc_messages::kCantSave);
    }
}

// The members are touched only after the block has been decoded, so on false initDialog() can set
// its defaults over an unchanged state.
bool CalcModel::restoreSettings() {
    std::optional<std::vector<uint8_t>> block = settings_.readBinary("Settings", "Data");
    std::optional<FullData> data;
    if (block) data = decodeFullData(*block);
    if (!data) {
        // Nothing stored yet is no failure: the first start opens quietly.
        if (block || settings_.holds("Settings", "Data")) host_.message(calc_messages::kCantRestore);
        return false;
    }
    snapshot_ = *data;
    applySnapshot();
    return true;
}

}  // namespace qv::calc

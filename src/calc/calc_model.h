#pragma once
// The "Calc" tab: a calculator with the registers X, Y and Z, entry in four
// radixes, arithmetic and transcendental operations, sixteen memory cells,
// undo and redo, and a state kept across runs in the settings store.
//
// The register texts live in the edit fields X, Y and Z (calc_ids.h); a
// register's value is parsed from its text only when an operation needs it,
// and results are written back as text.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_ids.h"
#include "calc/calc_operations.h"
#include "calc/full_data.h"
#include "calc/register_codec.h"
#include "core/exchange.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"

namespace qv::calc {

// Entry modes drive the enabling of the keys; the values are those of the stored record.
enum class EntryMode { Normal = 0, Exponent = 1, CellChoice = 2 };

// What the digit key after a cell key does with the cell it names; values as stored.
enum class MemoryOperation { Clear = 0, RegisterToCell = 1, CellToRegister = 2, Exchange = 3 };

class CalcModel : public qv::PageModel {
public:
    CalcModel(qv::PageHost& host, qv::SettingsStore& settings);

    qv::Form& form() override { return form_; }
    // Writes the construction values, restores the saved state (or takes the
    // defaults after "Can't restore data"), empties the history and builds the
    // memory list.
    void initDialog() override;
    // Every key, check box and radio button of the page.
    void command(int id) override;
    // The precision list, and the selected row of the memory list.
    void selectionChanged(int id) override;
    // Memory list: the selected memory cell into X (or Z with "Zreg").
    void doubleClicked(int id) override;
    // Saves the state, then reads the fields; false keeps the tab when a field fails.
    bool killActive() override;
    void apply() override;
    void cancel() override;
    void close() override;

private:
    // Indices of the registers and their bits in a register mask.
    enum Reg { kX = 0, kY = 1, kZ = 2 };
    static constexpr int kMaskX = 1, kMaskZ = 4, kMaskXY = 3, kMaskYZ = 6, kMaskAll = 7;

    // Field exchange with the controls.
    bool readControls();                  // the form into the members; false after the message
    void show();                          // the members into the form
    bool readRegisters(int mask);
    void writeRegisters(int mask);
    void setEntryMode(EntryMode mode);

    // Entry keys and register moves.
    void digitKey(int d);
    void decimalPoint();
    void exponentKey();
    void changeSign();
    void piKey();
    void backspace();
    void clearX();
    void clearAll();
    void registerMove(int id);
    void setRadix(Radix r);
    void optionBox(int id);

    // Operations.
    void operation(Operation op);
    void angleUnit(AngleUnit unit);

    // Memory.
    int memoryRegister() const { return zregBox_ ? kZ : kX; }
    int memoryMask() const { return zregBox_ ? kMaskZ : kMaskX; }
    void directMemoryKey(int id);
    void chooseMemoryCell(MemoryOperation operation);
    void applyMemoryOperation();
    void refreshMemoryList();
    void buildMemoryList();

    // History and saved state.
    void takeSnapshot();
    void applySnapshot();
    void pushUndo();
    void undo();
    void redo();
    void applyRecord(int index);
    void saveSettings();                  // "Can't save data" at the first failed save of the run
    bool restoreSettings();

    qv::PageHost& host_;
    qv::SettingsStore& settings_;
    qv::Form form_;
    qv::Exchange exchange_;

    // Registers.
    std::array<std::string, 3> text_;     // X, Y, Z texts as exchanged with the register fields
    std::array<double, 3> value_{};       // last values parsed from or formatted into the texts
    std::string mantissa_, exponent_;     // the two parts of X during exponent entry

    // Modes and options.
    Radix radix_ = Radix::Dec;
    int radixButtons_ = 1;                // index of the checked radix radio, as exchanged and stored
    int angleButtons_ = 1;                // 0 "RAD", 1 "Grad", as exchanged and stored
    AngleUnit angle_ = AngleUnit::Degrees;
    int precision_ = 16;
    EntryMode entryMode_ = EntryMode::Normal;
    bool exponentEntry_ = false;
    bool clearXPending_ = false;
    // The check boxes as exchanged and stored, and the working copies the operations use.
    int zregBox_ = 0, autoClrXBox_ = 0, autoZYBox_ = 0, invFunBox_ = 0, hypBox_ = 0;
    bool invFun_ = false, hyp_ = false, autoClrX_ = false, autoZY_ = false;
    int reserved_ = 0;

    // Memory.
    std::array<double, 16> cells_{};
    MemoryOperation memoryOperation_ = MemoryOperation::Clear;
    int chosenCell_ = 0;
    bool cellChoicePending_ = false;
    int selectedRow_ = -1;

    // History.
    std::vector<FullData> history_;
    int cursor_ = -1;
    bool undoPending_ = false;
    FullData snapshot_;

    // A failed save is reported once a run; later failures stay silent.
    bool saveFailureShown_ = false;
};

}  // namespace qv::calc

#pragma once
// The "Calc" tab: a calculator with the registers X, Y and Z, entry in four
// radixes, arithmetic and transcendental operations, sixteen memory cells,
// undo and redo, and a state kept across runs in the settings store.
//
// Control ids are those of dialog 129. The register texts live in the edit
// fields 1000 (X), 1001 (Y) and 1002 (Z); a register's value is parsed from its
// text only when an operation needs it, and results are written back as text.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/full_data.h"
#include "core/exchange.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"

namespace qv::calc {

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
    // 1067: precision; 1197: the selected row of the memory list.
    void selectionChanged(int id) override;
    // 1197: the selected memory cell into X (or Z with "Zreg").
    void doubleClicked(int id) override;
    // Saves the state, then reads the fields; false keeps the tab when a field fails.
    bool killActive() override;
    void apply() override;
    void cancel() override;
    void close() override;

private:
    enum Reg { kX = 0, kY = 1, kZ = 2 };

    // Field exchange with the controls.
    bool readControls();                  // the form into the members; false after the message
    void show();                          // the members into the form
    bool readRegisters(int mask);
    void writeRegisters(int mask);
    void setEntryMode(int mode);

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
    void setRadix(int r);
    void optionBox(int id);

    // Operations.
    void operation(int id);
    bool compute(int id, double& z);      // false after a check's message
    void angleUnit(bool radians);

    // Memory.
    int memoryRegister() const { return zregBox_ ? kZ : kX; }
    int memoryMask() const { return zregBox_ ? 4 : 1; }
    void directMemoryKey(int id);
    void chooseMemoryCell(int operation);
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
    void saveSettings();
    bool restoreSettings();

    qv::PageHost& host_;
    qv::SettingsStore& settings_;
    qv::Form form_;
    qv::Exchange exchange_;

    // Registers.
    std::array<std::string, 3> text_;     // X, Y, Z texts as exchanged with 1000..1002
    std::array<double, 3> value_{};       // last values parsed from or formatted into the texts
    std::string mantissa_, exponent_;     // the two parts of X during exponent entry

    // Modes and options.
    int radix_ = 1;                       // 0 HEX, 1 DEC, 2 OCT, 3 BIN
    int radixButtons_ = 1;
    int angleButtons_ = 1;                // 0 "RAD", 1 "Grad"
    int radians_ = 0;
    int precision_ = 16;
    int entryMode_ = 0;                   // 0 normal, 1 exponent entry, 2 memory-cell choice
    int exponentEntry_ = 0;
    int clearXPending_ = 0;
    int zregBox_ = 0, autoClrXBox_ = 0, autoZYBox_ = 0, invFunBox_ = 0, hypBox_ = 0;
    int invFun_ = 0, hyp_ = 0, autoClrX_ = 0, autoZY_ = 0;
    int reserved_ = 0;

    // Memory.
    std::array<double, 16> cells_{};
    int memoryOperation_ = 0;
    int chosenCell_ = 0;
    int cellChoicePending_ = 0;
    int selectedRow_ = -1;

    // History.
    std::vector<FullData> history_;
    int cursor_ = -1;
    int undoPending_ = 0;
    FullData snapshot_;
};

}  // namespace qv::calc

#pragma once
// The "Calc" tab: the register fields, the keypad, the function, trigonometry,
// radix, memory and option groups and the memory list of the calculator. The
// page only lays out the widgets; CalcModel does the work.

#include "calc/calc_model.h"
#include "calc/calc_ids.h"
#include "ui/property_page.h"
#include "ui/settings_store.h"

namespace qv::calc {

class CalcPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "Calc";
    static constexpr int kDialogResource = calc_ids::kDialog;

    explicit CalcPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    qv::ui::QtSettingsStore store_;  // declared before the model, which keeps a reference to it
    CalcModel model_;
};

}  // namespace qv::calc

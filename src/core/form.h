#pragma once
// The state of a window's controls, known by numeric control id.
//
// A page model works on a Form only; the Qt binder mirrors it onto the real
// widgets (before a command it copies what the user typed and chose into the
// form, after the command it copies everything back). Tests drive models
// through a Form without any widget.

#include <map>
#include <string>
#include <vector>

namespace qv {

struct Control {
    std::string text;                 // edit text; caption of a button, check box, radio or label
    int check = 0;                    // check box or radio button: 1 when checked
    int selection = -1;               // combo box, list box, list control, tab control: selected index
    std::vector<int> selectedRows;    // multi-selection lists: every selected row, ascending
    std::vector<std::string> items;   // combo or list items; list-control rows with cells joined by '\t'
    int image = 0;                    // picture or icon resource shown by the control, 0 for none
    bool enabled = true;
    bool readOnly = false;
    bool visible = true;
};

class Form {
public:
    // The control with this id, created with default state when it is new.
    Control& operator[](int id) { return controls_[id]; }
    const Control* find(int id) const;
    bool has(int id) const { return find(id) != nullptr; }

    // Shorthands for the common accesses.
    const std::string& text(int id) const;
    void setText(int id, const std::string& text) { controls_[id].text = text; }
    int check(int id) const;
    void setCheck(int id, int value) { controls_[id].check = value; }
    int selection(int id) const;
    void setSelection(int id, int index) { controls_[id].selection = index; }
    void enable(int id, bool on) { controls_[id].enabled = on; }
    bool enabled(int id) const;
    void setReadOnly(int id, bool on) { controls_[id].readOnly = on; }
    bool readOnly(int id) const;
    void show(int id, bool on) { controls_[id].visible = on; }
    bool visible(int id) const;

    // Radio group given by its buttons in order: the index of the checked one, -1 for none.
    int radioIndex(const std::vector<int>& ids) const;
    void setRadioIndex(const std::vector<int>& ids, int index);

    const std::map<int, Control>& controls() const { return controls_; }

private:
    std::map<int, Control> controls_;
};

}  // namespace qv

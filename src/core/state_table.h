#pragma once
// Per-mode control states as data: for each mode of a page, which controls
// are read-only, enabled, visible, what they are captioned and which picture
// they show. Applying a mode touches only the properties its rows name; every
// other property of every control stays as it was.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/form.h"

namespace qv {

// The state one mode gives one control.
class ControlState {
public:
    explicit ControlState(int id) : id_(id) {}

    ControlState& readOnly(bool on = true) { readOnly_ = on; return *this; }
    ControlState& editable() { return readOnly(false); }
    ControlState& enabled(bool on = true) { enabled_ = on; return *this; }
    ControlState& disabled() { return enabled(false); }
    ControlState& visible(bool on = true) { visible_ = on; return *this; }
    ControlState& hidden() { return visible(false); }
    ControlState& caption(std::string text) { caption_ = std::move(text); return *this; }
    ControlState& picture(int resource) { picture_ = resource; return *this; }

    int id() const { return id_; }
    void applyTo(Form& form) const;

private:
    int id_;
    std::optional<bool> readOnly_;
    std::optional<bool> enabled_;
    std::optional<bool> visible_;
    std::optional<std::string> caption_;
    std::optional<int> picture_;
};

using ModeStates = std::vector<ControlState>;

// The property a generated table sets.
enum class ControlProperty { ReadOnly, Enabled, Visible };

class StateTable {
public:
    StateTable() = default;
    // Row m holds the states of mode m.
    explicit StateTable(std::vector<ModeStates> modes) : modes_(std::move(modes)) {}

    // Mode i sets property of ids[i] to chosen and of every other id to !chosen:
    // oneOf(ids, ReadOnly, true) makes only the control of the mode read-only,
    // oneOf(ids, ReadOnly, false) leaves only it editable, oneOf(ids, Visible,
    // true) shows one picture of several.
    static StateTable oneOf(const std::vector<int>& ids, ControlProperty property, bool chosen);
    // Mode m sets property of ids[i] to whether bit i of masks[m] is set
    // (bit 0 for the first id).
    static StateTable fromMasks(const std::vector<int>& ids, const std::vector<unsigned>& masks,
                                ControlProperty property);

    // The states applied for a mode outside the table; by default none.
    StateTable& otherwise(ModeStates states) { otherwise_ = std::move(states); return *this; }

    int modes() const { return static_cast<int>(modes_.size()); }
    // Applies the states of mode to the form; a mode outside the table
    // applies the otherwise() states and returns false.
    bool apply(Form& form, int mode) const;

private:
    std::vector<ModeStates> modes_;
    ModeStates otherwise_;
};

}  // namespace qv

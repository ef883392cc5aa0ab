/*
 * Expands compact descriptions into per-mode control states and writes one mode's states into a
 * form. oneOf() and fromMasks() build a ControlState for each id in each mode through
 * withProperty(); apply() then selects a row and has its states write themselves with applyTo().
 */
#include "core/state_table.h"

namespace qv {

namespace {

ControlState withProperty(int id, ControlProperty property, bool on) {
    ControlState state(id);
    switch (property) {
        case ControlProperty::ReadOnly: state.readOnly(on); break;
        case ControlProperty::Enabled: state.enabled(on); break;
        case ControlProperty::Visible: state.visible(on); break;
    }
    return state;
}

}  // namespace

void ControlState::applyTo(Form& form) const {
    // Indexing creates the control with default state when the form does not have it yet.
    Control& control = form[id_];
    // The test asks whether a value was set, not what it is, so a stored false is still written.
    if (readOnly_) control.readOnly = *readOnly_;
    if (enabled_) control.enabled = *enabled_;
    if (visible_) control.visible = *visible_;
    if (caption_) control.text = *caption_;
    if (picture_) control.image = *picture_;
}

StateTable StateTable::oneOf(const std::vector<int>& ids, ControlProperty property, bool chosen) {
    std::vector<ModeStates> modes;
    for (size_t mode = 0; mode < ids.size(); ++mode) {
        ModeStates states;
        // With three ids and chosen false, mode 1 gives the values true, false, true.
        for (size_t i = 0; i < ids.size(); ++i) states.push_back(withProperty(ids[i], property, (i == mode) == chosen));
        modes.push_back(std::move(states));
    }
    return StateTable(std::move(modes));
}

StateTable StateTable::fromMasks(const std::vector<int>& ids, const std::vector<unsigned>& masks,
                                 ControlProperty property) {
    std::vector<ModeStates> modes;
    for (unsigned mask : masks) {
        ModeStates states;
        for (size_t i = 0; i < ids.size(); ++i) {
            // Shifting a 32-bit mask by 32 or more is undefined, so ids from index 32 on get
            // false; mask 5 turns on indexes 0 and 2.
            const bool on = i < 32 && ((mask >> i) & 1u) != 0;
            states.push_back(withProperty(ids[i], property, on));
        }
        modes.push_back(std::move(states));
    }
    return StateTable(std::move(modes));
}

bool StateTable::apply(Form& form, int mode) const {
    const bool inside = mode >= 0 && static_cast<size_t>(mode) < modes_.size();
    const ModeStates& states = inside ? modes_[static_cast<size_t>(mode)] : otherwise_;
    // States run in row order, so if two set the same property of one control, the later one wins.
    for (const ControlState& state : states) state.applyTo(form);
    return inside;
}

}  // namespace qv

#pragma once
// Return (or Enter) in a field runs the main command of the group the field
// belongs to. Each tab names its main commands here, by the tab's dialog
// resource; which of them a field runs follows from the page's layout: the
// first named command inside the field's innermost enclosing group box that
// holds one (or, for a field outside every such group, inside the page).

#include <QWidget>
#include <map>
#include <vector>

namespace qv::app {

struct ReturnCommands {
    // The main commands of the tab, in the order they are tried.
    std::vector<int> commands;
    // Fields of a group with two directions (delta to star and back): the
    // command of each field, before the groups are looked at.
    std::map<int, int> fieldCommands = {};
};

// The Return commands of a tab; empty for a tab where Return keeps the
// sheet's meaning (the calculator).
const ReturnCommands& returnCommands(int dialogResource);

// The command button Return in field runs on page, nullptr when there is none
// (or it cannot be clicked now).
QWidget* returnCommandFor(const QWidget* field, const QWidget* page, const ReturnCommands& table);

}  // namespace qv::app

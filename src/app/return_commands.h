#pragma once
// Return (or Enter) in a field runs the main command of the group the field
// belongs to. Each tab names its main commands here, by the tab's dialog
// resource; which of them a field runs follows from the page's layout: the
// first named command inside the field's innermost enclosing group box (or,
// for a field outside every such group, inside the page).

#include <QWidget>
#include <vector>

namespace qv::app {

// The main commands of a tab, in the order they are tried; empty for a tab
// where Return keeps the sheet's meaning (the calculator).
const std::vector<int>& returnCommands(int dialogResource);

// The command button Return in field runs on page, nullptr when there is none
// (or it cannot be clicked now).
QWidget* returnCommandFor(const QWidget* field, const QWidget* page, const std::vector<int>& commands);

}  // namespace qv::app

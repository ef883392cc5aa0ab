#pragma once
// What the user typed and chose on a page, kept across runs as texts by
// control id: the text of every edit that can be typed into, the check of
// check boxes and radio buttons, the selected item of combo boxes, single-
// selection lists and tab controls. Buttons without a check, labels,
// pictures and read-only results are not kept: they follow from the rest.

#include "ui/settings_store.h"

namespace qv::ui {

class PropertyPage;

SettingsGroup takePageState(const PropertyPage& page);

// Brings the page back as it was left: the checks and selections are made as
// the user's own clicks and choices (so that the model follows its modes and
// units), between two rounds of texts, with every message and window of the
// page dropped.
// A value that is missing, not of its control's kind, out of range, or meant
// for a control that cannot take it now leaves that control as it is.
void restorePageState(PropertyPage& page, const SettingsGroup& state);

}  // namespace qv::ui

#pragma once
// The one handler shape of every tab page and dialog model.
//
// The window layer lays out the widgets (each named by its control id), keeps a
// Form that mirrors them, and forwards every notification to the model by
// control id: before the call it copies what the user typed and chose into the
// form, after the call it copies the form back onto the widgets. A model never
// sees a widget.

#include "core/field_catalogue.h"
#include "core/form.h"

#include <vector>

namespace qv {

class PageModel {
public:
    virtual ~PageModel() = default;

    // The form the model works on; the window layer fills it from the widgets
    // once, before initDialog(), and mirrors it afterwards.
    virtual Form& form() = 0;

    // The quantity and unit of every numeric field; nullptr for a page without numeric fields.
    virtual const FieldCatalogue* fieldCatalogue() const { return nullptr; }
    // The control ids the page's exchange table reads and writes.
    virtual std::vector<int> exchangedIds() const { return {}; }

    // The page's window was created: write the initial values into the form.
    virtual void initDialog() = 0;

    // A button, check box or radio button was clicked.
    virtual void command(int id) = 0;
    // The selection of a combo box, list box, list control or tab control changed.
    virtual void selectionChanged(int id) { (void)id; }
    // An item of a list (or combo box) was double-clicked.
    virtual void doubleClicked(int id) { (void)id; }

    // Answers to the sheet. killActive: the page is about to lose the active tab;
    // returning false keeps it. apply: the sheet's OK command. cancel: the sheet
    // is closed. close: the page itself receives a close request.
    virtual bool killActive() { return true; }
    virtual void apply() {}
    virtual void cancel() {}
    virtual void close() {}
};

}  // namespace qv

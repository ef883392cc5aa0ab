#pragma once
// Drives a page model as a user at the window would: types into fields,
// selects items and clicks controls, each followed by the notification the
// window layer sends. A click on a radio button checks it and unchecks the
// other buttons of its group before the command runs.

#include <string>
#include <utility>
#include <vector>

#include "core/form.h"
#include "core/page_model.h"
#include "core/text_format.h"

namespace qv::testing {

class ModelDriver {
public:
    // radioGroups: the page's radio groups, each as its buttons in order.
    ModelDriver(PageModel& model, std::vector<std::vector<int>> radioGroups)
        : model_(model), groups_(std::move(radioGroups)) {}

    Form& form() { return model_.form(); }

    // Types text into a field (no notification: the next command reads it).
    void set(int id, const std::string& text) { form().setText(id, text); }
    // Types a number with all the digits a double needs.
    void set(int id, double value) { form().setText(id, qv::format("%.15g", value)); }

    // Selects item index of a combo or list, then notifies the model.
    void select(int id, int index) {
        form().setSelection(id, index);
        model_.selectionChanged(id);
    }

    // Clicks a control: a radio button is checked in its group first.
    void click(int id) {
        for (const std::vector<int>& group : groups_)
            for (size_t i = 0; i < group.size(); ++i)
                if (group[i] == id) form().setRadioIndex(group, static_cast<int>(i));
        model_.command(id);
    }

private:
    PageModel& model_;
    std::vector<std::vector<int>> groups_;
};

}  // namespace qv::testing

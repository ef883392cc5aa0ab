#pragma once
// What a tab's page must show, written down from the tab's description and
// not from the page's code: every control id with its caption (or, for an
// edit or a selector, its label) and the title of the group box it stands in.

#include <vector>

namespace qv::testing {

struct ExpectedControl {
    int id;
    // A button's, check box's or radio's caption; an edit's or selector's
    // label (a QLabel whose buddy it is, or its accessible name); a label's
    // own text. nullptr: the text is not checked (pictures, texts the page writes).
    const char* text;
    // The title of the nearest group box around it, "" for none.
    const char* group;
};

struct ExpectedPage {
    const char* caption;  // the tab caption
    std::vector<ExpectedControl> controls;
};

}  // namespace qv::testing

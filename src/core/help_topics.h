#pragma once
// Which help page answers a help context: each tab's page has the context of
// its dialog resource (0x20000 + resource); every other context (the About
// box, the graph window, the window menu's "Help") opens the contents.

#include <string>
#include <vector>

namespace qv {

struct HelpTopic {
    int dialogResource;  // the tab's dialog resource
    const char* page;    // base name of the help page
};

// The fourteen tabs' pages, in tab order.
const std::vector<HelpTopic>& helpTopics();

// The page of the contents.
inline const char* helpContentsPage() { return "contents"; }

// The page for a help context: the tab's page, or the contents.
std::string helpPageForContext(int context);

}  // namespace qv

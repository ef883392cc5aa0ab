#pragma once
// The order in which the Tab key visits a page's controls, as control ids.

#include <QWidget>
#include <cstddef>
#include <vector>

#include "ui/binder.h"

namespace qv::testing {

// The numbered widgets of page that take focus, round the focus chain from
// the page. Every radio of an exclusive group keeps its place in the chain,
// though Tab stops at the checked one only.
inline std::vector<int> focusChainIds(QWidget* page) {
    std::vector<int> order;
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus) continue;
        bool numbered = false;
        const int id = w->objectName().toInt(&numbered);
        if (numbered) order.push_back(id);
    }
    return order;
}

// The controls with Tab focus round the focus chain from first, back to
// first; at most limit of them, so that a chain that never returns ends.
inline std::vector<int> tabStopsFrom(QWidget* first, std::size_t limit) {
    std::vector<int> visited;
    QWidget* w = first;
    do {
        const int id = qv::ui::Binder::controlId(w);
        if (id != 0 && (w->focusPolicy() & Qt::TabFocus)) visited.push_back(id);
        w = w->nextInFocusChain();
    } while (w != first && visited.size() < limit);
    return visited;
}

}  // namespace qv::testing

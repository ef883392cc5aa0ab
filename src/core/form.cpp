/*
 * Looks controls up by id and answers with a default when the form does not hold the id. The
 * getters go through find() and so never add a control, while setRadioIndex() writes through the
 * map's operator[] and creates the ones that are missing.
 */
#include "core/form.h"

namespace qv {

namespace {
// Static, so the reference text() returns for an unknown id outlives the call.
const Control& defaultControl() {
    static const Control control;
    return control;
}
}  // namespace

const Control* Form::find(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

const std::string& Form::text(int id) const {
    const Control* c = find(id);
    return c ? c->text : defaultControl().text;
}

int Form::check(int id) const {
    const Control* c = find(id);
    return c ? c->check : 0;
}

int Form::selection(int id) const {
    const Control* c = find(id);
    return c ? c->selection : -1;
}

bool Form::enabled(int id) const {
    const Control* c = find(id);
    return c ? c->enabled : true;
}

bool Form::readOnly(int id) const {
    const Control* c = find(id);
    return c ? c->readOnly : false;
}

bool Form::visible(int id) const {
    const Control* c = find(id);
    return c ? c->visible : true;
}

int Form::radioIndex(const std::vector<int>& ids) const {
    // When several buttons are checked, the first in ids order wins.
    for (size_t i = 0; i < ids.size(); ++i)
        if (check(ids[i])) return static_cast<int>(i);
    return -1;
}

void Form::setRadioIndex(const std::vector<int>& ids, int index) {
    // An index outside ids, such as -1, unchecks the whole group.
    for (size_t i = 0; i < ids.size(); ++i) controls_[ids[i]].check = (static_cast<int>(i) == index) ? 1 : 0;
}

}  // namespace qv

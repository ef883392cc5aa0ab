/*
 * Checks tables that hold, for each mode, the control properties to set on a form. The tests put a
 * form into a known state, apply one mode and read the controls back, so they see both what
 * changed and what stayed. Tables are written out row by row or generated from a list of ids, with
 * either one control singled out per mode or a bit mask per mode. A mode outside the table makes
 * apply return false and brings in only the fallback rows, if there are some.
 */
#include "core/state_table.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using qv::ControlProperty;
using qv::ControlState;
using qv::Form;
using qv::StateTable;

// The state of one control as a short text: R read-only, D disabled, H hidden,
// then caption and picture.
std::string describe(const Form& form, int id) {
    const qv::Control* c = form.find(id);
    // An id the form does not hold has its own text, so it cannot be mistaken for a control with
    // default values.
    if (!c) return "absent";
    std::string s;
    s += c->readOnly ? "R" : "-";
    s += c->enabled ? "-" : "D";
    s += c->visible ? "-" : "H";
    s += " " + c->text + " " + std::to_string(c->image);
    return s;
}

TEST(StateTable, AModeTouchesOnlyThePropertiesItsRowsName) {
    // A relabelled field, a picture switch and a disabled radio in one table.
    const StateTable table({
        {ControlState(1).readOnly().caption("F среза"), ControlState(2).hidden().picture(191)},
        {ControlState(1).editable(), ControlState(3).disabled()},
    });
    Form form;
    // The starting values differ from what the table sets, or belong to properties it does not
    // name. Control 2 starts with picture 7 and must end with 191, while the caption "keep" must
    // survive both modes.
    form.setText(1, "old");
    form[2].image = 7;
    form.setReadOnly(3, true);
    form.setText(3, "keep");

    EXPECT_TRUE(table.apply(form, 0));
    EXPECT_EQ(describe(form, 1), "R-- F среза 0");
    EXPECT_EQ(describe(form, 2), "--H  191");
    EXPECT_EQ(describe(form, 3), "R-- keep 0");  // not named by mode 0

    // Applied to the same form without a reset, so what mode 0 left behind is still there. Only
    // the read-only mark of control 1 is lifted, and control 3 becomes disabled while staying
    // read-only.
    EXPECT_TRUE(table.apply(form, 1));
    EXPECT_EQ(describe(form, 1), "--- F среза 0");  // caption stays: mode 1 names none
    EXPECT_EQ(describe(form, 2), "--H  191");
    EXPECT_EQ(describe(form, 3), "RD- keep 0");
}

TEST(StateTable, AModeOutsideTheTableAppliesOnlyTheFallback) {
    StateTable table = StateTable::oneOf({1, 2}, ControlProperty::ReadOnly, true);
    // The table has modes 0 and 1, so -1 and 2 are the nearest values outside it. The two extremes
    // would expose arithmetic on the mode done before the range check.
    for (int mode : {-1, 2, INT_MIN, INT_MAX}) {
        Form form;
        form.setReadOnly(2, true);
        EXPECT_FALSE(table.apply(form, mode)) << mode;
        // Without fallback rows the form is not touched at all: control 1 is not even created.
        EXPECT_FALSE(form.has(1)) << mode;
        EXPECT_TRUE(form.readOnly(2)) << mode;
    }
    table.otherwise({ControlState(1).editable(), ControlState(2).editable()});
    Form form;
    form.setReadOnly(2, true);
    // The result is still false when fallback rows are applied; it tells whether the mode was
    // found, not whether something changed. Control 2 started read-only, so its change shows that
    // the fallback ran.
    EXPECT_FALSE(table.apply(form, -1));
    EXPECT_FALSE(form.readOnly(1));
    EXPECT_FALSE(form.readOnly(2));
    EXPECT_EQ(table.modes(), 2);
}

TEST(StateTable, GeneratedTablesSetOnePropertyPerMode) {
    struct Case {
        const char* what;
        StateTable table;
        ControlProperty property;
        std::vector<std::vector<bool>> expected;  // per mode, the property of ids 1, 2, 3
    };
    // Bit 0 of a mask belongs to the first id. Mask 6 is binary 110, so ids 2 and 3 get the
    // property and id 1 loses it; mask 5 is 101, which leaves out id 2. A clear bit sets the
    // property to false rather than leaving it alone.
    const Case cases[] = {
        {"only the calculated one read-only", StateTable::oneOf({1, 2, 3}, ControlProperty::ReadOnly, true),
         ControlProperty::ReadOnly, {{true, false, false}, {false, true, false}, {false, false, true}}},
        {"only the fixed one editable", StateTable::oneOf({1, 2, 3}, ControlProperty::ReadOnly, false),
         ControlProperty::ReadOnly, {{false, true, true}, {true, false, true}, {true, true, false}}},
        {"one picture of three shown", StateTable::oneOf({1, 2, 3}, ControlProperty::Visible, true),
         ControlProperty::Visible, {{true, false, false}, {false, true, false}, {false, false, true}}},
        {"visible-field masks 7, 1, 3", StateTable::fromMasks({1, 2, 3}, {7, 1, 3}, ControlProperty::Visible),
         ControlProperty::Visible, {{true, true, true}, {true, false, false}, {true, true, false}}},
        {"read-only masks 6, 5", StateTable::fromMasks({1, 2, 3}, {6, 5}, ControlProperty::ReadOnly),
         ControlProperty::ReadOnly, {{false, true, true}, {true, false, true}}},
        {"enabled masks 2", StateTable::fromMasks({1, 2, 3}, {2}, ControlProperty::Enabled),
         ControlProperty::Enabled, {{false, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops here on a wrong number of modes, since the loop below takes its range from the
        // expected list.
        ASSERT_EQ(c.table.modes(), static_cast<int>(c.expected.size()));
        for (size_t mode = 0; mode < c.expected.size(); ++mode) {
            // Start from the opposite of every expected value, so that each one is really set.
            Form form;
            for (int id = 1; id <= 3; ++id) {
                const bool want = c.expected[mode][static_cast<size_t>(id - 1)];
                // The two properties not under test start as read-only, disabled or hidden, the
                // reverse of a fresh control. A table that reset them to defaults would therefore
                // be caught by the checks after apply.
                form.setReadOnly(id, c.property == ControlProperty::ReadOnly ? !want : true);
                form.enable(id, c.property == ControlProperty::Enabled ? !want : false);
                form.show(id, c.property == ControlProperty::Visible ? !want : false);
            }
            c.table.apply(form, static_cast<int>(mode));
            for (int id = 1; id <= 3; ++id) {
                const bool want = c.expected[mode][static_cast<size_t>(id - 1)];
                SCOPED_TRACE("mode " + std::to_string(mode) + " id " + std::to_string(id));
                EXPECT_EQ(form.readOnly(id), c.property == ControlProperty::ReadOnly ? want : true);
                EXPECT_EQ(form.enabled(id), c.property == ControlProperty::Enabled ? want : false);
                EXPECT_EQ(form.visible(id), c.property == ControlProperty::Visible ? want : false);
            }
        }
    }
}

}  // namespace

#pragma once
// The "Geometry" tab: a circle and sphere from one of six quantities,
// Cartesian and polar coordinates in six directions, and a rectangle or a
// square from a pair of its quantities, each task with its own "Calculate".
//
// Every field is a text the tab formats itself ("%.8g") and reads with the
// number reader; the values have no unit. A calculation reads all fields,
// checks, computes and writes all fields; a text that does not read, or a
// refusal, shows its message and writes nothing. When the given quantity of a
// task changes, the fields it then computes show "--" until it has.

#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "core/state_table.h"
#include "geometry/geometry_ids.h"
#include "geometry/geometry_shapes.h"

namespace qv::geometry {

// Every number field of the tab is one it formats itself, with this format.
inline const char* const kFieldFormat = "%.8g";

class GeometryModel : public PageModel {
public:
    explicit GeometryModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override;
    void initDialog() override;
    void command(int id) override;
    void selectionChanged(int id) override;

private:
    // False after a text that does not read (its message shown).
    bool readFields();
    // Writes every field; one that shows "--" keeps it unless it is among computed.
    void writeFields(const std::vector<int>& computed = {});
    // A check box click whose read was refused: the box and its member as they were.
    void keepCheck(int id, int& member, int held);

    void calculateCircle();
    void calculatePolar();
    void calculateRectangle();
    void polarRadiansToggled();
    void squareToggled();

    void applyCircleReadOnly();
    void applyPolarReadOnly();
    void applyRectangleReadOnly();
    // Labels, visibility and items of the rectangle group for the current layout.
    void applyRectangleLayout();
    // Which of a task's fields are read-only for each item of its combo box.
    struct ReadOnlyRule {
        std::vector<int> fields;
        StateTable table;
    };
    const ReadOnlyRule& rectangleRule() const;
    // The read-only fields of a task show "--" when its given quantity changed.
    void markResultsStale(const ReadOnlyRule& rule, int& held, int item);
    void markReadOnlyStale(const ReadOnlyRule& rule);

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;

    Exchange common_;           // circle, polar and the check boxes
    Exchange rectangleLayout_;  // the six fields as a rectangle
    Exchange squareLayout_;     // the first four fields as a square

    const ReadOnlyRule circleRule_;
    const ReadOnlyRule polarRule_;
    const ReadOnlyRule rectangleRule_;
    const ReadOnlyRule squareRule_;

    Circle circle_;
    Polar polar_;  // angle in degrees
    double polarAngleShown_ = 0;  // the angle field's number, degrees or radians
    int polarRadians_ = 0;
    Rectangle rectangle_;  // in square mode: side 1 is the side, the rest as named
    int square_ = 0;
    int rectangleRadians_ = 0;

    // The items the read-only states were last applied for.
    int circleItem_ = 0;
    int polarItem_ = 0;
    int rectangleItem_ = 0;
};

}  // namespace qv::geometry

#pragma once
// The "Geometry" tab: circle and sphere, Cartesian and polar coordinates,
// rectangle and square. The page lays out the three group boxes;
// GeometryModel does the work.

#include "geometry/geometry_model.h"
#include "ui/property_page.h"

namespace qv::geometry {

class GeometryPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    explicit GeometryPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    GeometryModel model_;
};

}  // namespace qv::geometry

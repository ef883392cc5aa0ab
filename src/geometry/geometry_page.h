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
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "Geometry";
    static constexpr int kDialogResource = 220;

    explicit GeometryPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    GeometryModel model_;
};

}  // namespace qv::geometry

#pragma once
// The "Inductors" tab: the inductance of eight kinds of air-core coil, and of
// a coil on a magnetic core (with an optional air gap) together with the
// largest current before the core saturates. The standard core and material
// tables fill the core data.

#include <array>
#include <string>
#include <vector>

#include "coils/inductors_formulas.h"
#include "coils/inductors_ids.h"
#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "core/translation.h"
#include "core/unit_scale.h"

namespace qv::coils {

// One kind of air-core coil: its combo item, the labels of P0..P3 (empty for
// a parameter it does not use), the parameters shown as a mask (bit i = Pi),
// and the picture control with the sketch it shows.
struct AirCoreVariant {
    const char* name;
    std::array<const char*, 4> labels;
    unsigned shownMask;
    int pictureControl;
    int picture;
};
extern const AirCoreVariant kAirCoreVariants[8];

// The length units of the two halves: mm, cm, m.
const UnitScale& airCoreLengths();
const UnitScale& coredLengths();

// The captions of the cored half's modes.
namespace inductors_captions {
inline const char* const kPathLengthLabel = QV_TR("Средн. длина магнитного пути серд.");
inline const char* const kMeanDiameterLabel = QV_TR("Средн. диаметр серд.");
inline const char* const kAlLabel = QV_TR("Al (мкГн)");
inline const char* const kWidthLabel = QV_TR("Ширина сердечника");
inline const char* const kThicknessLabel = QV_TR("Толщина сердечника");
inline const char* const kDiameterLabel = QV_TR("Диаметр сердечника");
inline const char* const kAreaLabel = QV_TR("Площадь сердечника");
inline const char* const kNoResult = "--";
}  // namespace inductors_captions

class InductorsModel : public PageModel {
public:
    explicit InductorsModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;
    void selectionChanged(int id) override;
    void doubleClicked(int id) override;

private:
    bool readFields();
    void writeFields();

    void variantChanged();
    void calculateAirCore();
    // Reads the fields before a mode changes; after a refused read the modes
    // held stay in force and their radios are checked again.
    bool readKeepingModes();
    void setPathMode(int mode);
    void setSectionMode(int mode);
    void calculateCored();
    void coreChosen();
    void materialChosen();

    // The units of the fields for the modes held: the cored half's Q0 is an
    // Al in мкГн with a known Al, Q1 an area in the square of the unit chosen.
    void updateCatalogue();
    // The cored results show "--" after a change of the modes they were computed in.
    void markCoredResultsStale();

    // The labels, visibility and enabling of each half for the modes held.
    void applyVariantStates();
    void applyPathStates();
    void applySectionStates();

    static PathMode pathOf(int index);
    static SectionMode sectionOf(int index);

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;
    Exchange exchange_;  // every field, in the page's reading order

    // Air-core half.
    int variant_ = 2;
    int airUnit_ = 0;
    double airTurns_ = 1;
    std::array<double, 4> p_ = {1, 1, 1, 1};
    std::string airResult_ = inductors_captions::kNoResult;

    // Cored half.
    int pathMode_ = 0;
    int sectionMode_ = 0;
    int coreUnit_ = 0;
    double mu_ = 2500;
    double bmax_ = 300;  // mT
    double coreTurns_ = 1;
    double gap_ = 0;
    std::array<double, 3> q_ = {1, 1, 1};
    std::string inductanceText_ = inductors_captions::kNoResult;
    std::string imaxText_ = inductors_captions::kNoResult;
};

}  // namespace qv::coils

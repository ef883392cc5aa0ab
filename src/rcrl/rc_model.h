#pragma once
// The "RC цепи" tab: integrating and differentiating RC networks, the Wien
// bridge and the twin-T bridge. From two of R, C and the characteristic
// frequency F = 1/(2 pi R C) it computes the third and shows the time
// constant R*C; at one frequency it gives |U1|, its phase and |XC|; over a
// range it draws the response or writes it to a sweep file. The capacitor
// charge calculator lives on the same tab (charge_model.h).

#include <optional>

#include "core/page_host.h"
#include "rcrl/rcrl_common.h"

namespace qv::rcrl {

namespace rc_ids {
inline constexpr int kDialog = 190;
inline constexpr int kIntegrating = 1163;
inline constexpr int kDifferentiating = 1115;
inline constexpr int kWien = 1116;
inline constexpr int kTwinT = 1117;
inline constexpr int kPictureIntegrating = 1105;
inline constexpr int kPictureDifferentiating = 1106;
inline constexpr int kPictureWien = 1107;
inline constexpr int kPictureTwinT = 1108;
inline constexpr int kR = 1113;
inline constexpr int kC = 1112;
inline constexpr int kF = 1132;
inline constexpr int kFLabel = 1110;
inline constexpr int kUnknownR = 1166;
inline constexpr int kUnknownC = 1168;
inline constexpr int kUnknownF = 1170;
inline constexpr int kCalculate = 1121;
inline constexpr int kFormulas = 1122;
inline constexpr int kFormulasDialog = 195;  // "Формулы RC цепей"
inline constexpr int kTimeConstant = 1114;
inline constexpr int kROhm = 1161, kRKiloOhm = 1162, kRMegaOhm = 1128;
inline constexpr int kCPico = 1158, kCNano = 1159, kCMicro = 1127;
inline constexpr int kFHertz = 1164, kFKiloHertz = 1165, kFMegaHertz = 1129;
inline constexpr int kRadians = 1167, kDegrees = 1130;
inline constexpr int kPointFrequency = 1137;
inline constexpr int kPointMagnitude = 1125;
inline constexpr int kPointPhase = 1141;
inline constexpr int kPointReactance = 1142;
inline constexpr int kPointCalculate = 1131;
inline constexpr int kStart = 1144;
inline constexpr int kEnd = 1145;
inline constexpr int kPoints = 1146;
inline constexpr int kLinear = 1169;
inline constexpr int kLogarithmic = 1134;
inline constexpr int kCreateFile = 1147;
inline constexpr int kShowGraph = 1148;
// Pictures of the four networks.
inline constexpr int kBitmapIntegrating = 191;
inline constexpr int kBitmapDifferentiating = 192;
inline constexpr int kBitmapWien = 193;
inline constexpr int kBitmapTwinT = 194;
}  // namespace rc_ids

enum class RcVariant { Integrating = 0, Differentiating = 1, Wien = 2, TwinT = 3 };

// The unknown of F = 1/(2 pi R C) in its display unit, computed in the order
// the tab has always used; nothing when a value it needs is not above 0.
std::optional<double> rcCharacteristic(Unknown unknown, const CharacteristicInputs& in);
// R * C * kR * kC seconds.
double rcTimeConstant(double r, double c, double kR, double kC);
// The response of variant at f hertz with R ohms and C farads; |XC| in ohms.
PointResponse rcPointResponse(double f, double r, double c, int variant, bool degrees);

// The C unit radios "pF" "nF" "uF": factors 1000^(index - 4).
const UnitScale& capacitanceScale();
// The same radios as the field catalogue's units.
const std::vector<DisplayUnit>& capacitanceUnits();

const RcRlCircuit& rcCircuit();

class RcModel : public RcRlModel {
public:
    explicit RcModel(PageHost& host);
};

}  // namespace qv::rcrl

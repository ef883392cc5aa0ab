#pragma once
// The "RL цепи" tab: integrating and differentiating RL networks. From two of
// R, L and the cut-off frequency F = R/(2 pi L) it computes the third and
// shows the time constant L/R; at one frequency it gives |U1|, its phase and
// |XL|; over a range it draws the response or writes exactly N rows to a
// sweep file. The inductor current-rise calculator lives on the same tab
// (rise_model.h).

#include <optional>

#include "core/page_host.h"
#include "rcrl/rcrl_common.h"

namespace qv::rcrl {

namespace rl_ids {
inline constexpr int kDialog = 196;
inline constexpr int kIntegrating = 1140;
inline constexpr int kDifferentiating = 1175;
inline constexpr int kPictureIntegrating = 1174;
inline constexpr int kPictureDifferentiating = 1173;
inline constexpr int kR = 1178;
inline constexpr int kL = 1179;
inline constexpr int kF = 1180;
inline constexpr int kFLabel = 1160;
inline constexpr int kUnknownR = 1154;
inline constexpr int kUnknownL = 1155;
inline constexpr int kUnknownF = 1156;
inline constexpr int kCalculate = 1181;
inline constexpr int kFormulas = 1182;
inline constexpr int kFormulasDialog = 197;  // "Формулы расчета индуктивностей"
inline constexpr int kTimeConstant = 1431;
inline constexpr int kROhm = 1184, kRKiloOhm = 1185, kRMegaOhm = 1186;
inline constexpr int kLMicro = 1187, kLMilli = 1188, kLHenry = 1183;
inline constexpr int kFHertz = 1189, kFKiloHertz = 1190, kFMegaHertz = 1191;
inline constexpr int kRadians = 1192, kDegrees = 1193;
inline constexpr int kPointFrequency = 1137;
inline constexpr int kPointMagnitude = 1125;
inline constexpr int kPointPhase = 1141;
inline constexpr int kPointReactance = 1142;
inline constexpr int kPointCalculate = 1131;
inline constexpr int kStart = 1144;
inline constexpr int kEnd = 1145;
inline constexpr int kPoints = 1146;
inline constexpr int kLinear = 1194;
inline constexpr int kLogarithmic = 1195;
inline constexpr int kCreateFile = 1147;
inline constexpr int kShowGraph = 1148;
inline constexpr int kBitmapIntegrating = 199;
inline constexpr int kBitmapDifferentiating = 198;
}  // namespace rl_ids

enum class RlVariant { Integrating = 0, Differentiating = 1 };

// The unknown of F = R/(2 pi L) in its display unit; nothing when a value it
// needs is not above 0.
std::optional<double> rlCharacteristic(Unknown unknown, const CharacteristicInputs& in);
// L * kL / (R * kR) seconds.
double rlTimeConstant(double r, double l, double kR, double kL);
// The response of variant at f hertz with R ohms and L henries; |XL| in ohms.
PointResponse rlPointResponse(double f, double r, double l, int variant, bool degrees);

// The L unit radios "uG" "mG" "G": factors 1000^(index - 2).
const UnitScale& inductanceScale();
// The same radios as the field catalogue's units.
const std::vector<DisplayUnit>& inductanceUnits();

const RcRlCircuit& rlCircuit();

class RlModel : public RcRlModel {
public:
    explicit RlModel(PageHost& host);
};

}  // namespace qv::rcrl

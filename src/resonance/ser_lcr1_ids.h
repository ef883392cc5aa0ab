#pragma once
// Control ids, resource numbers and messages of the "SerLCR1" tab.

namespace qv::resonance {

namespace ser_lcr1_ids {
inline constexpr int kDialog = 224;
inline constexpr int kCircuitPicture = 225;

// Inputs, each with its unit selector.
inline constexpr int kL = 1520;
inline constexpr int kR1 = 1522;
inline constexpr int kR2 = 1524;
inline constexpr int kR3 = 1526;
inline constexpr int kC = 1528;
inline constexpr int kTestFreq = 1530;
inline constexpr int kUnitL = 1537;
inline constexpr int kUnitR1 = 1538;
inline constexpr int kUnitC = 1539;
inline constexpr int kUnitF = 1540;  // the test, start and end frequencies and F0
inline constexpr int kUnitR2 = 1541;
inline constexpr int kUnitR3 = 1542;

// Results (read-only).
inline constexpr int kModU1U0 = 1533;
inline constexpr int kF0 = 1534;
inline constexpr int kModZ0 = 1535;
inline constexpr int kModU2U0 = 1536;
inline constexpr int kPhaseU1 = 1544;
inline constexpr int kCurrentMod = 1545;
inline constexpr int kCurrentPhase = 1550;

// The sweep of the graph.
inline constexpr int kStart = 1144;
inline constexpr int kEnd = 1145;
inline constexpr int kPoints = 1546;
inline constexpr int kLogScale = 1547;
inline constexpr int kPhGrad = 1548;
inline constexpr int kGraphType = 1549;

// Commands.
inline constexpr int kCalc = 1532;
inline constexpr int kGraph = 1543;
}  // namespace ser_lcr1_ids

namespace ser_lcr1_messages {
inline const char* const kErrorCount = "Error count";
}  // namespace ser_lcr1_messages

}  // namespace qv::resonance

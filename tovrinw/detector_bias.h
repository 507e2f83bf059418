// The nine bias voltages of the beam monitor's detectors for the current
// beam, estimated from the station's log of bias settings,
// "DetectorBiasLog.dat": each record holds a beam number, an energy, nine
// voltages at that energy, nine at a second energy, and that second energy
// (21 integers), and the rest of its last line is skipped. Between and
// beyond the two energies the voltage follows a straight line in log(E),
// log(V).
#ifndef TOVRIN_TOVRINW_DETECTOR_BIAS_H_
#define TOVRIN_TOVRINW_DETECTOR_BIAS_H_

#include <array>
#include <istream>
#include <string>

constexpr const char* kDetectorBiasLogFile = "DetectorBiasLog.dat";
// The nine voltages in index order, one tab between them, and a line end.
constexpr const char* kCurrentBiasFile = "CurrentBiasX9.dat";

using BiasVoltages = std::array<int, 9>;

// The two settings of the beam's last record, or zeros without one.
struct BiasSelection {
  int BiasEnergy1 = 0;  // MeV
  int BiasEnergy2 = 0;  // MeV
  BiasVoltages BiasSet1{};
  BiasVoltages BiasSet2{};
};

// Reads the records to the end of the log, or to the first token that is
// not an integer (the records before it count); the last record of the
// beam wins.
BiasSelection SelectBiasSettings(std::istream& log, int beamNumber);

// The voltages for a beam of total energy e (MeV) behind the degrader: a
// whole set when e lies within 1 MeV of its energy (the first set tried
// first), otherwise the line through both sets for detectors 0 to 4, capped
// to 0..750; detectors 5 to 8 then keep their values in previous.
BiasVoltages EstimateBias(double e, const BiasSelection& selection, BiasVoltages previous);

// The three rows of the "Bias (V):" block, "%7d%7d%7d" each: indices 0 5 1,
// 6 4 7 and 2 8 3, so the corners of the block are the corner detectors.
std::array<std::string, 3> FormatBiasRows(const BiasVoltages& bias);

std::string CurrentBiasFileContent(const BiasVoltages& bias);

#endif  // TOVRIN_TOVRINW_DETECTOR_BIAS_H_

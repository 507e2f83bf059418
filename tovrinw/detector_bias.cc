/*
 * Estimates detector bias voltages for the committed beam and keeps them in the dialog's
 * DetectorBias. EstimateDetectorBias reads the committed beam result, picks that beam's last
 * record from the detector bias log and passes the energy after the degrader to EstimateBias.
 * EstimateBias returns a recorded set or interpolates the first five voltages. WriteCurrentBias
 * saves DetectorBias as one tab-separated line, OnBnClickedUpdate reads it back, and both then
 * show it as three rows through ShowBiasRows. A file that cannot be opened or replaced goes to
 * FailFatally.
 */
#include "tovrinw/detector_bias.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/station/beam_files.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/station_state.h"

namespace {

struct DetectorBiasRecord {
  int beamNumber = 0;
  BiasSelection settings;
};

// Fields come in the order beam, energy 1, set 1, set 2, energy 2. Any failed extraction returns
// false and ends the caller's loop.
bool ReadRecord(std::istream& in, DetectorBiasRecord& record) {
  BiasSelection& s = record.settings;
  in >> record.beamNumber >> s.BiasEnergy1;
  for (int& v : s.BiasSet1) in >> v;
  for (int& v : s.BiasSet2) in >> v;
  in >> s.BiasEnergy2;
  if (!in) return false;
  // Skipping the rest of the line keeps extra tokens from shifting the next record.
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return true;
}

// The line through (ln E1, ln S1) and (ln E2, ln S2) at ln e, with the
// station's guards for values whose logarithm does not exist.
int InterpolatedVoltage(double e, int e1, int e2, int s1, int s2) {
  // The slope stays 0 for equal or non-positive inputs, which makes the voltage constant.
  double k = 0;
  if (e1 != e2 && e1 > 0 && e2 > 0 && s1 > 0 && s2 > 0)
    k = (std::log(s2) - std::log(s1)) / (std::log(e1) - std::log(e2));
  // Example: e1=10, s1=100, e2=20, s2=200 gives k=-1 and y=ln 10. At e=15, x=ln 150, which rounds
  // to 150.
  double y = e1 > 0 && s1 > 0 ? k * std::log(e1) + std::log(s1) : 0;
  // A non-positive energy gives x=7: exp(7) rounds to 1097, which is then clamped to 750.
  double x = e > 0 ? y - k * std::log(e) : 7;
  int v = static_cast<int>(std::exp(std::min(x, 7.0)) + 0.5);
  return std::clamp(v, 0, 750);
}

}  // namespace

// The last matching record wins. With no match, or a log that stops being readable, the default
// BiasSelection is returned.
BiasSelection SelectBiasSettings(std::istream& log, int beamNumber) {
  BiasSelection selection;
  for (DetectorBiasRecord record; ReadRecord(log, record);)
    if (record.beamNumber == beamNumber) selection = record.settings;
  return selection;
}

BiasVoltages EstimateBias(double e, const BiasSelection& s, BiasVoltages previous) {
  // An energy within 1 of a recorded one returns that whole set unchanged.
  if (std::fabs(e - s.BiasEnergy1) <= 1) return s.BiasSet1;
  if (std::fabs(e - s.BiasEnergy2) <= 1) return s.BiasSet2;
  // Only indices 0 to 4 are interpolated; every later entry keeps its previous value.
  for (int i = 0; i <= 4; ++i)
    previous[i] =
        InterpolatedVoltage(e, s.BiasEnergy1, s.BiasEnergy2, s.BiasSet1[i], s.BiasSet2[i]);
  return previous;
}

std::array<std::string, 3> FormatBiasRows(const BiasVoltages& b) {
  // Rows place indices 0,5,1 / 6,4,7 / 2,8,3, each in a 7-character field.
  return {StringPrintf("%7d%7d%7d", b[0], b[5], b[1]), StringPrintf("%7d%7d%7d", b[6], b[4], b[7]),
          StringPrintf("%7d%7d%7d", b[2], b[8], b[3])};
}

std::string CurrentBiasFileContent(const BiasVoltages& bias) {
  std::string content;
  // Example: {1,2,3} becomes "1\t2\t3\n", with no tab before the first value.
  for (size_t i = 0; i < bias.size(); ++i) content += (i ? "\t" : "") + std::to_string(bias[i]);
  return content + "\n";
}

void CTovrinWDlg::EstimateDetectorBias() {
  BeamAtTargetResult beam;
  ReadBeamAtTargetResultOrExit(this, BeamFileCopy::kCommitted, beam);
  std::ifstream log = OpenInputFile(kDetectorBiasLogFile);
  if (!log) FailFatally(this, OpeningErrorText(kDetectorBiasLogFile));
  DetectorBias = EstimateBias(beam.energyAfterDegrader, SelectBiasSettings(log, beam.beamNumber),
                              DetectorBias);
}

void CTovrinWDlg::WriteCurrentBias() {
  if (!ReplaceFileContent(kCurrentBiasFile, CurrentBiasFileContent(DetectorBias)))
    FailFatally(this, OpeningErrorText(kCurrentBiasFile));
  ShowBiasRows();
}

void CTovrinWDlg::OnBnClickedUpdate() {
  std::ifstream in = OpenInputFile(kCurrentBiasFile);
  if (!in) {
    // A failed read is recorded in the log before the fatal box; the other two failures are not.
    AppendLogLine(this,
                  std::string("Error opening file ") + kCurrentBiasFile + " - program terminated.");
    FailFatally(this, OpeningErrorText(kCurrentBiasFile));
  }
  for (int& v : DetectorBias) ReadValue(in, v);
  ShowBiasRows();
}

void CTovrinWDlg::ShowBiasRows() {
  std::array<std::string, 3> rows = FormatBiasRows(DetectorBias);
  for (int row = 0; row < 3; ++row) ShowText(kBiasRowIds[row], m_strBiasRow[row], rows[row]);
}

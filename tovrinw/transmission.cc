/*
 * Reads, steps, writes and reports the simulated beam's transmission factor, which is held in the
 * global Transmission. A flux button re-reads the file into Transmission, applies a pure step to a
 * copy, stores the result, appends a log line and then shows a box. The show button only re-reads
 * and reports. A failed read or write ends the program through FailFatally.
 */
#include "tovrinw/transmission.h"

#include <algorithm>
#include <climits>
#include <fstream>

#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/main_dialog.h"

namespace {

// The exponent of a file written outside TovrinW may stand at the edge of
// an int; a step beyond it stays there.
int StepExponent(int exponent, int step) {
  // Widened to long long so that INT_MAX + 1 cannot overflow; the clamp then keeps INT_MIN - 1 at
  // INT_MIN.
  long long stepped = static_cast<long long>(exponent) + step;
  return static_cast<int>(std::clamp<long long>(stepped, INT_MIN, INT_MAX));
}

}  // namespace

void ReadDemoTransmissionFactor(platform::Dialog* owner) {
  std::ifstream in = OpenInputFile(kTransmissionFactorFile);
  if (!in) FailFatally(owner, OpeningErrorText(kTransmissionFactorFile));
  ReadValue(in, Transmission.TransmissionMantissa);
  ReadValue(in, Transmission.TransmissionExponent);
}

void WriteDemoTransmissionFactor(platform::Dialog* owner) {
  std::string content = std::to_string(Transmission.TransmissionMantissa) + "\t" +
                        std::to_string(Transmission.TransmissionExponent) + "\n";
  if (!ReplaceFileContent(kTransmissionFactorFile, content))
    FailFatally(owner, OpeningErrorText(kTransmissionFactorFile));
}

TransmissionFactor IncreasedTransmission(TransmissionFactor factor) {
  int& m = factor.TransmissionMantissa;
  int& e = factor.TransmissionExponent;
  if (m == 3) {
    m = 1;
    e = StepExponent(e, 1);
  } else {
    m = 3;
  }
  // Caps the series at 1E0. From 1E0 the else branch gives 3E0, which is pulled back to 1E0. From
  // 3E2 the step gives 1E3, which also resets to 1E0.
  if (e >= 0) {
    m = 1;
    e = 0;
  }
  return factor;
}

TransmissionFactor DecreasedTransmission(TransmissionFactor factor) {
  int& m = factor.TransmissionMantissa;
  int& e = factor.TransmissionExponent;
  // Only the step from 1 to 3 lowers the exponent: 1E-1 becomes 3E-2, and 3E-2 becomes 1E-2.
  if (m == 3) {
    m = 1;
  } else {
    m = 3;
    e = StepExponent(e, -1);
  }
  return factor;
}

std::string FormatTransmission(const TransmissionFactor& factor) {
  return StringPrintf("%dE%d.", factor.TransmissionMantissa, factor.TransmissionExponent);
}

void CTovrinWDlg::ReportTransmissionFactor() {
  ShowMessage(this, "Current beam transmission factor is " + FormatTransmission(Transmission),
              platform::Buttons::Ok, platform::Icon::Information);
}

void CTovrinWDlg::StepTransmission(TransmissionFactor (*step)(TransmissionFactor),
                                   const char* logText) {
  ReadDemoTransmissionFactor(this);
  // The step starts from the value just read, so an edit made to the file outside the program is
  // what gets stepped.
  Transmission = step(Transmission);
  // Stored before the log line, so a log failure keeps the new factor.
  WriteDemoTransmissionFactor(this);
  AppendLogLine(this, logText + FormatTransmission(Transmission));
  ReportTransmissionFactor();
}

void CTovrinWDlg::OnBnClickedIncreaseFlux() {
  StepTransmission(IncreasedTransmission, "Beam transmission factor increased to ");
}

void CTovrinWDlg::OnBnClickedDecreaseFlux() {
  StepTransmission(DecreasedTransmission, "Beam transmission factor reduced to ");
}

void CTovrinWDlg::OnBnClickedShowTransmissionFactor() {
  ReadDemoTransmissionFactor(this);
  ReportTransmissionFactor();
}

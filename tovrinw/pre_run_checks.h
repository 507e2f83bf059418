// The twelve tolerance checks of the Run command, in their order. Each is
// judged on the values as they stand when its turn comes (the timer goes
// on ticking while an earlier question is open), and each warning that
// holds is a question the operator acknowledges or uses to abort the run.
#ifndef TOVRIN_TOVRINW_PRE_RUN_CHECKS_H_
#define TOVRIN_TOVRINW_PRE_RUN_CHECKS_H_

#include <optional>
#include <string>

#include "common/station/station_options.h"
#include "platform/message_box.h"

constexpr int kPreRunCheckCount = 12;

// What the checks look at.
struct PreRunValues {
  int uniformity = 0;
  int centralShift = 0;
  double axialGain = 0;
  double calibrationFactor = 0;  // K, ten times the shown factor
  double displayedFlux = 0;
  int damagingRateCount = 0;  // the second protection counter
  bool shieldInAtK150 = false;
  bool inVacuumChamber = false;
  double s = 0;  // axis positions
  double u = 0;
  double v = 0;
};

struct PreRunWarning {
  std::string question;
  platform::Icon icon = platform::Icon::Exclamation;
  std::string abortLog;
  std::string acknowledgeLog;
};

// Check number (1 to 12) against the options as the Run command re-read
// them (axial-gain bounds derived); lowFluxAcknowledged tells whether check
// 6 was asked and acknowledged in the same command. No value when the
// check's condition does not hold or the check is skipped.
std::optional<PreRunWarning> PreRunCheck(int number, const PreRunValues& values,
                                         const StationOptions& options, bool lowFluxAcknowledged);

#endif  // TOVRIN_TOVRINW_PRE_RUN_CHECKS_H_

/*
 * Builds the texts shown when a run stops: four user-log lines with three-digit mantissas, and a
 * Yes/No question that repeats the same figures with two digits, gives live time in whole seconds
 * and adds the event count only with a non-zero events preset.
 */
#include "tovrinw/run_suspension.h"

#include "common/text_io.h"
#include "tovrinw/whole_number.h"

std::vector<std::string> RunStopLogLines(const RunAccumulators& sums, double dose) {
  return {StringPrintf("Effective fluence = %.3E ions/cm\xB2", sums.EffectiveFluence),
          StringPrintf("Dose = %.3E rad", dose),
          StringPrintf("Elapsed live time = %.3E second(s)", sums.LiveTime),
          StringPrintf("Measured peak flux value = %.2E ions/cm\xB2/s", sums.PeakFlux)};
}

std::string SuspensionQuestion(const RunAccumulators& sums, double dose, int eventsPreset) {
  std::string text = "The run is suspended.\n\n";
  text += StringPrintf("Effective fluence = %.2E ions/cm\xB2\nDose = %.2E rad\n",
                       sums.EffectiveFluence, dose);
  // The question rounds live time to a whole number, so 9.5 s reads as 10 while the log line keeps
  // 9.500E+00.
  text += StringPrintf(
      "Elapsed live time = %d second(s)\nMeasured peak flux value = %.2E "
      "ions/cm\xB2/s\n",
      RoundedToInt(sums.LiveTime), sums.PeakFlux);
  if (eventsPreset != 0) text += StringPrintf("Event count = %d\n", RoundedToInt(sums.EventSum));
  return text + "\nClick Yes to stop the run or No to ignore the presets and continue running.";
}

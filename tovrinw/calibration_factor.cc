/*
 * Reads, decodes, formats and rewrites the stored calibration factor, whose sign carries the lock;
 * a failed write shows an error and returns false instead of ending the program.
 */
#include "tovrinw/calibration_factor.h"

#include <cmath>

#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/text_io.h"

bool ReadCalibrationFactorFile(double& stored) {
  return ReadFirstValue(kCalibrationFactorFile, stored);
}

// A stored -2.5 decodes as 2.5, locked; -0 is not below 0, so it decodes unlocked.
StoredCalibration DecodeStoredCalibration(double stored) { return {std::fabs(stored), stored < 0}; }

std::string CalibrationFactorFileContent(double factor, bool locked) {
  return FormatDefault(locked ? -factor : factor);
}

bool WriteCalibrationFactorFile(platform::Dialog* owner, double factor, bool locked) {
  if (ReplaceFileContent(kCalibrationFactorFile, CalibrationFactorFileContent(factor, locked)))
    return true;
  ShowError(owner, OpeningErrorText("calibrationfactor.dat", kRestartEndingNoStop));
  return false;
}

std::string FormatShownCalibrationFactor(double factor) {
  return StringPrintf("%.2E", factor / 10);
}

// "CalibrationFactor.dat", which carries the calibration factor K and its
// lock from one start of TovrinW to the next: one number in the default
// stream format ("%g"), without a line end, negative while the factor is
// locked. K is held at ten times the value the dialog shows.
#ifndef TOVRIN_TOVRINW_CALIBRATION_FACTOR_H_
#define TOVRIN_TOVRINW_CALIBRATION_FACTOR_H_

#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kCalibrationFactorFile = "CalibrationFactor.dat";

// Reads the file's first number into stored (which keeps its value when
// the file holds none). False when the file cannot be opened.
bool ReadCalibrationFactorFile(double& stored);

// The factor and lock a stored number stands for: negative means locked,
// and the factor is its magnitude ("-0" is 0, unlocked).
struct StoredCalibration {
  double factor = 0;
  bool locked = false;
};
StoredCalibration DecodeStoredCalibration(double stored);

// What the file holds for the factor K: K, negated while locked; a locked
// 0 is "-0", which reads back as unlocked.
std::string CalibrationFactorFileContent(double factor, bool locked);

// Replaces the file's content. When it cannot be written, shows "Error
// opening file calibrationfactor.dat - please fix the problem and restart
// the program" and returns false; the program goes on with the factor
// unsaved.
bool WriteCalibrationFactorFile(platform::Dialog* owner, double factor, bool locked);

// K as the dialog shows it: "%.2E" of K / 10.
std::string FormatShownCalibrationFactor(double factor);

#endif  // TOVRIN_TOVRINW_CALIBRATION_FACTOR_H_

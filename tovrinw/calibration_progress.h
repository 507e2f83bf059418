// One tick of a calibration measurement: the counts, rates and times add
// up, the refresh sums follow them, and the measurement's uniformity,
// central flux, central shift, axial gain and expected error are derived
// from the sums; the measurement is accurate enough once the expected
// error is down to 1 % after at least 10 s of live time.
#ifndef TOVRIN_TOVRINW_CALIBRATION_PROGRESS_H_
#define TOVRIN_TOVRINW_CALIBRATION_PROGRESS_H_

#include <optional>
#include <string>

#include "tovrinw/station_state.h"

// trunc(100 sqrt(1/S4 + 1/Sc) + 1) in percent; no value while either sum
// is 0, since no error can be estimated from no counts.
std::optional<int> ExpectedCalibrationError(double cornerSum, double centralSum);

// Adds the tick to the measurement's sums (and replaces the refresh sums
// with them), derives the measurement's values, and returns true when it
// has reached its accuracy.
bool AdvanceCalibration(const ScalerCounts& counts, double calibrationFactor,
                        double backgroundFluxLevel, MonitorValues& monitor, RunAccumulators& sums,
                        CalibrationMeasurement& calibration);

// The status line while calibrating. Without an expected error yet it
// shows 100 %, since nothing is known.
std::string CalibrationStatusText(const RunAccumulators& sums,
                                  const CalibrationMeasurement& calibration);

#endif  // TOVRIN_TOVRINW_CALIBRATION_PROGRESS_H_

/*
 * Adds each calibration tick's scaler counts, times and rates to the run sums and derives the
 * measurement's uniformity, central flux, shift, axial gain and expected error from the running
 * totals. AdvanceCalibration reads the tick's monitor flux and rates, so the monitoring for that
 * tick has to run before it; CalibrationStatusText then formats the live time and error it left
 * behind.
 */
#include "tovrinw/calibration_progress.h"

#include <cmath>

#include "common/text_io.h"
#include "tovrinw/beam_monitoring.h"
#include "tovrinw/run_accumulation.h"
#include "tovrinw/whole_number.h"

std::optional<int> ExpectedCalibrationError(double cornerSum, double centralSum) {
  if (cornerSum == 0 || centralSum == 0) return std::nullopt;
  // Example: 40000 corner and 40000 central counts give 100 x sqrt(0.00005) + 1, about 1.71, which
  // truncates to 1 %.
  return static_cast<int>(100 * std::sqrt(1 / cornerSum + 1 / centralSum) + 1);
}

bool AdvanceCalibration(const ScalerCounts& counts, double calibrationFactor,
                        double backgroundFluxLevel, MonitorValues& monitor, RunAccumulators& sums,
                        CalibrationMeasurement& calibration) {
  const int channels[5] = {counts.TLC, counts.TRC, counts.BLC, counts.BRC, counts.CSC};
  calibration.CalibrationClock += counts.CLKC;
  for (int c = 0; c < 5; ++c) sums.CountSums[c] += channels[c];
  double cornerSum = sums.CountSums[kTopLeft] + sums.CountSums[kTopRight] +
                     sums.CountSums[kBottomLeft] + sums.CountSums[kBottomRight];
  double centralSum = sums.CountSums[kCentre];
  // The refresh sums are overwritten rather than added to, so they always mirror the measurement's
  // cumulative totals.
  monitor.RefreshCornerSum = cornerSum;
  monitor.RefreshCentralSum = centralSum;

  AddTickTime(sums, counts.CLKC,
              BeamOnInTick(calibrationFactor, monitor.RawFlux, backgroundFluxLevel));
  AddCappedRates(sums, monitor.Rate, 5);

  const auto& n = sums.CountSums;
  calibration.OverallUniformity =
      ComputeUniformity(n[kTopLeft], n[kTopRight], n[kBottomLeft], n[kBottomRight]);
  calibration.CentralFlux =
      calibration.CalibrationClock == 0 ? 0 : centralSum * 600 / calibration.CalibrationClock;
  calibration.OverallCentralShift = CentralShiftPercent(
      ComputeShiftComponents(n[kTopLeft], n[kTopRight], n[kBottomLeft], n[kBottomRight]));
  // Compares the central sum with the mean corner sum; with no corner counts it falls back to 1.0.
  calibration.CalibrationAxialGain = cornerSum == 0 ? 1.0 : 4 * centralSum / cornerSum;
  calibration.ExpectedError = ExpectedCalibrationError(cornerSum, centralSum);
  // Ending needs both an estimate of at most 1 % and live time that rounds to at least 10 s; with
  // no estimate it never ends.
  return calibration.ExpectedError && *calibration.ExpectedError <= 1 &&
         RoundedToInt(sums.LiveTime) >= 10;
}

std::string CalibrationStatusText(const RunAccumulators& sums,
                                  const CalibrationMeasurement& calibration) {
  return StringPrintf("Calibrating: time = %d s,  expected error = %d %%.",
                      RoundedToInt(sums.LiveTime), calibration.ExpectedError.value_or(100));
}

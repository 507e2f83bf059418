/*
 * Turns a tick's beam values into display texts, each with a mark for being out of tolerance.
 * ComposeMonitorDisplay chooses its source by the calibration flag, taking the rate sums and the
 * calibration measurement's values during a calibration and the live rates and monitor values
 * otherwise. It hands each value to a small formatter that prints it and compares it with the
 * station's levels. Outside a calibration the axial gain is filled only while protection is armed.
 */
#include "tovrinw/monitor_display.h"

#include "common/text_io.h"
#include "tovrinw/calibration_factor.h"
#include "tovrinw/whole_number.h"

namespace {

DisplayedValue Uniformity(int v, const StationOptions& levels) {
  // Zero uniformity is never marked; with level 70, 69 is marked and 70 is not.
  return {StringPrintf("%d", v), v < levels.LowUniformityLevel && v != 0};
}

DisplayedValue Flux(double v, const StationOptions& levels) {
  // Within means above the background and at most the high level; with background 100, 100 is
  // marked and 101 is not, and zero is never marked.
  bool within = v == 0 || (levels.BackgroundFluxLevel < v && v <= levels.HighFluxLevel);
  return {StringPrintf("%.2E", v), !within};
}

DisplayedValue CentralShift(int v, const StationOptions& levels) {
  return {StringPrintf("%d", v), v > levels.HighCentralShiftLevel};
}

DisplayedValue AxialGain(double g, const StationOptions& levels) {
  // Both gain bounds are inclusive here: with bounds 0.5 to 2.0, exactly 0.5 and 2.0 pass.
  bool within = levels.AxialGainLow <= g && g <= levels.AxialGainHigh;
  return {StringPrintf("%.2E", g), !within};
}

DisplayedValue CalibrationFactor(double k, bool calibrating, const StationOptions& levels) {
  // During a calibration the factor goes in parentheses and is never marked.
  if (calibrating) return {"(" + FormatShownCalibrationFactor(k) + ")", false};
  // The factor's bounds are ten times the gain bounds: gains 0.5 to 2.0 give 5 to 20, so 4.9 is
  // marked and 0 is not.
  bool within = k == 0 || (10 * levels.AxialGainLow <= k && k <= 10 * levels.AxialGainHigh);
  return {FormatShownCalibrationFactor(k), !within};
}

}  // namespace

MonitorDisplay ComposeMonitorDisplay(const MonitorValues& monitor,
                                     const CalibrationMeasurement& calibration,
                                     const RunAccumulators& sums, const MeasurementFlags& flags,
                                     double calibrationFactor, const StationOptions& levels) {
  bool calibrating = flags.CalibrationInProgress != 0;
  MonitorDisplay display;
  for (int c = 0; c < 5; ++c)
    display.channels[c] =
        StringPrintf("%d", RoundedToInt(calibrating ? sums.RateSums[c] : monitor.Rate[c]));
  if (calibrating) {
    display.uniformity = Uniformity(calibration.OverallUniformity, levels);
    display.flux = Flux(calibration.CentralFlux, levels);
    display.centralShift = CentralShift(calibration.OverallCentralShift, levels);
    display.axialGain = AxialGain(calibration.CalibrationAxialGain, levels);
  } else {
    display.uniformity = Uniformity(monitor.Uniformity, levels);
    display.flux = Flux(monitor.DisplayedFlux, levels);
    display.centralShift = CentralShift(monitor.CentralShift, levels);
    // Without armed protection, axialGain stays empty and its edit is not touched.
    if (flags.ProtectionArmed) display.axialGain = AxialGain(monitor.AxialGain, levels);
  }
  display.calibrationFactor = CalibrationFactor(calibrationFactor, calibrating, levels);
  return display;
}

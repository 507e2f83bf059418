// What every tick derives from its scaler counts, whatever the station mode
// and whether or not a measurement runs: counting rates, flux, uniformity,
// central shift and axial gain, the two detector protection counters, and
// the automatic refresh of the calibration factor while the station idles.
#ifndef TOVRIN_TOVRINW_BEAM_MONITORING_H_
#define TOVRIN_TOVRINW_BEAM_MONITORING_H_

#include <string>

#include "tovrinw/station_state.h"

// Counting rate (ions/s) above which the second protection counter counts,
// whatever the station's detector saving rate.
constexpr double kDamagingRate = 3.0e6;

// How even the four corner counts are, in whole percent: 100 for four
// equal values, 0 when their mean is 0.
int ComputeUniformity(double a, double b, double c, double d);

// How far the beam's centre lies off the middle of the four corners, as
// the two components of the count imbalance (0 and 0 for no counts).
struct ShiftComponents {
  double x = 0;
  double y = 0;
};
ShiftComponents ComputeShiftComponents(double topLeft, double topRight, double bottomLeft,
                                       double bottomRight);
// The shift in whole percent: 100 when one corner has all the counts.
int CentralShiftPercent(const ShiftComponents& shift);

// One tick of a protection counter: up by one while its rate is above the
// threshold, down by one otherwise, within 0..kHiRateLimit.
int StepHiRateCounter(int counter, bool above);

// The rates, peak rate, protection counters, corner sum, uniformity, raw
// flux, central shift and axial gain of the tick; counts ArmedTicks while
// the protection is armed.
void DeriveMonitorValues(const ScalerCounts& counts, double detectorSavingRate,
                         bool protectionArmed, MonitorValues& monitor);

// "Hi-rate cnt =  %4d" with the larger counter, empty while both are 0.
std::string HiRateText(const MonitorValues& monitor);

// One tick of the automatic calibration refresh, which counts only while
// the protection is armed, the factor unlocked and the beam strong enough.
struct RefreshStep {
  bool counted = false;    // the tick's counts were added
  int remaining = 0;       // counts still needed, as the countdown shows
  bool refreshed = false;  // the factor was replaced; the sums start again
};
RefreshStep StepCalibrationRefresh(const ScalerCounts& counts, bool protectionArmed,
                                   bool calibrationLocked, MonitorValues& monitor,
                                   double& calibrationFactor);

// "Refresh in %4d cnts".
std::string RefreshCountdownText(int remaining);

#endif  // TOVRIN_TOVRINW_BEAM_MONITORING_H_

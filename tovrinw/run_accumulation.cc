/*
 * Adds one timer tick to a run's sums and reports what changed. AdvanceRun turns the monitor's
 * corner sum into flux and fluence, uses BeamOnInTick and AddTickTime to split time into live and
 * dead, and caps the rate sums through AddCappedRates. It also flips the caller's beam-on flag.
 * ReachedPreset then checks the projected values that AdvanceRun leaves.
 */
#include "tovrinw/run_accumulation.h"

#include <algorithm>
#include <cmath>

#include "common/beam/degrader.h"
#include "common/text_io.h"
#include "tovrinw/whole_number.h"

bool BeamOnInTick(double k, double rawFlux, double backgroundFluxLevel) {
  return std::fabs(k) * rawFlux > backgroundFluxLevel;
}

void AddTickTime(RunAccumulators& sums, int clkc, bool beamOn) {
  // 60 clock counts make one second. Dead time is recomputed from the two totals, not summed.
  double dt = clkc / 60.0;
  sums.TotalTime += dt;
  if (beamOn) sums.LiveTime += dt;
  sums.DeadTime = sums.TotalTime - sums.LiveTime;
}

void AddCappedRates(RunAccumulators& sums, const std::array<double, 5>& rates, int channels) {
  std::array<double, 5>& r = sums.RateSums;
  // Only the corner sums are checked, with a floor of 0. Once any corner reaches the limit, no
  // channel grows, including the centre.
  double largestCorner =
      std::max({0.0, r[kTopLeft], r[kTopRight], r[kBottomLeft], r[kBottomRight]});
  if (largestCorner < kRateSumLimit)
    for (int c = 0; c < channels; ++c) r[c] += rates[c];
}

RunTick AdvanceRun(const ScalerCounts& counts, const MonitorValues& monitor, double k,
                   double tiltDegrees, double backgroundFluxLevel, RunAccumulators& sums,
                   int& beamOnFlag) {
  RunTick tick;
  tick.hasBeam = monitor.RawFlux != 0;
  // A tick with zero raw flux zeroes RunClock, so the guard below leaves its flux at 0.
  sums.RunClock = tick.hasBeam ? counts.CLKC : 0;
  double corners = static_cast<double>(monitor.CornerSum);
  // With k 10, corner sum 400 and CLKC 60: 10 x 400 x 0.25 / 60 x 60 = 1000.
  if (sums.RunClock != 0) tick.flux = std::fabs(k) * corners * 0.25 / sums.RunClock * 60;

  double increment = corners * k * 0.25;
  sums.RawFluence += increment;
  // A 60 degree tilt halves the effective increment; the raw fluence keeps the full increment.
  double effectiveIncrement = std::fabs(CosDegrees(tiltDegrees)) * increment;
  sums.EffectiveFluence += effectiveIncrement;

  bool beamOn = BeamOnInTick(k, monitor.RawFlux, backgroundFluxLevel);
  AddTickTime(sums, counts.CLKC, beamOn);
  // The projections add half a tick (CLKC / 120 s), so a preset stops the tick whose end is
  // nearest. After one 60-count tick, 1 + 0.5 = 1.5.
  if (beamOn) sums.ProjectedLiveTime = sums.LiveTime + counts.CLKC / 120.0;

  sums.PeakFlux = std::max(sums.PeakFlux, tick.flux);
  sums.ProjectedRawFluence = sums.RawFluence + tick.flux * counts.CLKC / 120.0;
  sums.ProjectedEffectiveFluence = sums.EffectiveFluence + 0.5 * effectiveIncrement;
  sums.RunTicks += 1;
  sums.CentralShiftSums[0] += monitor.ShiftX;
  sums.CentralShiftSums[1] += monitor.ShiftY;

  const int corner[4] = {counts.TLC, counts.TRC, counts.BLC, counts.BRC};
  AddCappedRates(sums, monitor.Rate, 4);
  sums.EventSum += counts.EventCount;
  for (int c = 0; c < 4; ++c) sums.CountSums[c] += corner[c];

  // Only a change of state reports. A flag starting at 1 makes the first beamless tick report beam
  // off.
  if (beamOnFlag == 1 && !beamOn) {
    beamOnFlag = 0;
    tick.beamOff = true;
  } else if (beamOnFlag == 0 && beamOn) {
    beamOnFlag = 1;
    tick.beamOn = true;
  }
  return tick;
}

// LET 20 and fluence 1e7 give 1.602E-05 x 20 x 1e7 = 3204 rad.
double RunDose(double nominalLet, double rawFluence) { return 1.602E-05 * nominalLet * rawFluence; }

std::string BeamOffLogText(const RunAccumulators& sums) {
  return StringPrintf("Beam off: LiveTime = %.3E s, efluence = %.3E ions/cm\xB2.", sums.LiveTime,
                      sums.EffectiveFluence);
}

std::string RunStatusText(const RunSettings& run, const RunAccumulators& sums) {
  int live = RoundedToInt(sums.LiveTime);
  if (run.EventsPreset == 0)
    return StringPrintf("Run #%d: live time = %d second(s)", run.RunNumber, live);
  return StringPrintf("Run #%d: live time = %d second(s), %d event(s)", run.RunNumber, live,
                      RoundedToInt(sums.EventSum));
}

Preset ReachedPreset(const RunSettings& run, const RunAccumulators& sums) {
  // A zero preset is skipped, and events compare the rounded EventSum.
  if (run.FluencePreset != 0 && sums.ProjectedEffectiveFluence >= run.FluencePreset)
    return Preset::kFluence;
  if (run.TimePreset != 0 && sums.ProjectedLiveTime >= run.TimePreset) return Preset::kTime;
  if (run.EventsPreset != 0 && RoundedToInt(sums.EventSum) >= run.EventsPreset)
    return Preset::kEvents;
  return Preset::kNone;
}

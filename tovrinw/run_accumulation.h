// One tick of a run: beam-on and beam-off ticks told apart by the
// background flux level, live, dead and total time, the raw and the
// tilt-corrected (effective) fluence with their values half a tick ahead,
// the peak flux and the sums that the run's summary needs; and the test of
// the run's presets at the end of the tick.
#ifndef TOVRIN_TOVRINW_RUN_ACCUMULATION_H_
#define TOVRIN_TOVRINW_RUN_ACCUMULATION_H_

#include <array>
#include <string>

#include "tovrinw/station_state.h"

// What a run tick changed besides the sums.
struct RunTick {
  double flux = 0;       // F, the tick's flux; the displayed flux during a run
  bool beamOff = false;  // the beam went off in this tick
  bool beamOn = false;   // the beam came back in this tick
  bool hasBeam = false;  // the raw flux was not 0: the tick has a row
};

// Adds the tick to the run. k is the calibration factor, tilt the DUT's
// tilt angle (degrees); beamOnFlag is kept from tick to tick and from run
// to run.
RunTick AdvanceRun(const ScalerCounts& counts, const MonitorValues& monitor, double k,
                   double tiltDegrees, double backgroundFluxLevel, RunAccumulators& sums,
                   int& beamOnFlag);

// What a run tick and a calibration tick add alike. A tick is beam on when
// the flux |k| x raw flux is above the background flux level.
bool BeamOnInTick(double k, double rawFlux, double backgroundFluxLevel);
// CLKC / 60 s to the total time and, with beam on, to the live time; the
// dead time is the rest.
void AddTickTime(RunAccumulators& sums, int clkc, bool beamOn);
// The rate sums stop growing once a corner's sum reaches this.
constexpr double kRateSumLimit = 1e9;
// Adds the rates of the first channels (the four corners; the centre too
// for a calibration) to the rate sums unless a corner's sum has reached the
// limit.
void AddCappedRates(RunAccumulators& sums, const std::array<double, 5>& rates, int channels);

// Dose in rad from the nominal LET (MeV cm2/mg) and the raw fluence: the
// tilt cancels, the effective LET growing as the fluence through the tilted
// device shrinks.
double RunDose(double nominalLet, double rawFluence);

// The user-log lines of the changes between beam on and beam off.
std::string BeamOffLogText(const RunAccumulators& sums);
constexpr const char* kBeamOnLogText = "Beam on.";

// The status line while the run goes on; the events appear when an events
// preset is set.
std::string RunStatusText(const RunSettings& run, const RunAccumulators& sums);

// The first preset the projected values have reached (fluence, then time,
// then events; a preset of 0 is not set).
enum class Preset { kNone, kFluence, kTime, kEvents };
Preset ReachedPreset(const RunSettings& run, const RunAccumulators& sums);

#endif  // TOVRIN_TOVRINW_RUN_ACCUMULATION_H_

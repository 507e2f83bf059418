// The simulated scaler counts of one tick, used while the signal-processing
// hardware is emulated: each of the five detectors draws a count near the
// mean that the simulated beam transmission gives, and the shutters, the
// detector shield and a running measurement then zero what they block.
#ifndef TOVRIN_TOVRINW_SCALER_SIMULATION_H_
#define TOVRIN_TOVRINW_SCALER_SIMULATION_H_

#include <functional>
#include <string>

#include "tovrinw/station_state.h"

// The mean count of one detector in one tick at a transmission factor of 1.
constexpr double kFullBeamCountRate = 7.8e7;

constexpr const char* kScalerReadoutsFile = "CurrentScalerReadouts.dat";

// The standard normal distribution function by the rational approximation
// 26.2.17 of Abramowitz and Stegun (absolute error below 7.5e-8).
double NormalCdf(double x);

// m x 10^e x kFullBeamCountRate.
double SimulatedMeanCount(int mantissa, int exponent);

// How far from the mean a draw lands, in whole counts plus one: the
// smallest i >= 1 with i <= 3.5 sigma and NormalCdf(i / sigma) >= p, or
// the first integer above 3.5 sigma when no such i exists (1 when
// 3.5 sigma < 1). The literal search tests i = 1, 2, 3 ... in turn, up to
// 31,000 evaluations at the full beam; the fast one finds the same i by
// bisection, since NormalCdf rises with i.
long long TailStepLiteral(double sigma, double p);
long long TailStep(double sigma, double p);

using TailSearch = long long (*)(double sigma, double p);

// One detector's count from a uniform draw r in 0..32767: mean plus or
// minus the tail step less one, truncated toward zero and held inside the
// int range (a large transmission factor puts the mean far above it).
int SimulatedCount(double mean, int r, TailSearch search = TailStep);

// What blocks the simulated counts.
struct CountConditions {
  bool s1Closed = false;           // every count 0
  bool s2Closed = true;            // open: the central count 0
  bool shieldInAtK150 = false;     // corners a tenth
  bool calibrationLocked = false;  // with the shield in: the central count 0
  bool runInProgress = false;      // the central count 0
};

// Fills the five detector counts, drawing one number per channel in the
// order TLC, TRC, BLC, BRC, CSC, applies the conditions, and sets CLKC to
// 60 and EventCount to 2. SpectrumCount is left as it is.
void DrawScalerCounts(double mean, const std::function<int()>& draw,
                      const CountConditions& conditions, ScalerCounts& counts,
                      TailSearch search = TailStep);

// The eight values in the order of ScalerCounts, two blanks apart, and a
// line feed.
std::string FormatScalerReadouts(const ScalerCounts& counts);
// The same line with every value -1, as TovrinW leaves it when it ends.
std::string ClosedScalerReadouts();

// Rewrites "CurrentScalerReadouts.dat" with the line; false when it cannot
// be written (nobody is told: no program reads the file back). A line that
// did not reach the file whole (a full disk) leaves what the file held:
// the previous line, or nothing when the file was new. A link at the name
// is not written through.
bool WriteScalerReadouts(const std::string& line);

#endif  // TOVRIN_TOVRINW_SCALER_SIMULATION_H_

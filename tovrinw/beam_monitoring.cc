/*
 * Does the arithmetic on one tick's scaler counts. DeriveMonitorValues fills a MonitorValues with
 * rates, flux, uniformity, shift and gain, and steps the two protection counters.
 * StepCalibrationRefresh then uses that tick's RawFlux, Rate and CornerSum to grow the refresh
 * sums. The counters, ArmedTicks and refresh sums carry over in the same MonitorValues, so it must
 * persist between ticks, and each tick must be derived before its refresh step.
 */
#include "tovrinw/beam_monitoring.h"

#include <algorithm>
#include <cmath>

#include "common/text_io.h"

namespace {

// The refresh needs this many corner and central counts.
constexpr double kRefreshCounts = 10000;

}  // namespace

int ComputeUniformity(double a, double b, double c, double d) {
  double mean = a / 4 + b / 4 + c / 4 + d / 4;
  if (mean == 0) return 0;
  // Spread is the sample standard deviation; for 110, 90, 100, 100 the mean is 100 and the spread
  // is sqrt(200/3) = 8.16, giving 10000/108.16 = 92.45, rounded to 92.
  double spread = std::sqrt(((a - mean) * (a - mean) + (b - mean) * (b - mean) +
                             (c - mean) * (c - mean) + (d - mean) * (d - mean)) /
                            3);
  if (spread + mean == 0) return 100;
  return static_cast<int>(mean * 100 / (mean + spread) + 0.5);
}

ShiftComponents ComputeShiftComponents(double topLeft, double topRight, double bottomLeft,
                                       double bottomRight) {
  double sum = topLeft + topRight + bottomLeft + bottomRight;
  if (sum == 0) return {};
  // x is right minus left and y is top minus bottom, each over the total; 100, 0, 0, 0 gives -1
  // and 1.
  return {(topRight + bottomRight - topLeft - bottomLeft) / sum,
          (topLeft + topRight - bottomLeft - bottomRight) / sum};
}

int CentralShiftPercent(const ShiftComponents& shift) {
  double squares = shift.x * shift.x + shift.y * shift.y;
  // Dividing by sqrt 2 scales the largest magnitude, |x| = |y| = 1, to 100; x 1 with y 0 gives
  // 70.7, rounded to 71.
  double r = squares == 0 ? 0 : std::sqrt(squares) / std::sqrt(2.0);
  return static_cast<int>(100 * r + 0.5);
}

int StepHiRateCounter(int counter, bool above) {
  return above ? std::min(counter + 1, kHiRateLimit) : std::max(counter - 1, 0);
}

void DeriveMonitorValues(const ScalerCounts& counts, double detectorSavingRate,
                         bool protectionArmed, MonitorValues& m) {
  const int channels[5] = {counts.TLC, counts.TRC, counts.BLC, counts.BRC, counts.CSC};
  m.PeakRate = 0;
  for (int c = 0; c < 5; ++c) {
    // CLKC counts 60 per second, so count*60/CLKC is a rate per second; a zero clock gives zero
    // rates.
    m.Rate[c] = counts.CLKC == 0 ? 0 : channels[c] * 60.0 / counts.CLKC;
    m.PeakRate = std::max(m.PeakRate, m.Rate[c]);
  }
  m.HiRateCounts[0] = StepHiRateCounter(m.HiRateCounts[0], m.PeakRate > detectorSavingRate);
  m.HiRateCounts[1] = StepHiRateCounter(m.HiRateCounts[1], m.PeakRate > kDamagingRate);

  // Widened before adding, so four counts near INT_MAX cannot overflow int.
  m.CornerSum = static_cast<long long>(counts.TLC) + counts.TRC + counts.BLC + counts.BRC;
  m.Uniformity = ComputeUniformity(counts.TLC, counts.TRC, counts.BLC, counts.BRC);
  m.RawFlux = counts.CLKC == 0 ? 0 : m.CornerSum * 60 * 0.25 / counts.CLKC;

  ShiftComponents shift = ComputeShiftComponents(counts.TLC, counts.TRC, counts.BLC, counts.BRC);
  m.ShiftX = shift.x;
  m.ShiftY = shift.y;
  m.CentralShift = CentralShiftPercent(shift);

  m.AxialGain = 0;
  if (protectionArmed) {
    // Central count over the mean corner count; because it is reset each tick, it stays 0 when the
    // protection is unarmed or there are no corner counts.
    if (m.CornerSum != 0) m.AxialGain = 4.0 * counts.CSC / static_cast<double>(m.CornerSum);
    m.ArmedTicks += 1;
  }
}

std::string HiRateText(const MonitorValues& m) {
  int highest = std::max(m.HiRateCounts[0], m.HiRateCounts[1]);
  return highest == 0 ? "" : StringPrintf("Hi-rate cnt =  %4d", highest);
}

RefreshStep StepCalibrationRefresh(const ScalerCounts& counts, bool protectionArmed,
                                   bool calibrationLocked, MonitorValues& m,
                                   double& calibrationFactor) {
  RefreshStep step;
  if (!protectionArmed || calibrationLocked || m.RawFlux < 14.0 || m.Rate[kCentre] < 56.0)
    return step;
  step.counted = true;
  m.RefreshCornerSum += static_cast<double>(m.CornerSum);
  m.RefreshCentralSum += counts.CSC;
  // Progress is capped at 10000 and set by the slower of the quarter corner sum and the central
  // sum; remaining is taken before any reset, so it still shows this tick's progress on a refresh.
  double reached =
      std::min(kRefreshCounts, std::min(0.25 * m.RefreshCornerSum, m.RefreshCentralSum));
  step.remaining = static_cast<int>(kRefreshCounts - reached + 0.5);
  // The corner sum itself, not a quarter of it, is compared here.
  if (m.RefreshCornerSum >= kRefreshCounts && m.RefreshCentralSum >= kRefreshCounts) {
    calibrationFactor = 40 * m.RefreshCentralSum / m.RefreshCornerSum;
    m.RefreshCornerSum = 0;
    m.RefreshCentralSum = 0;
    step.refreshed = true;
  }
  return step;
}

std::string RefreshCountdownText(int remaining) {
  return StringPrintf("Refresh in %4d cnts", remaining);
}

#include "tovrinw/scaler_simulation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/text_io.h"
#include "tovrinw/whole_number.h"

namespace fs = std::filesystem;

namespace {

// Past 2^53 consecutive integers are no longer doubles; no sane beam gets
// near it, and an infinite mean must still end the search.
constexpr double kLargestStep = 9007199254740992.0;

// 3.5 sigma, the reach of the search, or nothing to search when below 1
// (which also catches a sigma that is not a number).
bool SearchReach(double sigma, double& reach) {
  reach = std::min(3.5 * sigma, kLargestStep);
  return reach >= 1;
}

// Puts back what the readouts file held before a line that did not reach
// it whole: the bytes go where they stood, so the disk has room for them.
void PutBack(const std::string& held) {
  {
    std::fstream back(kScalerReadoutsFile, std::ios::binary | std::ios::in | std::ios::out);
    back << held;
  }
  std::error_code error;
  fs::resize_file(kScalerReadoutsFile, held.size(), error);
}

}  // namespace

double NormalCdf(double x) {
  double a = x * x / 2;
  double density = a <= 85 ? std::exp(-a) / 2.506628275 : 0;
  double t = 1 / (1 + 0.2316419 * std::fabs(x));
  double q = density * (0.31938153 * t - 0.356563782 * t * t + 1.781477937 * t * t * t -
                        1.821255978 * t * t * t * t + 1.330274429 * t * t * t * t * t);
  return x < 0 ? q : 1 - q;
}

double SimulatedMeanCount(int mantissa, int exponent) {
  return std::pow(10.0, exponent) * mantissa * kFullBeamCountRate;
}

long long TailStepLiteral(double sigma, double p) {
  double reach;
  if (!SearchReach(sigma, reach)) return 1;
  for (long long i = 1; i <= reach; ++i)
    if (NormalCdf(i / sigma) >= p) return i;
  return static_cast<long long>(std::floor(reach)) + 1;
}

long long TailStep(double sigma, double p) {
  double reach;
  if (!SearchReach(sigma, reach)) return 1;
  // The smallest i in [1, last] that qualifies, or last + 1.
  long long low = 1;
  long long high = static_cast<long long>(std::floor(reach)) + 1;
  while (low < high) {
    long long middle = low + (high - low) / 2;
    if (NormalCdf(middle / sigma) >= p)
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

int SimulatedCount(double mean, int r, TailSearch search) {
  double u = r / 32767.0;
  double p = u >= 0.5 ? u : 1 - u;
  double k = static_cast<double>(search(std::sqrt(mean), p) - 1);
  return TruncateToInt(u >= 0.5 ? mean + k : mean - k);
}

void DrawScalerCounts(double mean, const std::function<int()>& draw,
                      const CountConditions& conditions, ScalerCounts& counts, TailSearch search) {
  for (int* channel : {&counts.TLC, &counts.TRC, &counts.BLC, &counts.BRC, &counts.CSC}) {
    *channel = SimulatedCount(mean, draw(), search);
    if (conditions.s1Closed) *channel = 0;
  }
  if (conditions.shieldInAtK150) {
    for (int* corner : {&counts.TLC, &counts.TRC, &counts.BLC, &counts.BRC}) *corner /= 10;
    if (conditions.calibrationLocked) counts.CSC = 0;
  }
  if (conditions.runInProgress || !conditions.s2Closed) counts.CSC = 0;
  counts.CLKC = 60;
  counts.EventCount = 2;
}

std::string FormatScalerReadouts(const ScalerCounts& c) {
  return StringPrintf("%d  %d  %d  %d  %d  %d  %d  %d\n", c.CLKC, c.TLC, c.TRC, c.BLC, c.BRC, c.CSC,
                      c.SpectrumCount, c.EventCount);
}

std::string ClosedScalerReadouts() {
  return FormatScalerReadouts({-1, -1, -1, -1, -1, -1, -1, -1});
}

bool WriteScalerReadouts(const std::string& line) {
  std::error_code error;
  // Never written through a link: the readouts stay in the working folder.
  if (fs::is_symlink(fs::symlink_status(kScalerReadoutsFile, error))) return false;
  // Written over in place and then cut to the line's length: truncating a
  // file to nothing makes the file system flush it to disk, every second.
  std::fstream out(kScalerReadoutsFile, std::ios::binary | std::ios::in | std::ios::out);
  std::string held;  // one line; nothing when the file is new
  if (out) {
    held = ReadRemainingText(out);
    out.clear();
    out.seekp(0);
  } else {
    out.open(kScalerReadoutsFile, std::ios::binary | std::ios::out);
  }
  if (!out) return false;  // nothing opened, nothing changed
  out << line;
  out.close();
  // Cut only after a whole line: a cut after a failed write would leave
  // zero bytes where the readouts stood.
  if (!out) {
    PutBack(held);
    return false;
  }
  fs::resize_file(kScalerReadoutsFile, line.size(), error);
  return !error;
}

#include "common/calc/proton_stopping.h"

#include <algorithm>
#include <cmath>

#include "common/calc/stopping_coefficients.h"

namespace {

// a[1..8] are the coefficients A1-A8 of the low and medium energy fit.
double ProtonStopping(int z2, double e, const double* a) {
  if (e <= 0 || !HasCoefficients(z2)) return 0;
  if (e > 10000) {
    const auto& high = ElementCoefficientTable[z2];
    double x = std::log(e) / e;
    return high[17] + high[18] * x + high[19] * x * x + high[20] / x;
  }
  double b = std::max(e, 10.0);
  double low = a[1] * std::pow(b, a[2]) + a[3] * std::pow(b, a[4]);
  double medium = (a[5] / std::pow(b, a[6])) * std::log(a[7] / b + a[8] * b);
  double s = low * medium / (low + medium);
  if (e > 10) return s;
  // Below 10 keV/u the stopping falls like a power of the velocity.
  return s * std::pow(e / 10, z2 >= 7 ? 0.45 : 0.35);
}

}  // namespace

double ProtonStoppingSolid(int z2, double e) {
  if (!HasCoefficients(z2)) return 0;
  // Columns 9-16 are A1-A8: shift so that a[1] is column 9.
  return ProtonStopping(z2, e, ElementCoefficientTable[z2].data() + 8);
}

double ProtonStoppingGas(int z1, int z2, double e, int gasIndex) {
  if (gasIndex < 1 || gasIndex > kGasElementCount) return 0;
  int row = z1 <= 1 ? gasIndex : z1 == 2 ? gasIndex + 8 : gasIndex + 16;
  // Numbers 4-11 of a gas row are A1-A8.
  return ProtonStopping(z2, e, GasCoefficientTable[row].data() + 3);
}

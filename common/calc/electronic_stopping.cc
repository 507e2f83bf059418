/*
 * Computes electronic stopping per element. ElectronicStopping guards its inputs, takes energy per
 * nucleon, and chooses proton, helium or heavy-ion scaling of a proton stopping source. It then
 * converts by 10 × 0.06022 / m2. The heavy-ion path derives an effective charge from an ionisation
 * fraction, using ScreeningLength and TargetFactor. Both interpolate a row of
 * ElementCoefficientTable against its grid row and extrapolate linearly past the grid's ends.
 */
#include "common/calc/electronic_stopping.h"

#include <algorithm>
#include <cmath>

#include "common/calc/proton_stopping.h"
#include "common/calc/stopping_coefficients.h"

namespace {

// Proton stopping from the gas coefficients when gasIndex is set, from the
// element's own otherwise.
struct ProtonStoppingSource {
  int z1;
  int z2;
  int gasIndex;
  double operator()(double e) const {
    // gasIndex 0 falls back to the solid coefficients; only gas == 1 sets it, through GasIndex.
    return gasIndex ? ProtonStoppingGas(z1, z2, e, gasIndex) : ProtonStoppingSolid(z2, e);
  }
};

// Value of row at x, linear through the columns j and j + 1 of the grid row.
double InterpolateColumns(int row, int j, double x) {
  const auto& grid = ElementCoefficientTable[kGridRow];
  const auto& values = ElementCoefficientTable[row];
  return values[j] + (x - grid[j]) * (values[j + 1] - values[j]) / (grid[j + 1] - grid[j]);
}

double HeliumStopping(int z2, double e, const ProtonStoppingSource& sp) {
  // Below 1 keV/u the formula runs at 1 and the result is scaled by sqrt(e); for example, e = 0.25
  // gives half the value at 1.
  double h = std::max(1.0, e);
  double a = std::log(h);
  double p = 0.2865 + 0.1266 * a - 0.001429 * a * a + 0.02402 * a * a * a -
             0.01135 * std::pow(a, 4) + 0.001475 * std::pow(a, 5);
  double g = 1 + (0.007 + 0.00005 * z2) * std::exp(-std::pow(7.6 - a, 2));
  double se = 4 * (1 - std::exp(-std::min(p, 30.0))) * g * g * sp(h);
  if (e <= 1) se *= std::sqrt(e);
  return se;
}

// Velocity of the ion relative to the target's electrons, in Bohr velocities.
double RelativeVelocity(double e, double vf) {
  // Two branches by whether the ion is slower (v < 1) or faster than vf, the target's value from
  // column 7.
  double v = std::sqrt(e / 25) / vf;
  if (v < 1) return (3 * vf / 4) * (1 + (2.0 / 3.0) * v * v - std::pow(v, 4) / 15);
  return v * vf * (1 + 0.2 / (v * v));
}

double LowVelocityPower(int z1, int z2) {
  if (z1 == 3) return 0.55;
  if (z2 <= 7 || (z1 < 18 && (z2 == 14 || z2 == 32))) return 0.375;
  return 0.47;
}

double HeavyIonStopping(int z1, int z2, double e, const ProtonStoppingSource& sp) {
  double vf = ElementCoefficientTable[z2][7];
  double z1Power = std::pow(z1, 0.6667);
  // yr is floored at 0.13 and at z1^(-2/3), so the low-velocity branch below is taken exactly when
  // the computed reduced velocity falls at or below the larger floor.
  double yr = std::max(1 / z1Power, std::max(0.13, RelativeVelocity(e, vf) / z1Power));
  double a =
      1.3167 * std::pow(yr, 0.6) - 0.803 * std::pow(yr, 0.3) + 0.38157 * yr + 0.008983 * yr * yr;
  // q is clamped to 0..1 and the exponent capped at 50.
  double q = std::min(1.0, std::max(0.0, 1 - std::exp(-std::min(a, 50.0))));
  double l = ScreeningLength(z1, q);
  double zeta = q + (1 - q) / (2 * vf * vf) * std::log(1 + std::pow(4 * l * vf / 1.919, 2));
  zeta *= 1 + (0.08 + 0.0015 * z2) / (z1 * z1) *
                  std::exp(-std::pow(7.6 - std::max(0.0, std::log(e)), 2));
  double charge = std::pow(zeta * z1, 2);
  // For slow ions, stopping is taken at the threshold energy e0 = 25 vmin² and scaled by (e/e0)^p,
  // so doubling e multiplies it by 2^p.
  if (yr <= std::max(0.13, 1 / z1Power)) {
    double v0 = std::max(1.0, 0.13 * z1Power);
    double vmin = 0.5 * (v0 + std::sqrt(std::max(0.0, v0 * v0 - 0.8 * vf * vf)));
    double e0 = 25 * vmin * vmin;
    return sp(e0) * TargetFactor(z2, e0) * charge * std::pow(e / e0, LowVelocityPower(z1, z2));
  }
  return sp(e) * charge * TargetFactor(z2, e);
}

}  // namespace

double ScreeningLength(int z1, double q) {
  const auto& grid = ElementCoefficientTable[kGridRow];
  int k = kScreeningGridFirst;
  while (k <= kScreeningGridLast && !(grid[k] >= q)) ++k;
  // Clamping j to the first and last intervals makes a q outside the grid extrapolate along the
  // end segments.
  int j = std::clamp(k - 1, kScreeningGridFirst, kScreeningGridLast - 1);
  return InterpolateColumns(z1, j, q) / std::pow(z1, 0.33333);
}

double TargetFactor(int z2, double e) {
  double x = std::min(e, 9999.0);
  const auto& grid = ElementCoefficientTable[kGridRow];
  int k = kEnergyGridFirst;
  while (k < kEnergyGridLast && !(grid[k] > x)) ++k;
  int j = std::clamp(k - 1, kEnergyGridFirst, kEnergyGridLast - 1);
  return InterpolateColumns(z2, j, x);
}

double ElectronicStopping(const Ion& ion, int z2, double m2, double t, int gas) {
  const int z1 = ion.z;
  if (t == 0 || z1 <= 0) return 0;
  if (!HasCoefficients(z1) || !HasCoefficients(z2)) return 0;
  // t is total keV, so dividing by the ion's mass gives keV per nucleon.
  double e = t / ion.mass;
  ProtonStoppingSource sp{z1, z2, gas == 1 ? GasIndex(z2) : 0};
  double se;
  if (z1 == 1)
    se = sp(e);
  else if (z1 == 2)
    se = HeliumStopping(z2, e, sp);
  else
    se = HeavyIonStopping(z1, z2, e, sp);
  double conv = 10 * 0.06022 / m2;
  double stopping = se * conv;
  // Missing coefficients (all zero) give no number; no stopping is the
  // defined answer, so that a passage still ends.
  return std::isfinite(stopping) ? stopping : 0;
}

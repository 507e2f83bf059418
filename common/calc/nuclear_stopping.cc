/*
 * Turns the masses, atomic numbers and energy into a reduced energy, applies one of two fitted
 * forms split at reduced energy 30, and scales to MeV cm2/mg by 10 × 0.06022 / m2.
 */
#include "common/calc/nuclear_stopping.h"

#include <cmath>

double NuclearStopping(const Ion& ion, int z2, double m2, double t) {
  const int z1 = ion.z;
  const double m1 = ion.mass;
  if (t <= 0 || m2 == 0) return 0;
  if (z1 * z2 * (m1 + m2) == 0) return 0;
  // A negative atomic number has no meaning and would give a non-number.
  if (z1 < 0 || z2 < 0) return 0;
  double s = std::pow(z1, 0.23) + std::pow(z2, 0.23);
  double epsilon = 32.53 * m2 * t / (z1 * z2 * (m1 + m2) * s);
  double sn;
  // Exactly 30 takes this form.
  if (epsilon >= 30) {
    sn = std::log(epsilon) / (2 * epsilon);
  } else {
    sn = 0.5 * std::log(1 + 1.1383 * epsilon) /
         (epsilon + 0.01321 * std::pow(epsilon, 0.21226) + 0.19593 * std::pow(epsilon, 0.5));
  }
  return 8.462 * z1 * z2 * m1 * sn / ((m1 + m2) * s) * 10 * 0.06022 / m2;
}

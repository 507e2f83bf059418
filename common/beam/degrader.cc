/*
 * MatchingFoil finds the foil for the axis position S. The display path and the calculation path
 * each cap that foil at their own limit and divide it by the rotation's cosine to get the
 * thickness along the beam.
 */
#include "common/beam/degrader.h"

#include <algorithm>
#include <cmath>

double CosDegrees(double degrees) { return std::cos(degrees * kStationPi / 180.0); }

double DisplayCosDegrees(double degrees) {
  double cosine = CosDegrees(degrees);
  return std::fabs(cosine) < 1e-9 ? 0 : cosine;
}

double FoilThickness(int j) { return 25.4 * std::pow(2.0, j - 1); }

namespace {

// The last foil of 1..foilCount within tolerance of S, or otherThickness.
double MatchingFoil(double s, double tolerance, int foilCount, double otherThickness) {
  // Any S below the tolerance, negative S included, means no degrader. Otherwise otherThickness
  // stands unless a foil matches.
  double thickness = s < tolerance ? 0 : otherThickness;
  for (int j = 1; j <= foilCount; ++j)
    if (std::fabs(s - j) < tolerance) thickness = FoilThickness(j);
  return thickness;
}

}  // namespace

double DisplayFoilThickness(double s, double tolerance) {
  return std::min(MatchingFoil(s, tolerance, 10, kDisplayDegraderLimit), kDisplayDegraderLimit);
}

double DegraderDisplayMil(double s, double r, double tolerance) {
  double foil = DisplayFoilThickness(s, tolerance);
  double cosine = DisplayCosDegrees(r);
  // A zero cosine only occurs after DisplayCosDegrees rounds it. The sign is kept, so R = 120
  // gives a negative value.
  double effective = cosine == 0 ? kDisplayDegraderLimit : foil / cosine;
  return std::min(effective, kDisplayDegraderLimit) / 25.4;
}

DegraderFoil SelectDegraderFoil(double s, double r, double tolerance, int foilCount) {
  DegraderFoil foil;
  foil.thickness = std::min(MatchingFoil(s, tolerance, foilCount, kStoppingDegraderThickness),
                            kStoppingDegraderThickness);
  // The absolute cosine is used, so R = 120 doubles foil 3: 101.6 / 0.5 = 203.2 um.
  double cosine = std::fabs(CosDegrees(r));
  foil.effectiveThickness = cosine == 0
                                ? kStoppingDegraderThickness
                                : std::min(foil.thickness / cosine, kStoppingDegraderThickness);
  return foil;
}

bool DegraderMisaligned(double s, double tolerance) {
  // S = 3.5 rounds to 4, which leaves it 0.5 away and misaligned at a tolerance of 0.05.
  double nearest = std::trunc(s + 0.5);
  return s > 0 && std::fabs(s - nearest) > tolerance;
}

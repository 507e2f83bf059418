// The aluminium degrader: which foil axis S selects, how thick it is along
// the beam with the rotation R, and whether S sits on a foil at all. Foil j
// is 25.4 um (1 mil) times 2 to the power j - 1.
#ifndef TOVRIN_COMMON_BEAM_DEGRADER_H_
#define TOVRIN_COMMON_BEAM_DEGRADER_H_

// pi as the station's angle conversions have always written it.
constexpr double kStationPi = 3.14159265359;

// The foil thickness (um) that stands for "thick enough to stop any beam"
// in the calculation (99999.999 mil), and the largest value the display
// computes with (um).
constexpr double kStoppingDegraderThickness = 2539999.9746;
constexpr double kDisplayDegraderLimit = 99999.999;

// Aluminium of the foils.
constexpr int kAluminiumZ = 13;
constexpr double kAluminiumMolarMass = 26.982;
constexpr double kAluminiumDensity = 2.702;

// The cosine of an angle in degrees.
double CosDegrees(double degrees);

// The same for TovrinW's displays, with a magnitude below 1e-9 taken as 0:
// the station's pi leaves the cosine of 90 degrees at about 1e-13, and the
// displays' branch for a zero cosine is meant for exactly that angle.
double DisplayCosDegrees(double degrees);

// Thickness (um) of foil j.
double FoilThickness(int j);

// The foil TovrinW's display takes for S (um): 0 below the tolerance, any
// of the ten foils within tolerance (the last one wins), else the display
// limit.
double DisplayFoilThickness(double s, double tolerance);

// What TovrinW's "Al degrader (mil):" display shows for S, R and the
// degrader tolerance: any of the ten foils within tolerance, the sign of
// cos R kept, values capped at 99999.999 um, in mil.
double DegraderDisplayMil(double s, double r, double tolerance);

struct DegraderFoil {
  double thickness = 0;           // um; 0 without a degrader
  double effectiveThickness = 0;  // um along the beam
};

// The foil the calculation uses among the station's foilCount foils: none
// when S lies below the tolerance, otherwise the foil within tolerance of S,
// or the stopping thickness when S selects none.
DegraderFoil SelectDegraderFoil(double s, double r, double tolerance, int foilCount);

// True when S is positive and further from its nearest whole number than
// the tolerance.
bool DegraderMisaligned(double s, double tolerance);

#endif  // TOVRIN_COMMON_BEAM_DEGRADER_H_

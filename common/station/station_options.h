// The station's preferences and warning levels in "Options.dat", written by
// the outside options program. The file is never cached: every operation
// that needs an option reads the whole file again.
//
// Layout: 22 white-space separated tokens. Seven preference characters
// (each the next character that is not white space, so they may stand
// together), then the levels; four of them are a mantissa and a power-of-ten
// exponent, of which only the value mantissa * 10^exponent is kept.
#ifndef TOVRIN_COMMON_STATION_STATION_OPTIONS_H_
#define TOVRIN_COMMON_STATION_STATION_OPTIONS_H_

namespace platform {
class Dialog;
}

constexpr const char* kOptionsFile = "Options.dat";

// Preferences compare with the upper-case letters exactly; '\0' (no
// character yet) matches neither 'Y' nor 'N'. The initial values are those
// that hold until a reader has read the file.
struct StationOptions {
  char CountsInRunFile = '\0';         // 'Y': counts rows in the run file
  char ShowRunFileAtEnd = '\0';        // 'Y': view the run file at the end
  char SuppressInfoPopups = '\0';      // for outside programs only
  char SuppressWarningPopups = '\0';   // for outside programs only
  char ReportDetectedHardware = '\0';  // for outside programs only
  char PrintRunFileAtEnd = '\0';       // 'Y': print the run file at the end
  char ExcludeDiagnostics = '\0';      // 'N': diagnostic lines in the run file
  int LowUniformityLevel = 70;         // %
  int HighCentralShiftLevel = 13;      // %
  double AxialGainRangeFactor = 2.0;
  int CalibrationDeviationLevel = 0;     // %
  double BackgroundFluxLevel = 0;        // ions/(cm2 s), a mantissa/exponent pair
  double HighFluxLevel = 1.0e7;          // pair
  double DetectorSavingRate = 30000;     // ions/s, pair
  double LowStatisticsFluxLevel = 0;     // pair
  double DegraderOffsetLevel = 0;        // degrader tolerance on axis S
  double NarrowHorizontalSlitLevel = 0;  // in., axis U
  double NarrowVerticalSlitLevel = 0;    // in., axis V

  // Derived from AxialGainRangeFactor by UpdateAxialGainBounds.
  double AxialGainLow = 0.5;
  double AxialGainHigh = 2.0;

  // Every field, exactly.
  bool operator==(const StationOptions&) const = default;
};

// The station's levels (uniformity, central shift, axial-gain factor,
// background and high flux, detector saving rate) as the last reading left
// them, where TovrinW's timer finds them. The other fields keep their
// initial values: they belong to the operation that read them.
extern StationOptions CurrentStationOptions;

// Reads "Options.dat" (opened through the name buffer) into options. A file
// that stops before its last token, or holds a token that cannot be read
// as its type, counts as broken: a tolerance of 0 read from a short file
// would stop every beam in the degrader. No message is shown: false, with
// options as they were, when the file cannot be opened or is broken.
bool ReadStationOptions(StationOptions& options);

// The same, but a file that cannot be opened or is broken is shown with the
// error icon, "Error opening file Options.dat - please fix the problem and
// restart the program" (no full stop), and the program ends with exit code
// 1.
void ReadStationOptionsOrExit(platform::Dialog* owner, StationOptions& options);

// One operation's reading: the file as ReadStationOptionsOrExit reads it,
// returned whole; only its levels go on into CurrentStationOptions.
StationOptions ReadOperationOptions(platform::Dialog* owner);

// Bounds of the acceptable axial gain from the factor f: 1/f and f for
// f >= 1, f and 1/f otherwise. A factor of exactly 0 is replaced by 1 in
// the options first, so both bounds become 1.
void UpdateAxialGainBounds(StationOptions& options);

#endif  // TOVRIN_COMMON_STATION_STATION_OPTIONS_H_

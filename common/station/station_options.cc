/*
 * Reads the 22 tokens of the options file into a copy and hands the copy over only when every
 * token was read, so a broken file changes nothing. ReadOperationOptions turns a failed read into
 * a fatal box and then passes six of the levels on into the program-wide CurrentStationOptions.
 * UpdateAxialGainBounds derives the two gain bounds from the factor separately, whenever a caller
 * asks for it.
 */
#include "common/station/station_options.h"

#include <cmath>
#include <fstream>

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/text_io.h"

StationOptions CurrentStationOptions;

namespace {

// A mantissa and an exponent; value := mantissa * 10^exponent when both
// were read.
bool ReadPair(std::istream& in, double& value) {
  double mantissa = 0;
  int exponent = 0;
  if (!ReadValue(in, mantissa) || !ReadValue(in, exponent)) return false;
  // For "3.0 -1": 3.0 * 10^-1 = 0.3; the exponent is read as an int.
  value = mantissa * std::pow(10.0, exponent);
  return true;
}

// All 22 tokens in file order; false at the first one that cannot be read
// as its type.
bool ReadTokens(std::istream& in, StationOptions& o) {
  // Each preference is the next non-white-space character, so "yes" fills three preferences with
  // 'y', 'e' and 's'.
  for (char* preference :
       {&o.CountsInRunFile, &o.ShowRunFileAtEnd, &o.SuppressInfoPopups, &o.SuppressWarningPopups,
        &o.ReportDetectedHardware, &o.PrintRunFileAtEnd, &o.ExcludeDiagnostics})
    if (!ReadValue(in, *preference)) return false;
  // The order must stay that of the file; && stops at the first token that fails.
  return ReadValue(in, o.LowUniformityLevel) && ReadValue(in, o.HighCentralShiftLevel) &&
         ReadValue(in, o.AxialGainRangeFactor) && ReadValue(in, o.CalibrationDeviationLevel) &&
         ReadPair(in, o.BackgroundFluxLevel) && ReadPair(in, o.HighFluxLevel) &&
         ReadPair(in, o.DetectorSavingRate) && ReadPair(in, o.LowStatisticsFluxLevel) &&
         ReadValue(in, o.DegraderOffsetLevel) && ReadValue(in, o.NarrowHorizontalSlitLevel) &&
         ReadValue(in, o.NarrowVerticalSlitLevel);
}

// The fields that every reading overwrites program-wide.
void CopyLevels(const StationOptions& from, StationOptions& to) {
  // Calibration deviation, low-statistics flux, degrader and slit levels and the axial-gain bounds
  // are not copied.
  to.LowUniformityLevel = from.LowUniformityLevel;
  to.HighCentralShiftLevel = from.HighCentralShiftLevel;
  to.AxialGainRangeFactor = from.AxialGainRangeFactor;
  to.BackgroundFluxLevel = from.BackgroundFluxLevel;
  to.HighFluxLevel = from.HighFluxLevel;
  to.DetectorSavingRate = from.DetectorSavingRate;
}

}  // namespace

bool ReadStationOptions(StationOptions& options) {
  std::ifstream in = OpenInputFile(ThroughNameBuffer(kOptionsFile));
  // Reading into a copy keeps options untouched when a later token fails.
  StationOptions read = options;
  if (!in || !ReadTokens(in, read)) return false;
  options = read;
  return true;
}

void ReadStationOptionsOrExit(platform::Dialog* owner, StationOptions& options) {
  if (!ReadStationOptions(options))
    FailFatally(owner, OpeningErrorText(CommandBuffer, kRestartEndingNoStop));
}

StationOptions ReadOperationOptions(platform::Dialog* owner) {
  // A fresh default object, so the result holds only the file's values plus the defaults it never
  // sets.
  StationOptions options;
  ReadStationOptionsOrExit(owner, options);
  CopyLevels(options, CurrentStationOptions);
  return options;
}

void UpdateAxialGainBounds(StationOptions& options) {
  double& f = options.AxialGainRangeFactor;
  // Replacing 0 keeps 1 / f from dividing by zero; for f = 0.5 the bounds are 0.5 and 2.
  if (f == 0) f = 1;
  options.AxialGainLow = f >= 1 ? 1 / f : f;
  options.AxialGainHigh = f >= 1 ? f : 1 / f;
}

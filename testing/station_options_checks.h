// For tests of the readings of "Options.dat": the six program-wide levels
// set on a whole StationOptions, and StationOptions in failure messages.
#ifndef TOVRIN_TESTING_STATION_OPTIONS_CHECKS_H_
#define TOVRIN_TESTING_STATION_OPTIONS_CHECKS_H_

#include <ostream>

#include "common/station/station_options.h"

// The levels every reading leaves program-wide, in the file's order.
struct StationLevels {
  int uniformity;
  int centralShift;
  double axialGainFactor;
  double backgroundFlux;
  double highFlux;
  double detectorSavingRate;
};

// options with its levels replaced, the other fields as they were.
inline StationOptions WithLevels(StationOptions options, const StationLevels& levels) {
  options.LowUniformityLevel = levels.uniformity;
  options.HighCentralShiftLevel = levels.centralShift;
  options.AxialGainRangeFactor = levels.axialGainFactor;
  options.BackgroundFluxLevel = levels.backgroundFlux;
  options.HighFluxLevel = levels.highFlux;
  options.DetectorSavingRate = levels.detectorSavingRate;
  return options;
}

// Every field in the order of "Options.dat", then the axial-gain bounds.
inline void PrintTo(const StationOptions& o, std::ostream* out) {
  auto flag = [](char c) { return c ? c : '0'; };
  *out << "{" << flag(o.CountsInRunFile) << flag(o.ShowRunFileAtEnd) << flag(o.SuppressInfoPopups)
       << flag(o.SuppressWarningPopups) << flag(o.ReportDetectedHardware)
       << flag(o.PrintRunFileAtEnd) << flag(o.ExcludeDiagnostics) << " " << o.LowUniformityLevel
       << " " << o.HighCentralShiftLevel << " " << o.AxialGainRangeFactor << " "
       << o.CalibrationDeviationLevel << " " << o.BackgroundFluxLevel << " " << o.HighFluxLevel
       << " " << o.DetectorSavingRate << " " << o.LowStatisticsFluxLevel << " "
       << o.DegraderOffsetLevel << " " << o.NarrowHorizontalSlitLevel << " "
       << o.NarrowVerticalSlitLevel << " gain " << o.AxialGainLow << ".." << o.AxialGainHigh << "}";
}

#endif  // TOVRIN_TESTING_STATION_OPTIONS_CHECKS_H_

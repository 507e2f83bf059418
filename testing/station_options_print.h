// StationOptions as the tests' failure messages show it: every field in
// the order of "Options.dat", then the derived axial-gain bounds.
#ifndef TOVRIN_TESTING_STATION_OPTIONS_PRINT_H_
#define TOVRIN_TESTING_STATION_OPTIONS_PRINT_H_

#include <ostream>

#include "common/station/station_options.h"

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

#endif  // TOVRIN_TESTING_STATION_OPTIONS_PRINT_H_

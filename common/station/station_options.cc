#include "common/station/station_options.h"

#include <cmath>
#include <fstream>

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/text_io.h"

StationOptions CurrentStationOptions;

namespace {

// A mantissa and an exponent; value := mantissa * 10^exponent when both
// were read, and unchanged otherwise.
void ReadPair(std::istream& in, double& value) {
  double mantissa = 0;
  int exponent = 0;
  if (ReadValue(in, mantissa) && ReadValue(in, exponent))
    value = mantissa * std::pow(10.0, exponent);
}

// A failed read leaves the stream failed, so every later read fails too and
// leaves its field as it was.
void ReadTokens(std::istream& in, StationOptions& o) {
  for (char* preference :
       {&o.CountsInRunFile, &o.ShowRunFileAtEnd, &o.SuppressInfoPopups, &o.SuppressWarningPopups,
        &o.ReportDetectedHardware, &o.PrintRunFileAtEnd, &o.ExcludeDiagnostics})
    ReadValue(in, *preference);
  ReadValue(in, o.LowUniformityLevel);
  ReadValue(in, o.HighCentralShiftLevel);
  ReadValue(in, o.AxialGainRangeFactor);
  ReadValue(in, o.CalibrationDeviationLevel);
  ReadPair(in, o.BackgroundFluxLevel);
  ReadPair(in, o.HighFluxLevel);
  ReadPair(in, o.DetectorSavingRate);
  ReadPair(in, o.LowStatisticsFluxLevel);
  ReadValue(in, o.DegraderOffsetLevel);
  ReadValue(in, o.NarrowHorizontalSlitLevel);
  ReadValue(in, o.NarrowVerticalSlitLevel);
}

}  // namespace

bool ReadStationOptions(StationOptions& options) {
  std::ifstream in(ThroughNameBuffer(kOptionsFile));
  if (!in) return false;
  ReadTokens(in, options);
  return true;
}

void ReadStationOptionsOrExit(platform::Dialog* owner, StationOptions& options) {
  if (!ReadStationOptions(options))
    FailFatally(owner, OpeningErrorText(CommandBuffer, kRestartEndingNoStop));
}

void UpdateAxialGainBounds(StationOptions& options) {
  double& f = options.AxialGainRangeFactor;
  if (f == 0) f = 1;
  options.AxialGainLow = f >= 1 ? 1 / f : f;
  options.AxialGainHigh = f >= 1 ? f : 1 / f;
}

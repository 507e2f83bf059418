#include "tovrinw/operation_options.h"

namespace {

void CopyLevels(const StationOptions& from, StationOptions& to) {
  to.LowUniformityLevel = from.LowUniformityLevel;
  to.HighCentralShiftLevel = from.HighCentralShiftLevel;
  to.AxialGainRangeFactor = from.AxialGainRangeFactor;
  to.BackgroundFluxLevel = from.BackgroundFluxLevel;
  to.HighFluxLevel = from.HighFluxLevel;
  to.DetectorSavingRate = from.DetectorSavingRate;
}

}  // namespace

StationOptions ReadOperationOptions(platform::Dialog* owner) {
  // A level the file does not hold keeps its previous value.
  StationOptions options;
  CopyLevels(CurrentStationOptions, options);
  ReadStationOptionsOrExit(owner, options);
  CopyLevels(options, CurrentStationOptions);
  return options;
}

/*
 * Reads Options.dat for one operation and hands back every field it holds. Only the six station
 * levels are copied on into the program-wide CurrentStationOptions; that object's other fields
 * keep their values.
 */
#include "tovrinw/operation_options.h"

namespace {

// The fields that every reading overwrites program-wide.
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
  StationOptions options;
  ReadStationOptionsOrExit(owner, options);
  // The copy comes after the read, so a read that fails ends the program before
  // CurrentStationOptions is touched.
  CopyLevels(options, CurrentStationOptions);
  return options;
}

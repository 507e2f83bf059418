/*
 * Returns every station global to its start-up value: empty log values and listener, mode 3,
 * default options.
 */
#include "common/station/station_reset.h"

#include "common/station/station_mode.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"

void ResetStationState() {
  LogText.clear();
  LogTime = 0;
  LogTimestamp.clear();
  LogFileNameShown = nullptr;
  StationMode = 3;
  CurrentStationOptions = StationOptions{};
}

// The station files' program-wide values, put back as they are when a
// program starts; ResetCommonState calls this, and the station's own tests
// do (with ResetFrameState).
#ifndef TOVRIN_COMMON_STATION_STATION_RESET_H_
#define TOVRIN_COMMON_STATION_STATION_RESET_H_

// The last log line and the log-name listener start empty, the station
// mode is 3 and the options are the defaults.
void ResetStationState();

#endif  // TOVRIN_COMMON_STATION_STATION_RESET_H_

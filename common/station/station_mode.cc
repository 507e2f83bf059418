#include "common/station/station_mode.h"

#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/text_io.h"

int StationMode = 3;

std::string UserFolderPrefix() { return SignalHardwarePresent(StationMode) ? "users/" : ""; }

bool ReadStationMode(int& mode) { return ReadFirstValue(kStationModeFile, mode); }

// Through a staging file: an empty station mode file would read as mode 0,
// all hardware present.
bool WriteStationMode(int mode) {
  return ReplaceFileContent(kStationModeFile, std::to_string(mode));
}

void ReadStationModeOrExit(platform::Dialog* owner) {
  if (!ReadStationMode(StationMode)) FailFatally(owner, OpeningErrorText(kStationModeFile));
}

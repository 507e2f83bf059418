#include "common/station/station_mode.h"

#include <fstream>

#include "common/frame/messages.h"
#include "common/text_io.h"

int StationMode = 3;

std::string UserFolderPrefix() { return SignalHardwarePresent(StationMode) ? "users/" : ""; }

bool ReadStationMode(int& mode) {
  std::ifstream in = OpenInputFile(kStationModeFile);
  if (!in) return false;
  ReadValue(in, mode);
  return true;
}

bool WriteStationMode(int mode) {
  std::ofstream out(kStationModeFile, std::ios::trunc);
  if (!out) return false;
  out << mode;
  return static_cast<bool>(out.flush());
}

void ReadStationModeOrExit(platform::Dialog* owner) {
  if (!ReadStationMode(StationMode)) FailFatally(owner, OpeningErrorText(kStationModeFile));
}

#include "common/station/station_mode.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/frame/messages.h"
#include "common/text_io.h"

int StationMode = 3;

std::string UserFolderPrefix() { return SignalHardwarePresent(StationMode) ? "users/" : ""; }

bool ReadStationMode(int& mode) {
  std::ifstream in(kStationModeFile);
  if (!in) return false;
  ReadValue(in, mode);
  return true;
}

namespace {

// Writes text to the staging file and renames it over name, so that the
// file holds either its old content or the new one, never a part of it: an
// empty station mode file would read as mode 0, all hardware present.
bool ReplaceFileContent(const char* name, const char* staging, const std::string& text) {
  std::ofstream out(staging, std::ios::trunc);
  if (!out) return false;
  out << text;
  out.close();
  if (!out) {
    std::remove(staging);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(staging, name, error);
  if (error) std::remove(staging);
  return !error;
}

}  // namespace

bool WriteStationMode(int mode) {
  return ReplaceFileContent(kStationModeFile, "DemoStatus.tmp", std::to_string(mode));
}

void ReadStationModeOrExit(platform::Dialog* owner) {
  if (!ReadStationMode(StationMode)) FailFatally(owner, OpeningErrorText(kStationModeFile));
}

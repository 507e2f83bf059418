#include "common/station/beam_history.h"

#include <fstream>

#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/text_io.h"
#include "platform/backend.h"

std::string BeamHistoryEntry(int beamNumber, std::time_t when) {
  return StringPrintf("%3d%20s", beamNumber, FormatLocalTime(when, "  %y/%m/%d  %H:%M:%S").c_str());
}

void AppendBeamHistoryEntry(platform::Dialog* owner, int beamNumber) {
  std::ofstream out(kAllBeamsHistory, std::ios::app);
  if (!out) FailFatally(owner, OpeningErrorText(kAllBeamsHistory));
  out << BeamHistoryEntry(beamNumber, platform::Current().Now()) << "\n";
}

void WriteCurrentBeamHistory(platform::Dialog* owner, const std::string& label, int beamNumber) {
  std::ofstream out = CreateFileAnew(kCurrentBeamHistory);
  if (!out) FailFatally(owner, OpeningErrorText(kCurrentBeamHistory));
  out << label << " \nhas been selected on \n \n";
  std::ifstream all = OpenInputFile(kAllBeamsHistory);
  if (!all) FailFatally(owner, OpeningErrorText(kAllBeamsHistory));
  // Each entry is a number and its date; a line that does not start with a
  // number, or a short rest, ends the scan.
  int number = 0;
  std::string rest;
  auto next = [&] {
    if (!ReadValue(all, number) || !ReadLine(all, rest)) rest.clear();
  };
  for (next(); rest.size() > 3; next())
    if (number == beamNumber) out << rest << "\n";
}

void WriteHistoryFlag(platform::Dialog* owner, int noHistoryUpdate) {
  std::ofstream out = CreateFileAnew(kHistoryFlagFile);
  if (!out) FailFatally(owner, OpeningErrorText(kHistoryFlagFile, kRestartEndingNoStop));
  out << noHistoryUpdate << "\n";
}

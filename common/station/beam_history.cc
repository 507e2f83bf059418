#include "common/station/beam_history.h"

#include <fstream>
#include <istream>

#include "common/appended_lines.h"
#include "common/frame/messages.h"
#include "common/frame/written_file.h"
#include "common/replace_file.h"
#include "common/text_io.h"
#include "platform/backend.h"

namespace {

// The current beam's history: the heading, then the date of every entry of
// all that has this beam number. A line that does not start with a number,
// or a short rest, ends the scan.
std::string CurrentBeamHistoryText(const std::string& label, int beamNumber, std::istream& all) {
  std::string text = label + " \nhas been selected on \n \n";
  int number = 0;
  std::string rest;
  auto next = [&] {
    if (!ReadValue(all, number) || !ReadLine(all, rest)) rest.clear();
  };
  for (next(); rest.size() > 3; next())
    if (number == beamNumber) text += rest + "\n";
  return text;
}

}  // namespace

std::string BeamHistoryEntry(int beamNumber, std::time_t when) {
  return StringPrintf("%3d%20s", beamNumber, FormatLocalTime(when, "  %y/%m/%d  %H:%M:%S").c_str());
}

void AppendBeamHistoryEntry(platform::Dialog* owner, int beamNumber) {
  std::ofstream out = OpenForAppendingLines(kAllBeamsHistory);
  if (out) out << BeamHistoryEntry(beamNumber, platform::Current().Now()) << "\n";
  // An entry the disk did not take whole counts as a history that cannot
  // be opened, so no selection is confirmed without its entry.
  if (!CloseWrittenFile(out)) FailFatally(owner, OpeningErrorText(kAllBeamsHistory));
}

void WriteCurrentBeamHistory(platform::Dialog* owner, const std::string& label, int beamNumber) {
  // Its own file is looked at first (a folder, read-only), so that its
  // failure is reported before the history's.
  if (!CanBeReplaced(kCurrentBeamHistory))
    FailFatally(owner, OpeningErrorText(kCurrentBeamHistory));
  std::ifstream all = OpenInputFile(kAllBeamsHistory);
  if (!all) FailFatally(owner, OpeningErrorText(kAllBeamsHistory));
  // Replaced whole, so a full disk leaves the previous history, never a
  // cut one that the viewer would show.
  if (!ReplaceFileContent(kCurrentBeamHistory, CurrentBeamHistoryText(label, beamNumber, all)))
    FailFatally(owner, OpeningErrorText(kCurrentBeamHistory));
}

void WriteHistoryFlag(platform::Dialog* owner, int noHistoryUpdate) {
  WriteFileAnewOrExit(owner, kHistoryFlagFile,
                      OpeningErrorText(kHistoryFlagFile, kRestartEndingNoStop),
                      [&](std::ostream& out) { out << noHistoryUpdate << "\n"; });
}

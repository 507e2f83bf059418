#include "common/station/beam_history.h"

#include <fstream>
#include <istream>
#include <sstream>

#include "common/appended_lines.h"
#include "common/frame/messages.h"
#include "common/frame/written_file.h"
#include "common/replace_file.h"
#include "common/text_io.h"
#include "platform/backend.h"

namespace {

// Reads line as an entry: the number that starts it, then the rest of the
// line after the number, its blanks included. False when the line does not
// start with a number.
bool ReadEntry(const std::string& line, int& number, std::string& rest) {
  std::istringstream in(line);
  if (!ReadValue(in, number)) return false;
  std::getline(in, rest);
  return true;
}

// The current beam's history: the heading, then the date of every entry of
// all that has this beam number, in file order. A line that is no entry (a
// rest of 3 characters or fewer, as a full disk may cut one, or a line
// that does not start with a number) is passed over: ending the scan there
// would leave every later selection out of the history for good.
std::string CurrentBeamHistoryText(const std::string& label, int beamNumber, std::istream& all) {
  std::string text = label + " \nhas been selected on \n \n";
  bool first = true;
  for (std::string line; ReadLine(all, line); first = false) {
    if (first) DropByteOrderMark(line);
    int number = 0;
    std::string rest;
    if (ReadEntry(line, number, rest) && rest.size() > 3 && number == beamNumber)
      text += rest + "\n";
  }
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

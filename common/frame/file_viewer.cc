#include "common/frame/file_viewer.h"

#include <fstream>

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/replace_file.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "platform/process.h"

namespace {

// Copies the source's lines, each with a line end where the source had one.
// A last line without a line end is kept for viewing and dropped for
// printing.
void CopyLines(std::istream& in, std::ostream& out, bool keepUnendedLastLine) {
  std::string line;
  while (ReadLine(in, line)) {
    if (in.eof()) {
      if (keepUnendedLastLine) out << line;
      return;
    }
    out << line << '\n';
  }
}

void ShowFileCopy(platform::Dialog* owner, bool print) {
  CopyWorkStringToBuffer();
  std::string source = CommandBuffer;
  // The copy's name is built from the name as the caller gave it, uncut.
  std::string copy = ThroughNameBuffer(FileCopyName(WorkString));

  std::ifstream in = OpenInputFile(source);
  if (!in) return ShowError(owner, OpeningErrorText(source, ""));
  std::ofstream out = CreateFileAnew(copy);
  if (!out) return ShowError(owner, OpeningErrorText(copy, ""));
  CopyLines(in, out, !print);
  // A copy the disk could not take whole would be shown as if it were.
  if (!CloseWrittenFile(out)) return ShowError(owner, OpeningErrorText(copy, ""));

  ThroughNameBuffer((print ? "notepad /p " : "notepad ") + copy);
  // The viewer gets the copy's name as one argument, blanks and all.
  platform::Backend& backend = platform::Current();
  bool started = print ? backend.PrintTextFile(copy) : backend.ViewTextFile(copy);
  if (!started) ShowWarning(owner, std::string("Unable to start ") + platform::kTextViewer);
}

}  // namespace

std::string FileCopyName(const std::string& source) {
  // Without a '/', npos + 1 is 0: the whole name is the base.
  std::string base = source.substr(source.rfind('/') + 1);
  // Only positions are looked at, so "a.b.c" becomes "a(b.c)".
  size_t n = base.size();
  if (n >= 5 && base[n - 4] == '.') {
    base[n - 4] = '(';
    base += ')';
  }
  return "Copy of " + base + ".txt";
}

void ViewFileCopy(platform::Dialog* owner) { ShowFileCopy(owner, false); }

void ViewFileCopyOf(platform::Dialog* owner, const std::string& name) {
  WorkString = name;
  ViewFileCopy(owner);
}

void PrintFileCopy(platform::Dialog* owner) { ShowFileCopy(owner, true); }

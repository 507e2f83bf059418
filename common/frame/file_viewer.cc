#include "common/frame/file_viewer.h"

#include <fstream>

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/text_io.h"
#include "platform/backend.h"

namespace {

std::string DropFolder(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// "x.dat" becomes "Copy of x(dat).txt"; only positions are looked at, so
// "a.b.c" becomes "Copy of a(b.c).txt".
std::string CopyNameOfBase(std::string base) {
  size_t n = base.size();
  if (n >= 5 && base[n - 4] == '.') {
    base[n - 4] = '(';
    base += ')';
  }
  return "Copy of " + base + ".txt";
}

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
  // The folder is found in the cut name but dropped from the whole one, so
  // the copy's name is built from the name as the caller gave it.
  size_t slash = source.rfind('/');
  if (slash != std::string::npos) WorkString.erase(0, slash + 1);
  std::string copy = ThroughNameBuffer(CopyNameOfBase(WorkString));

  std::ifstream in = OpenInputFile(source);
  if (!in) return ShowError(owner, OpeningErrorText(source, ""));
  std::ofstream out(copy, std::ios::trunc);
  if (!out) return ShowError(owner, OpeningErrorText(copy, ""));
  CopyLines(in, out, !print);
  out.close();

  ThroughNameBuffer((print ? "notepad /p " : "notepad ") + copy);
  // The viewer gets the copy's name as one argument, blanks and all.
  platform::Backend& backend = platform::Current();
  bool started = print ? backend.PrintTextFile(copy) : backend.ViewTextFile(copy);
  if (!started) ShowWarning(owner, "Unable to start Notepad.exe");
}

}  // namespace

std::string FileCopyName(const std::string& source) { return CopyNameOfBase(DropFolder(source)); }

void ViewFileCopy(platform::Dialog* owner) { ShowFileCopy(owner, false); }

void ViewFileCopyOf(platform::Dialog* owner, const std::string& name) {
  WorkString = name;
  ViewFileCopy(owner);
}

void PrintFileCopy(platform::Dialog* owner) { ShowFileCopy(owner, true); }

#include "pageturner/lp_printer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "pageturner/collected_run.h"
#include "platform/process.h"

namespace pageturner {

namespace {

// What of lp's output the box shows: enough to see what went wrong, and
// no screenful of it. Only the start of the output is kept.
constexpr size_t kShownLines = 5;
constexpr size_t kShownCharacters = 400;
constexpr size_t kKeptOutput = 4096;

// The patience in seconds, as short as it can be written ("30", "1.5").
std::string Seconds(std::chrono::milliseconds patience) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, patience.count() / 1000.0).ptr);
}

// The first lines of what lp said, with a last line saying where it was
// cut.
std::string FirstLines(std::string said) {
  while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
  size_t end = 0;
  for (size_t lines = 0; lines < kShownLines && end < said.size(); ++lines) {
    size_t lineEnd = said.find('\n', end);
    end = lineEnd == std::string::npos ? said.size() : lineEnd + 1;
  }
  if (end < said.size()) --end;  // the last line shown ends without its line end
  end = std::min(end, kShownCharacters);
  if (end >= said.size()) return said;
  // lp speaks UTF-8: a character is cut whole.
  while (end > 0 && (static_cast<unsigned char>(said[end]) & 0xC0) == 0x80) --end;
  return said.substr(0, end) + "\n[lp said more; only its first lines are shown.]";
}

}  // namespace

std::string PrintThroughLp(const std::string& path, std::chrono::milliseconds patience) {
  auto deadline = std::chrono::steady_clock::now() + patience;
  std::string name = std::filesystem::path(path).filename().string();
  std::optional<std::string> lp = platform::ResolveProgram("lp");
  if (!lp) return "Unable to print " + name + ": the printing command lp is not installed.";
  // "--" ends lp's options, whatever the file is called.
  CollectedRun run = RunCollecting(*lp, {"lp", "--", path}, deadline, kKeptOutput);
  if (run.exitStatus == 0) return "";
  std::string why =
      run.timedOut ? "lp did not finish within " + Seconds(patience) + " seconds and was stopped."
                   : "no printer took it. Is a printer set up?";
  return "Unable to print " + name + ": " + why + "\n\n" + FirstLines(run.said);
}

}  // namespace pageturner

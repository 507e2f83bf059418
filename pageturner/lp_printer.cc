#include "pageturner/lp_printer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/process.h"

extern char** environ;

namespace pageturner {

namespace {

// What of lp's output the box shows: enough to see what went wrong, and
// no screenful of it. Only the start of the output is kept (the rest is
// read and dropped, so that lp never waits on a full pipe).
constexpr size_t kShownLines = 5;
constexpr size_t kShownCharacters = 400;
constexpr size_t kKeptOutput = 4096;

// Runs argv with its output and errors collected; the exit status, or
// nullopt when it could not run.
std::optional<int> RunCollecting(const std::string& program, std::vector<std::string> argv,
                                 std::string* said) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t pid;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    if (said->size() < kKeptOutput) said->append(buffer, got);
  close(pipeEnds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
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

std::string PrintThroughLp(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  std::optional<std::string> lp = platform::ResolveProgram("lp");
  if (!lp) return "Unable to print " + name + ": the printing command lp is not installed.";
  std::string said;
  // "--" ends lp's options, whatever the file is called.
  std::optional<int> status = RunCollecting(*lp, {"lp", "--", path}, &said);
  if (status == 0) return "";
  return "Unable to print " + name + ": no printer took it. Is a printer set up?\n\n" +
         FirstLines(said);
}

}  // namespace pageturner

#include "pageturner/lp_printer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/process.h"

extern char** environ;

namespace pageturner {

namespace {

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
    said->append(buffer, got);
  close(pipeEnds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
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
  while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
  return "Unable to print " + name + ": no printer took it. Is a printer set up?\n\n" + said;
}

}  // namespace pageturner

#include "pageturner/collected_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace pageturner {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often the wait looks whether the program has ended while its output
// is quiet.
constexpr milliseconds kLookAgain{50};

// The reading end of a started program's output and errors. Reading ends
// at the pipe's end, or when the caller stops asking: a child the program
// left behind may hold the pipe open for ever.
class OutputPipe {
 public:
  explicit OutputPipe(int readEnd) : readEnd_(readEnd) {}
  ~OutputPipe() { Close(); }
  OutputPipe(const OutputPipe&) = delete;
  OutputPipe& operator=(const OutputPipe&) = delete;

  // Waits up to wait for output and appends what came to *said, up to kept
  // bytes. False when nothing came; after the pipe's end it only waits
  // (poll passes over a closed end).
  bool ReadFor(milliseconds wait, size_t kept, std::string* said) {
    pollfd watched{.fd = readEnd_, .events = POLLIN};
    if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buffer[512];
    ssize_t got = read(readEnd_, buffer, sizeof buffer);
    if (got <= 0) {
      if (got == 0 || errno != EINTR) Close();
      return false;
    }
    if (said->size() < kept) said->append(buffer, got);
    return true;
  }

 private:
  void Close() {
    if (readEnd_ >= 0) close(readEnd_);
    readEnd_ = -1;
  }

  int readEnd_;
};

struct Started {
  pid_t pid;
  int readEnd;  // of its output and errors
};

// Starts argv with its output and errors into a pipe, in a process group of
// its own, so that it can be stopped with every process it starts.
std::optional<Started> StartCollecting(const std::string& program, std::vector<std::string> argv) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t pid;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) return Started{pid, pipeEnds[0]};
  close(pipeEnds[0]);
  return std::nullopt;
}

// Collects the started program's output until it ends, or until the
// deadline, when its process group is killed.
CollectedRun WaitCollecting(const Started& started, Clock::time_point deadline, size_t kept) {
  CollectedRun run;
  OutputPipe output(started.readEnd);
  int status = 0;
  for (pid_t ended; (ended = waitpid(started.pid, &status, WNOHANG)) != started.pid;) {
    if (ended < 0 && errno != EINTR) return run;
    auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    if (left <= left.zero()) {
      kill(-started.pid, SIGKILL);
      waitpid(started.pid, &status, 0);
      run.timedOut = true;
      return run;
    }
    output.ReadFor(std::min(left, kLookAgain), kept, &run.said);
  }
  // What it wrote before it ended, and no more than the time allows.
  while (Clock::now() < deadline && output.ReadFor(milliseconds(0), kept, &run.said)) {
  }
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  return run;
}

}  // namespace

CollectedRun RunCollecting(const std::string& program, std::vector<std::string> argv,
                           Clock::time_point deadline, size_t kept) {
  std::optional<Started> started = StartCollecting(program, std::move(argv));
  if (!started) return {};
  return WaitCollecting(*started, deadline, kept);
}

}  // namespace pageturner

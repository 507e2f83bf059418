// Printing through lp, with a stand-in lp on PATH that writes down its
// arguments and answers as the CUPS client does, or hangs, or leaves a
// child behind that holds its output. Each case bounds its waits, so a
// print or a child of lp that never ends fails it within seconds.
#include "pageturner/lp_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long a case waits beyond what Pageturner should take, for a print
// to return or for lp's children to go, before it fails instead of hanging:
// a machine under load needs a little, a fault waits for ever.
constexpr milliseconds kSpareTime{10'000};

// A stand-in lp's line that starts a child holding lp's output and errors,
// and writes down the child's id and its process group (lp's id).
constexpr char kSleeper[] = "/bin/sleep infinity & echo $! $$ >> sleepers.txt\n";

struct Sleeper {
  pid_t pid;
  pid_t group;
};

// True while the sleeper has not ended (one ended but not yet reaped has
// the state Z). Its group tells it from a process that took its id later.
bool Runs(const Sleeper& sleeper) {
  std::ifstream stat("/proc/" + std::to_string(sleeper.pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  std::istringstream fields(line.substr(line.rfind(") ") + 2));
  char state = 0;
  pid_t parent = 0, group = 0;
  fields >> state >> parent >> group;
  return state != 'Z' && group == sleeper.group;
}

// Reads the answer pipe to its end, until deadline; false when the end did
// not come by then.
bool ReadToEnd(int readEnd, Clock::time_point deadline, std::string* said) {
  for (;;) {
    auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    pollfd answer{.fd = readEnd, .events = POLLIN};
    int ready = left <= left.zero() ? 0 : poll(&answer, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[4096];
    ssize_t got = read(readEnd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    said->append(buffer, static_cast<size_t>(got));
  }
}

// In the child: prints and sends what PrintThroughLp returned to writeEnd.
[[noreturn]] void PrintAndAnswer(int writeEnd, const std::string& path, milliseconds patience) {
  const std::string said = pageturner::PrintThroughLp(path, patience);
  FILE* answer = fdopen(writeEnd, "w");
  const bool sent = answer && fwrite(said.data(), 1, said.size(), answer) == said.size();
  _exit(answer && fclose(answer) == 0 && sent ? 0 : 1);
}

// PrintThroughLp(path, patience), called in a child process that must
// answer within `within`: a print that waits for lp without end fails the
// case (the child is killed) instead of hanging it.
std::optional<std::string> PrintWithin(const std::string& path, milliseconds patience,
                                       milliseconds within) {
  const auto deadline = Clock::now() + within;
  int ends[2];
  // Closed on exec: lp must not hold the answer's pipe open.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe for the answer";
    return std::nullopt;
  }
  pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    PrintAndAnswer(ends[1], path, patience);
  }
  close(ends[1]);
  if (child < 0) {
    close(ends[0]);
    ADD_FAILURE() << "no child process to print in";
    return std::nullopt;
  }
  std::string said;
  const bool answered = ReadToEnd(ends[0], deadline, &said);
  close(ends[0]);
  if (!answered) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!answered) {
    ADD_FAILURE() << "printing had not returned " << within.count()
                  << " ms after it began: it waits for lp without end";
    return std::nullopt;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return said;
  ADD_FAILURE() << "the child process that printed did not answer whole";
  return std::nullopt;
}

class LpPrinterTest : public ::testing::Test {
 protected:
  LpPrinterTest() {
    oldPath_ = getenv("PATH") ? getenv("PATH") : "";
    fs::create_directory(folder.path() / "bin");
    setenv("PATH", (folder.path() / "bin").c_str(), 1);
  }
  ~LpPrinterTest() override {
    // The whole group: a case that failed may have left lp itself too. A
    // sleeper still in it keeps the group's id from being taken again.
    for (const Sleeper& sleeper : Sleepers())
      if (Runs(sleeper)) kill(-sleeper.group, SIGKILL);
    setenv("PATH", oldPath_.c_str(), 1);
  }

  // PrintThroughLp with an lp that answers at once: it returns within the
  // spare time, however long its patience. After a failure, a text no
  // print returns.
  std::string Print(const std::string& path) {
    return PrintWithin(path, pageturner::kLpPatience, kSpareTime).value_or("(no answer)");
  }
  // PrintThroughLp with an lp that hangs: it returns within its patience
  // and the spare time.
  std::optional<std::string> PrintStoppingLp(const std::string& path, milliseconds patience) {
    return PrintWithin(path, patience, patience + kSpareTime);
  }

  // Whether every child the stand-in lp started has ended, waiting some
  // spare time for them.
  bool SleepersEnd() const {
    const auto deadline = Clock::now() + kSpareTime;
    for (const Sleeper& sleeper : Sleepers())
      while (Runs(sleeper)) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(milliseconds(10));
      }
    return true;
  }

  // The children that the stand-in lp started.
  std::vector<Sleeper> Sleepers() const {
    std::ifstream list(folder.path() / "sleepers.txt");
    std::vector<Sleeper> sleepers;
    for (Sleeper sleeper; list >> sleeper.pid >> sleeper.group;) sleepers.push_back(sleeper);
    return sleepers;
  }

  void InstallLp(const std::string& body) {
    fs::path lp = folder.path() / "bin" / "lp";
    std::ofstream(lp) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> lp-args.txt; done\n"
                      << body;
    fs::permissions(lp, fs::perms::owner_all);
  }

  WorkingFolder folder;
  std::string oldPath_;
};

TEST_F(LpPrinterTest, APrinterThatTakesTheFileLeavesNothingToSay) {
  InstallLp("echo 'request id is office-7 (1 file(s))'\nexit 0\n");
  EXPECT_EQ(Print("Copy of -run7(#0a).txt"), "");
  // The name stays one argument and is never read as an option.
  EXPECT_EQ(folder.Read("lp-args.txt"), "--\nCopy of -run7(#0a).txt\n");
}

TEST_F(LpPrinterTest, NoPrinterIsReportedWithWhatLpSaid) {
  InstallLp("echo 'lp: Error - No default destination.' >&2\nexit 1\n");
  EXPECT_EQ(Print(folder.path() / "Copy of demo-log(rep).txt"),
            "Unable to print Copy of demo-log(rep).txt: no printer took it. Is a printer set "
            "up?\n\nlp: Error - No default destination.");
}

TEST_F(LpPrinterTest, LpsMessageIsCutToItsFirstLines) {
  const std::string kCut = "\n[lp said more; only its first lines are shown.]";
  const std::string kStart = "Unable to print x.txt: no printer took it. Is a printer set up?\n\n";
  struct Case {
    const char* what;
    const char* script;  // what the stand-in lp says
    std::string shown;
  } cases[] = {
      // 2 MB of messages, a line each (PATH holds only lp: shell built-ins).
      {"many lines",
       "i=0; while [ $i -lt 80000 ]; do echo 'lp: Error - printer gone'; i=$((i+1)); done >&2\n"
       "exit 1\n",
       "lp: Error - printer gone\nlp: Error - printer gone\nlp: Error - printer gone\n"
       "lp: Error - printer gone\nlp: Error - printer gone" +
           kCut},
      // One line of 131 072 characters.
      {"one long line",
       "s=e; i=0; while [ $i -lt 17 ]; do s=$s$s; i=$((i+1)); done; printf %s \"$s\" >&2\n"
       "exit 1\n",
       std::string(400, 'e') + kCut},
      // Five lines are all shown.
      {"five lines", "printf 'a\\nb\\nc\\nd\\ne\\n' >&2\nexit 1\n", "a\nb\nc\nd\ne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstallLp(c.script);
    EXPECT_EQ(Print("x.txt"), kStart + c.shown);
  }
}

TEST_F(LpPrinterTest, AnLpThatHangsIsStoppedWithItsChildrenAndNamed) {
  InstallLp(std::string(kSleeper) + "wait\n");
  const std::optional<std::string> said = PrintStoppingLp("Copy of x(dat).txt", milliseconds(1500));
  // A print that never returned stopped nothing.
  ASSERT_TRUE(said.has_value());
  EXPECT_EQ(*said,
            "Unable to print Copy of x(dat).txt: lp did not finish within 1.5 seconds and was "
            "stopped.\n\n");
  // Its child went with it (when lp was stopped before it started one,
  // there is none to wait for).
  EXPECT_TRUE(SleepersEnd()) << "a child of lp still runs " << kSpareTime.count()
                             << " ms after lp was stopped: lp's process group was not stopped";
}

// lp's exit tells whether the printer took the file, even while a child it
// left behind holds its output open.
TEST_F(LpPrinterTest, LpsExitDecidesThoughAChildHoldsItsOutput) {
  struct Case {
    const char* what;
    const char* script;
    const char* shown;
  } cases[] = {
      {"taken", "echo 'request id is office-7 (1 file(s))'\nexit 0\n", ""},
      {"refused", "echo 'lp: Error - No default destination.' >&2\nexit 1\n",
       "Unable to print x.txt: no printer took it. Is a printer set up?\n\n"
       "lp: Error - No default destination."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstallLp(kSleeper + std::string(c.script));
    EXPECT_EQ(Print("x.txt"), c.shown);
  }
}

TEST_F(LpPrinterTest, AMissingLpIsReported) {
  EXPECT_EQ(Print("Copy of x(dat).txt"),
            "Unable to print Copy of x(dat).txt: the printing command lp is not installed.");
}

}  // namespace

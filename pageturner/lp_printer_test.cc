// Printing through lp, with a stand-in lp on PATH that writes down its
// arguments and answers as the CUPS client does, or hangs, or leaves a
// child behind that holds its output.
#include "pageturner/lp_printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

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

class LpPrinterTest : public ::testing::Test {
 protected:
  LpPrinterTest() {
    oldPath_ = getenv("PATH") ? getenv("PATH") : "";
    fs::create_directory(folder.path() / "bin");
    setenv("PATH", (folder.path() / "bin").c_str(), 1);
  }
  ~LpPrinterTest() override {
    for (const Sleeper& sleeper : Sleepers())
      if (Runs(sleeper)) kill(sleeper.pid, SIGKILL);
    setenv("PATH", oldPath_.c_str(), 1);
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
  EXPECT_EQ(pageturner::PrintThroughLp("Copy of -run7(#0a).txt"), "");
  // The name stays one argument and is never read as an option.
  EXPECT_EQ(folder.Read("lp-args.txt"), "--\nCopy of -run7(#0a).txt\n");
}

TEST_F(LpPrinterTest, NoPrinterIsReportedWithWhatLpSaid) {
  InstallLp("echo 'lp: Error - No default destination.' >&2\nexit 1\n");
  EXPECT_EQ(pageturner::PrintThroughLp(folder.path() / "Copy of demo-log(rep).txt"),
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
    EXPECT_EQ(pageturner::PrintThroughLp("x.txt"), kStart + c.shown);
  }
}

TEST_F(LpPrinterTest, AnLpThatHangsIsStoppedWithItsChildrenAndNamed) {
  InstallLp(std::string(kSleeper) + "wait\n");
  EXPECT_EQ(pageturner::PrintThroughLp("Copy of x(dat).txt", std::chrono::milliseconds(1500)),
            "Unable to print Copy of x(dat).txt: lp did not finish within 1.5 seconds and was "
            "stopped.\n\n");
  // Its child went with it (when lp was stopped before it started one,
  // there is none to wait for).
  for (const Sleeper& sleeper : Sleepers())
    while (Runs(sleeper)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
    EXPECT_EQ(pageturner::PrintThroughLp("x.txt"), c.shown);
  }
}

TEST_F(LpPrinterTest, AMissingLpIsReported) {
  EXPECT_EQ(pageturner::PrintThroughLp("Copy of x(dat).txt"),
            "Unable to print Copy of x(dat).txt: the printing command lp is not installed.");
}

}  // namespace

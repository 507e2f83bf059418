// Printing through lp, with a stand-in lp on PATH that writes down its
// arguments and answers as the CUPS client does.
#include "pageturner/lp_printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

class LpPrinterTest : public ::testing::Test {
 protected:
  LpPrinterTest() {
    oldPath_ = getenv("PATH") ? getenv("PATH") : "";
    fs::create_directory(folder.path() / "bin");
    setenv("PATH", (folder.path() / "bin").c_str(), 1);
  }
  ~LpPrinterTest() override { setenv("PATH", oldPath_.c_str(), 1); }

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

TEST_F(LpPrinterTest, AMissingLpIsReported) {
  EXPECT_EQ(pageturner::PrintThroughLp("Copy of x(dat).txt"),
            "Unable to print Copy of x(dat).txt: the printing command lp is not installed.");
}

}  // namespace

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

TEST_F(LpPrinterTest, AMissingLpIsReported) {
  EXPECT_EQ(pageturner::PrintThroughLp("Copy of x(dat).txt"),
            "Unable to print Copy of x(dat).txt: the printing command lp is not installed.");
}

}  // namespace

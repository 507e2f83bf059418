// The built Ionforge run for real in the demo folder, a script playing the
// operator.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "testing/demo_folder.h"
#include "testing/program_run.h"

namespace {

class IonforgeRunTest : public ::testing::Test {
 protected:
  IonforgeRunTest() {
    demo = MakeDemoFolder(folder);
    EXPECT_FALSE(demo.empty());
    std::filesystem::current_path(demo);
  }

  std::string Read(const std::string& name) { return folder.Read("demo/" + name); }

  WorkingFolder folder;
  std::filesystem::path demo;
};

TEST_F(IonforgeRunTest, CalciumAt15MevPerNucleonReachesTheDeviceAndHandsOver) {
  ProgramRun run = RunProgramScripted("Ionforge",
                                      "text 1001 15\n"
                                      "text 1015 Ca\n"
                                      "click 1018\n"
                                      "select 1017 0\n"
                                      "box Ok 15.0 MeV/u Ca @ K150 beam selected successfully.\n"
                                      "click 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, std::vector<std::string>{"TovrinW.exe"});

  EXPECT_EQ(Read("CurrentBeamNZAMeV.dat"), "0   20   39.963   599.445\n");
  EXPECT_EQ(Read("CurrentBeamName.dat"), "15.0 MeV/u Ca @ K150\n");
  // Beam number 0, no degrader, a positive energy, LET and range at the
  // device, the beam's own energy behind the degrader.
  const std::string results = Read("CurrentBeamDELReB.dat");
  EXPECT_TRUE(std::regex_match(
      results, std::regex("0   0   [1-9][0-9.]*   [1-9][0-9.]*   [1-9][0-9.]*   599.445   "
                          "[0-9.]+\n")))
      << results;
  EXPECT_NE(Read("RangeTable.txt"), "");
  EXPECT_FALSE(std::filesystem::exists("atempt.txt"));

  // The demo's log already holds its runs: the new line comes last.
  const std::string log = Read("demo-log");
  EXPECT_TRUE(std::regex_search(log, std::regex("\n[0-9]{2}/[0-9]{2}/[0-9]{2}   [0-9:]{8}   "
                                                "New Ionforge: 15\\.0 MeV/u Ca @ K150\n$")))
      << log;
  // The history holds the demo's selection of its 40Ar beam, then this
  // one; only the entries of beam number 0 are listed as Ionforge's.
  const std::string history = Read("HistoryOfAllBeams.dat");
  ASSERT_TRUE(std::regex_match(history, std::regex(" 66  .*\n  0  [0-9/]{8}  [0-9:]{8}\n")))
      << history;
  const std::string entry = history.substr(history.find('\n') + 1);
  EXPECT_EQ(Read("HistoryOfCurrentBeam.dat"),
            "Ionforge \nhas been selected on \n \n" + entry.substr(3));
}

TEST_F(IonforgeRunTest, CancelStartsTovrinWByItsLowerCaseNameAndWritesNothing) {
  const std::string historyBefore = Read("HistoryOfAllBeams.dat");
  const std::string currentHistoryBefore = Read("HistoryOfCurrentBeam.dat");
  ProgramRun run = RunProgramScripted("Ionforge", "text 1000 19\nspin 1012 1\nescape\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, std::vector<std::string>{"tovrinw.exe"});
  EXPECT_EQ(Read("CurrentBeamNZAMeV.dat"), "66   18   39.9624   599.436\n");
  EXPECT_EQ(Read("CurrentBeamNZAMeV.tmp"), "66   18   39.9624   599.436");
  EXPECT_EQ(Read("HistoryOfAllBeams.dat"), historyBefore);
  EXPECT_EQ(Read("HistoryOfCurrentBeam.dat"), currentHistoryBefore);
}

}  // namespace

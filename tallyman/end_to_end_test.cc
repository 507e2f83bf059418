// The built Tallyman run for real, headless, in a folder holding finished
// run files, a script playing the operator.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/program_run.h"
#include "testing/run_files.h"
#include "testing/working_folder.h"

namespace {

// Each run starts in a fresh working folder holding the run-summary fixture files.
class TallymanRunTest : public ::testing::Test {
 protected:
  TallymanRunTest() { CopyRunSummaryFixture(folder); }

  WorkingFolder folder;
};

// Box lines give the answer to the question that the following selection raises; "select 1000 0"
// picks BeamTest, the first log, and "click 1" ends with OK.
TEST_F(TallymanRunTest, ChoosingTheLogWritesItsTableAndShowsIt) {
  // The logs are listed sorted: BeamTest, Calib.
  ProgramRun run = RunProgramScripted("Tallyman",
                                      "box Yes Create report for file BeamTest? \n"
                                      "select 1000 0\n"
                                      "click 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Tallyman starts no other program.
  EXPECT_TRUE(run.starts.empty());
  // The table is written to BeamTest.rep and shown through a copy that holds the same text.
  EXPECT_EQ(folder.Read("BeamTest.rep"), FixtureRunSummaryTable());
  EXPECT_EQ(folder.Read("Copy of BeamTest(rep).txt"), FixtureRunSummaryTable());
}

TEST_F(TallymanRunTest, AFileErrorIsReportedAndTallymanGoesOnToTheNextRequest) {
  // A folder named Calib.rep keeps Calib's table from being written, so asking for it raises the
  // opening error.
  std::filesystem::create_directory("Calib.rep");
  ProgramRun run =
      RunProgramScripted("Tallyman",
                         "box Yes Create report for file Calib? \n"
                         "box Ok Error opening file Calib.rep - please fix the problem and restart "
                         "the program.\n"
                         "select 1000 1\n"
                         "box Yes Create report for file BeamTest? \n"
                         "select 1000 0\n"
                         "box Yes View report file BeamTest.rep? \n"
                         "select 1001 0\n"
                         "escape\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // The error box also shows in the run's error output under the Tallyman caption, and the later
  // BeamTest request still writes its table, so the error does not stop the dialog.
  EXPECT_NE(run.errors.find("box [Tallyman] Error opening file Calib.rep"), std::string::npos)
      << run.errors;
  EXPECT_EQ(folder.Read("BeamTest.rep"), FixtureRunSummaryTable());
}

}  // namespace

// The built IonpickerK150 run for real in a station folder laid out like
// the demo folder, a script playing the operator.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "testing/demo_files.h"
#include "testing/program_run.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"

namespace {

// The fatal box of an opening without the cyclotron file.
const std::string kNoCyclotronBox =
    "Error opening file CyclotronInUse.dat - please fix the problem and restart the program.";

class IonpickerRunTest : public ::testing::Test {
 protected:
  IonpickerRunTest() {
    WriteBeamProgramStation(folder);  // mode 3: the log lies here
    CopyK150BeamList(folder);
  }

  WorkingFolder folder;
};

TEST_F(IonpickerRunTest, SelectingArgonAt15MevPerNucleonCommitsRecordsAndHandsOver) {
  WriteLayerSet(folder, "Stack.lay", {Substrate(), Aluminium(2)}, false);
  ProgramRun run = RunProgramScripted("IonpickerK150",
                                      "click 1023\n"
                                      "box Ok 15.0 MeV/u 40Ar @ K150 beam selected successfully.\n"
                                      "click 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, std::vector<std::string>{"TovrinW.exe"});

  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), "66   18   39.9624   599.436\n");
  EXPECT_EQ(folder.Read("CurrentBeamName.dat"), "15.0 MeV/u 40Ar @ K150\n");
  EXPECT_EQ(folder.Read("CurrentBeamName.dat").size(), 22u + 1);
  EXPECT_TRUE(std::regex_match(folder.Read("CurrentBeamDELReB.dat"),
                               std::regex("66   0   [0-9.]+   [0-9.]+   [0-9.]+   599.436   "
                                          "[0-9.]+\n")))
      << folder.Read("CurrentBeamDELReB.dat");
  EXPECT_NE(folder.Read("RangeTable.txt"), "");
  EXPECT_EQ(folder.Read("UpdateHistory.dat"), "0\n");

  const std::string log = folder.Read("run2024");
  EXPECT_TRUE(std::regex_match(log, std::regex("[0-9]{2}/[0-9]{2}/[0-9]{2}   [0-9:]{8}   "
                                               "New beam: 15\\.0 MeV/u 40Ar @ K150\n")))
      << log;
  const std::string entry = folder.Read("HistoryOfAllBeams.dat");
  EXPECT_TRUE(std::regex_match(entry, std::regex(" 66  [0-9/]{8}  [0-9:]{8}\n"))) << entry;
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
            "15.0 MeV/u 40Ar @ K150 \nhas been selected on \n \n" + entry.substr(3));
  EXPECT_EQ(folder.Read("Copy of HistoryOfCurrentBeam(dat).txt"),
            folder.Read("HistoryOfCurrentBeam.dat"));
}

TEST_F(IonpickerRunTest, ABeamStoppedInALayerHandsOverToThePositioningProgram) {
  // A millimetre of gold in front of the device stops any K150 beam.
  WriteLayerSet(folder, "Thick.lay", {Substrate(), Gold(1, kMillimetre)}, false);
  // The positioning program is not installed here: its start fails.
  ProgramRun run = RunProgramScripted("IonpickerK150",
                                      "click 1020\n"
                                      "box Ok Beam fully stopped in gold layer.\n"
                                      "box Ok 15.0 MeV/u 4He @ K150 beam selected successfully.\n"
                                      "box Ok Unable to start Stagehand.exe\n"
                                      "click 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(run.starts.empty());
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), "63   2   4.0026   60.039\n");
  EXPECT_NE(run.errors.find("box [Ionpicker] Unable to start Stagehand.exe"), std::string::npos)
      << run.errors;
}

TEST_F(IonpickerRunTest, CancelStartsTovrinWAndEndsWithoutWritingTheBeam) {
  ProgramRun run = RunProgramScripted("IonpickerK150", "click 1008\nescape\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, std::vector<std::string>{"TovrinW.exe"});
  EXPECT_FALSE(folder.Exists("HistoryOfAllBeams.dat"));
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), "54   18   39.9624   375.647\n");
}

TEST_F(IonpickerRunTest, ABoxRaisedWhileTheDialogOpensIsAnsweredByTheScript) {
  std::filesystem::remove(folder.path() / "CyclotronInUse.dat");
  ProgramRun run = RunProgramScripted("IonpickerK150", "box Ok " + kNoCyclotronBox + "\n");
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_TRUE(run.starts.empty());
}

// A script must use each box line it holds, with an answer the box has.
TEST_F(IonpickerRunTest, AWronglyAnsweredBoxLineFailsTheRun) {
  std::filesystem::remove(folder.path() / "CyclotronInUse.dat");
  ProgramRun run = RunProgramScripted("IonpickerK150", "box Yes " + kNoCyclotronBox + "\n");
  EXPECT_EQ(run.exitCode, 3) << run.errors;
  EXPECT_NE(run.errors.find("answer Yes is not a button of box"), std::string::npos) << run.errors;
}

// Box lines a run never used are named on stderr, the expected box never
// shown and the line the run never reached alike. They fail a run that
// ended well (exit code 5); a fatal exit keeps its own code, so that a
// script's runner still sees the program's fault.
TEST_F(IonpickerRunTest, UnusedBoxLinesAreNamedAndFailOnlyARunThatEndedWell) {
  const std::string spare = "box Ok Never shown\nescape\nbox Ok Spare\n";
  const std::string named[] = {"box line unused: box \"Never shown\" answered Ok\n",
                               "box line unused: line 4: box Ok Spare\n"};
  // The dialog opens without a box here and ends on escape.
  ProgramRun ended = RunProgramScripted("IonpickerK150", "# ends well\n" + spare);
  EXPECT_EQ(ended.exitCode, 5) << ended.errors;
  std::filesystem::remove(folder.path() / "CyclotronInUse.dat");
  ProgramRun fatal =
      RunProgramScripted("IonpickerK150", "box Ok " + kNoCyclotronBox + "\n" + spare);
  EXPECT_EQ(fatal.exitCode, 1) << fatal.errors;
  for (const std::string& line : named) {
    EXPECT_NE(ended.errors.find(line), std::string::npos) << ended.errors;
    EXPECT_NE(fatal.errors.find(line), std::string::npos) << fatal.errors;
  }
}

}  // namespace

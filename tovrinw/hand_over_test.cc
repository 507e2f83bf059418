/*
 * Tests the hand-over buttons, Help, Clear and the exit path of the main dialog against the
 * simulated station that the TovrinWTest fixture provides: a working folder, a backend that
 * records started programs and process calls, and the log. Each test clicks through Click and then
 * checks three things: the log lines, the programs the backend started, and what the folder holds
 * afterwards. Message boxes and fatal errors are announced with ExpectOkBox or ExpectError before
 * the click that raises them. Parameterised suites cover the table of buttons, the degrader
 * tolerance around 0.05 and the cyclotron numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/help_page.h"
#include "platform/program_exit.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/scaler_simulation.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Icon;

class HandOverTest : public TovrinWTest {
 protected:
  // Writes the instance marker and the calculation trace into the folder, so that ExpectExited can
  // prove the exit path deletes both.
  HandOverTest() {
    UseSimulatedStation();
    folder.Write("TovrinW.run", "");
    folder.Write("atempt.txt", "trace");
  }
  // The control is enabled before the click, so that each test reaches the handler whatever
  // enabled state earlier steps left it in.
  void Click(int id) {
    dialog.EnableItem(id, true);
    dialog.UserClick(id);
  }
  // What the exit path leaves behind.
  void ExpectExited() {
    // The exit path ends through the base dialog's OnOK, so the result is the OK id even though
    // the dialog's own OnOK does nothing.
    EXPECT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.Result(), platform::kIdOk);
    EXPECT_FALSE(folder.Exists("TovrinW.run"));
    EXPECT_FALSE(folder.Exists("atempt.txt"));
    // These are the closed scaler readouts written out as text: eight values of -1 separated by
    // two spaces.
    EXPECT_EQ(folder.Read(kScalerReadoutsFile), "-1  -1  -1  -1  -1  -1  -1  -1\n");
    // With the lock off, the factor is written with a positive sign; 10 is the factor the
    // simulated station starts with.
    EXPECT_EQ(folder.Read("CalibrationFactor.dat"), "10");
  }
  CTovrinWDlg dialog;
};

// exits is true for the buttons that go through HandOver and false for the two that only start
// their program beside TovrinW.
struct ButtonCase {
  int id;
  const char* log;
  const char* started;
  bool exits;
};

class HandOverButtonTest : public HandOverTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HandOverButtonTest, LogsStartsAndEndsTovrinWOrStaysOpen) {
  const ButtonCase& c = GetParam();
  Click(c.id);
  // Every button writes exactly one log line and starts exactly one program, whether or not it
  // then exits.
  EXPECT_EQ(LogMessages(), std::vector<std::string>{c.log});
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{c.started});
  if (c.exits) {
    ExpectExited();
  } else {
    // Set Bias and Shotplanner never reach the exit path, so the dialog stays open and the marker
    // stays in place.
    EXPECT_FALSE(dialog.Ended());
    EXPECT_TRUE(folder.Exists("TovrinW.run"));
  }
}

// The layer buttons log the program they start, not their caption.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HandOverButtonTest,
    ::testing::Values(
        ButtonCase{kRigshiftButtonId, "Clicked Rigshift.", "Rigshift.exe", true},
        ButtonCase{kStagehandButtonId, "Clicked Stagehand.", "Stagehand.exe", true},
        ButtonCase{kDefineLayersButtonId, "Clicked Plyshaper.", "Plyshaper.exe", true},
        ButtonCase{kEditLayersButtonId, "Clicked Plywright.", "Plywright.exe", true},
        ButtonCase{kLoadLayersButtonId, "Clicked Plypicker.", "Plypicker.exe", true},
        ButtonCase{kPrefsmithButtonId, "Clicked Prefsmith.", "Prefsmith.exe", true},
        ButtonCase{kSetHardwareButtonId, "Clicked Set Hardware.", "Rigpicker.exe", true},
        ButtonCase{kSetBiasButtonId, "Clicked Set Bias.", "Glowkeeper.exe", false},
        ButtonCase{kShotplannerButtonId, "Clicked Shotplanner.", "Shotplanner.exe", false}));

// The hand-over goes on to the exit path even after the start fails with its exclamation box,
// because HandOver runs the exit path unconditionally.
TEST_F(HandOverTest, AButtonWhoseProgramIsMissingStillEndsTovrinW) {
  backend.MarkMissing("Plypicker");
  ExpectOkBox("Unable to start Plypicker.exe", Icon::Exclamation);
  Click(kLoadLayersButtonId);
  ExpectExited();
}

// Nothing guards against a repeated click: each click starts Glowkeeper again, and the button
// stays enabled.
TEST_F(HandOverTest, SetBiasTwiceStartsTheBiasProgramTwice) {
  Click(kSetBiasButtonId);
  Click(kSetBiasButtonId);
  EXPECT_EQ(backend.StartedPrograms(),
            (std::vector<std::string>{"Glowkeeper.exe", "Glowkeeper.exe"}));
  EXPECT_TRUE(dialog.State(kSetBiasButtonId).enabled);
}

// The degrader must be out (|S| within the options' tolerance of 0.05,
// equality allowed) before another beam may be chosen.
class BeamButtonTest : public HandOverTest, public ::testing::WithParamInterface<double> {};

// The check is |S| > tolerance, so 0.05 and -0.05 pass exactly at the limit. With no cyclotron
// file written, the fixture's cyclotron is not 150 and the K500 program starts.
TEST_P(BeamButtonTest, DegraderWithinTheTolerance) {
  Positioner.Positions[kAxisS] = GetParam();
  Click(kIonpickerButtonId);
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Clicked Ionpicker."});
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{"IonpickerK500.exe"});
  ExpectExited();
}

INSTANTIATE_TEST_SUITE_P(Within, BeamButtonTest, ::testing::Values(0.0, 0.02, 0.05, -0.05));

// -0.06 exceeds the tolerance by 0.01. Stagehand is started directly without StartBeside, so no
// log line is written before the exit path.
TEST_F(HandOverTest, BeamButtonSendsToThePositionerWhileADegraderIsIn) {
  Positioner.Positions[kAxisS] = -0.06;
  ExpectOkBox("Please remove the degraders before selecting another beam.", Icon::Exclamation);
  Click(kIonpickerButtonId);
  EXPECT_TRUE(LogMessages().empty());
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{"Stagehand.exe"});
  ExpectExited();
}

class BeamProgramTest : public HandOverTest,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
};

// Only the exact value 150 selects the K150 program; 0, 9999 and every other number fall to K500.
TEST_P(BeamProgramTest, StartsTheCyclotronsBeamProgram) {
  folder.Write("CyclotronInUse.dat", GetParam().first);
  Click(kIonpickerButtonId);
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{GetParam().second});
}

INSTANTIATE_TEST_SUITE_P(Cyclotrons, BeamProgramTest,
                         ::testing::Values(std::pair{"150", "IonpickerK150.exe"},
                                           std::pair{"500", "IonpickerK500.exe"},
                                           std::pair{"0", "IonpickerK500.exe"},
                                           std::pair{"9999", "IonpickerK500.exe"}));

// Each missing file throws ProgramExit from its reader before anything starts. UseSimulatedStation
// restores the folder between the two cases, and the marker survives because the exit path is
// never reached.
TEST_F(HandOverTest, BeamButtonsFileFailuresEndTheProgram) {
  std::filesystem::remove(folder.path() / "Options.dat");
  ExpectError("Error opening file Options.dat - please fix the problem and restart the program");
  EXPECT_THROW(Click(kIonpickerButtonId), platform::ProgramExit);
  UseSimulatedStation();
  std::filesystem::remove(folder.path() / "CyclotronInUse.dat");
  ExpectError(
      "Error opening file CyclotronInUse.dat - please fix the problem and restart the program.");
  EXPECT_THROW(Click(kIonpickerButtonId), platform::ProgramExit);
  EXPECT_TRUE(backend.StartedPrograms().empty());
  EXPECT_TRUE(folder.Exists("TovrinW.run"));
}

// The lock shows only in the file, as -12.5; the value in memory keeps its positive sign. The
// marker and trace are already gone, and std::remove fails silently on them.
TEST_F(HandOverTest, ExitKeepsTheLockInTheFactorsSign) {
  CurrentCalibrationFactor = 12.5;
  dialog.m_bCalibrationLocked = true;
  std::filesystem::remove(folder.path() / "TovrinW.run");
  std::filesystem::remove(folder.path() / "atempt.txt");
  Click(kExitProgramButtonId);  // nothing to remove: no message
  EXPECT_EQ(folder.Read("CalibrationFactor.dat"), "-12.5");
  EXPECT_EQ(CurrentCalibrationFactor, 12.5);
  EXPECT_TRUE(dialog.Ended());
  EXPECT_TRUE(LogMessages().empty());
}

// A directory in place of the factor file makes the write fail. The error is shown, and the marker
// removal and the scaler readouts still follow.
TEST_F(HandOverTest, ExitGoesOnWhenTheFactorCannotBeSaved) {
  std::filesystem::create_directory(folder.path() / "CalibrationFactor.dat");
  ExpectError(
      "Error opening file calibrationfactor.dat - please fix the problem and restart the program");
  Click(kExitProgramButtonId);
  EXPECT_TRUE(dialog.Ended());
  EXPECT_FALSE(folder.Exists("TovrinW.run"));
  EXPECT_EQ(folder.Read(kScalerReadoutsFile), ClosedScalerReadouts());
}

// OnOK and OnCancel are empty overrides, so none of these three events ends the dialog or touches
// the marker.
TEST_F(HandOverTest, EnterEscAndTheCloseBoxDoNothing) {
  dialog.UserEnter();
  dialog.UserEscape();
  dialog.UserClose();
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(folder.Exists("TovrinW.run"));
}

TEST_F(HandOverTest, ClearEmptiesTheStatusLineAndLogs) {
  dialog.ShowStatus("The beam parameters are being adjusted - please wait. ");
  Click(kClearButtonId);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "");
  EXPECT_EQ(dialog.m_strStatus, "");
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Status bar cleared."});
}

// With the page present, Help makes one process call whose argument is the page name. Without it,
// an information box gives the text from HelpPageMissingText. Neither case logs or exits.
TEST_F(HandOverTest, HelpOpensThePageOrSaysWhereItIs) {
  folder.Write("TovrinW.htm", "<html></html>");
  Click(platform::kIdHelp);
  ASSERT_EQ(backend.ProcessCalls().size(), 1u);
  EXPECT_EQ(backend.ProcessCalls()[0].argv, std::vector<std::string>{"TovrinW.htm"});
  std::filesystem::remove(folder.path() / "TovrinW.htm");
  ExpectOkBox(HelpPageMissingText("TovrinW.htm"), Icon::Information);
  Click(platform::kIdHelp);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(LogMessages().empty());
}

}  // namespace

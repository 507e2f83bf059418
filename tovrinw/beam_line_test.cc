/*
 * Drives the beam-line handlers of a CTovrinWDlg against the backend's scripted message boxes:
 * shutter moves and their containment questions in each station mode, the operator hand-over, the
 * shield radios and their file, and Check Beam. Each expected box is queued before the click that
 * shows it. PendingBoxes() being 0 afterwards confirms that the box was shown.
 */
#include "tovrinw/beam_line.h"

#include <gtest/gtest.h>

#include <set>

#include "testing/exit_code.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;
using platform::Icon;

constexpr const char* kS2OpenQuestion =
    "Downstream shutter (S2) is already open - opening the upstream shutter (S1) may breach "
    "beam containment.";
constexpr const char* kS1OpenQuestion =
    "Upstream shutter (S1) is already open - opening the downstream shutter (S2) may breach "
    "beam containment.";
const int kShutterButtons[] = {1050, 1049, 1052, 1051};  // Open S1, Close S1, Open S2, Close S2

class BeamLineTest : public TovrinWTest {
 protected:
  // Queues the OK/Cancel error box that OpenShutter shows when the other shutter is open outside a
  // run, answered with answer.
  void ExpectContainmentQuestion(const char* text, Answer answer) {
    backend.ExpectBox({.text = text,
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::OkCancel,
                       .icon = Icon::Error,
                       .defaultButton = 0,
                       .answer = answer});
  }
  // The shutters as start-up leaves them: Close S2, then Open S1.
  void StartUpShutters() {
    dialog.OnBnClickedCloseS2();
    dialog.OnBnClickedOpenS1();
  }
  // Each move sets both buttons of its shutter, so this set of enabled ids shows the state of
  // every shutter at once.
  std::set<int> EnabledShutterButtons() const {
    std::set<int> enabled;
    for (int id : kShutterButtons)
      if (dialog.State(id).enabled) enabled.insert(id);
    return enabled;
  }

  CTovrinWDlg dialog;
};

TEST_F(BeamLineTest, SimulatedShuttersFollowTheStateTableWithTheirQuestions) {
  struct Step {
    int click;
    const char* question;  // nullptr: none
    Answer answer;
    int s1Closed, s2Closed;
    std::set<int> enabled;
  };
  // Traced from start-up (S1 open, S2 closed): closing S1 leaves both closed. Opening S2 then asks
  // nothing because S1 is closed. Opening S1 while S2 is open asks kS2OpenQuestion, and Cancel
  // changes neither a flag nor a button.
  const Step steps[] = {
      {1049, nullptr, Answer::Ok, 1, 1, {1050, 1052}},              // both closed
      {1052, nullptr, Answer::Ok, 1, 0, {1050, 1051}},              // S1 closed, S2 open
      {1050, kS2OpenQuestion, Answer::Cancel, 1, 0, {1050, 1051}},  // Cancel: as it was
      {1050, kS2OpenQuestion, Answer::Ok, 0, 0, {1049, 1051}},      // both open
      {1051, nullptr, Answer::Ok, 0, 1, {1049, 1052}},              // after start-up again
      {1052, kS1OpenQuestion, Answer::Cancel, 0, 1, {1049, 1052}},
      {1052, kS1OpenQuestion, Answer::Ok, 0, 0, {1049, 1051}},
  };
  UseLog();
  for (int mode : {1, 3}) {
    SCOPED_TRACE(mode);
    StationMode = mode;
    // Clears both flags so that each mode starts from the same state, whatever the previous mode
    // left.
    BeamLine = {};
    for (int id : kShutterButtons) dialog.EnableItem(id, true);
    StartUpShutters();
    EXPECT_EQ(BeamLine.S1Closed, 0);
    EXPECT_EQ(BeamLine.S2Closed, 1);
    EXPECT_EQ(EnabledShutterButtons(), (std::set<int>{1049, 1052}));
    for (const Step& step : steps) {
      SCOPED_TRACE(step.click);
      if (step.question) ExpectContainmentQuestion(step.question, step.answer);
      dialog.UserClick(step.click);
      EXPECT_EQ(backend.PendingBoxes(), 0u);
      EXPECT_EQ(BeamLine.S1Closed, step.s1Closed);
      EXPECT_EQ(BeamLine.S2Closed, step.s2Closed);
      EXPECT_EQ(EnabledShutterButtons(), step.enabled);
    }
  }
  EXPECT_FALSE(AnythingLogged()) << "shutters log nothing";
}

// Outside modes 1 and 3 every shutter handler returns before touching a flag, a button or a box,
// so the flags and buttons keep what they held before the clicks.
TEST_F(BeamLineTest, RealShuttersAreLeftToThePositioningProgram) {
  for (int mode : {0, 2}) {
    StationMode = mode;
    StartUpShutters();
    for (int id : kShutterButtons) dialog.UserClick(id);
    dialog.OnBnClickedOpenS1();
    EXPECT_EQ(BeamLine.S1Closed, 0);
    EXPECT_EQ(BeamLine.S2Closed, 1);
    EXPECT_EQ(EnabledShutterButtons(), (std::set<int>{1049, 1050, 1051, 1052}));
  }
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// With Flags.RunInProgress set, OpenShutter skips the question even though the other shutter is
// open, so both shutters end open.
TEST_F(BeamLineTest, DuringARunOpeningAsksNothing) {
  StationMode = 1;
  Flags.RunInProgress = 1;
  BeamLine.S1Closed = 0;
  BeamLine.S2Closed = 0;
  dialog.OnBnClickedOpenS1();
  dialog.OnBnClickedOpenS2();
  EXPECT_TRUE(backend.ShownBoxes().empty());
  EXPECT_EQ(BeamLine.S1Closed, 0);
  EXPECT_EQ(BeamLine.S2Closed, 0);
}

class OperatorEnableTest : public BeamLineTest {
 protected:
  // Starts with the user's controls on and the operator's off, the state the first click hands
  // over from. Writing 150 to CyclotronInUse.dat selects the K150, where the test expects the
  // shield radio among the operator's controls.
  OperatorEnableTest() {
    UseLog();
    folder.Write("CyclotronInUse.dat", "150\n");
    dialog.EnableUserControls();
    dialog.DisableOperatorControls();
  }
  void ExpectBeamAvailable() {
    ExpectOkBox("The beam is now available for radiation testing.", Icon::Information);
  }
};

TEST_F(OperatorEnableTest, TheOperatorTakesOverAndHandsBackWithABoxAndALogLine) {
  dialog.UserClick(kOperatorEnableCheckId);
  EXPECT_TRUE(dialog.m_bOperatorEnabled);
  EXPECT_EQ(dialog.IsChecked(kOperatorEnableCheckId), 1);
  EXPECT_FALSE(dialog.State(kRunButtonId).enabled);         // Run...
  EXPECT_TRUE(dialog.State(kExitProgramButtonId).enabled);  // Exit Program
  EXPECT_TRUE(dialog.State(kShieldOutRadioId).enabled);     // shield at the K150
  EXPECT_EQ(dialog.GetItemText(kStatusEditId),
            "The beam parameters are being adjusted - please wait. ");
  EXPECT_TRUE(LogMessages().empty());

  // Handing back shows this information box and then logs one line; Run comes back only because
  // EnableUserControls runs while Flags.ProtectionArmed is set.
  ExpectBeamAvailable();
  dialog.UserClick(kOperatorEnableCheckId);
  EXPECT_FALSE(dialog.m_bOperatorEnabled);
  EXPECT_EQ(dialog.IsChecked(kOperatorEnableCheckId), 0);
  EXPECT_TRUE(dialog.State(kRunButtonId).enabled);
  EXPECT_FALSE(dialog.State(kExitProgramButtonId).enabled);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "");
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Beam available to the users."});
}

// With protection off during a run, the second click skips EnableUserControls, and
// DisableOperatorControls takes Exit Program, so Run, Measure and Exit Program all stay disabled.
TEST_F(OperatorEnableTest, ClickedTwiceDuringARunTheUserControlsStayOff) {
  Flags.RunInProgress = 1;
  Flags.ProtectionArmed = 0;
  dialog.DisableUserControls();
  dialog.UserClick(kOperatorEnableCheckId);
  ExpectBeamAvailable();
  dialog.UserClick(kOperatorEnableCheckId);
  EXPECT_FALSE(dialog.State(kRunButtonId).enabled);
  EXPECT_FALSE(dialog.State(kMeasureButtonId).enabled);  // Measure
  EXPECT_FALSE(dialog.State(kExitProgramButtonId).enabled);
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Beam available to the users."});
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

// Each radio writes its value and a line end to ShieldStatus.dat, and sets both
// BeamLine.ShieldStatus and m_nShield.
TEST_F(BeamLineTest, TheShieldRadiosWriteTheirValueAndLogNothing) {
  UseLog();
  dialog.EnableItem(kShieldOutRadioId, true);
  dialog.EnableItem(kShieldInRadioId, true);
  dialog.UserClick(kShieldInRadioId);
  EXPECT_EQ(folder.Read("ShieldStatus.dat"), "1\n");
  EXPECT_EQ(BeamLine.ShieldStatus, 1);
  EXPECT_EQ(dialog.m_nShield, 1);
  dialog.UserClick(kShieldOutRadioId);
  EXPECT_EQ(folder.Read("ShieldStatus.dat"), "0\n");
  EXPECT_EQ(BeamLine.ShieldStatus, 0);
  EXPECT_EQ(dialog.m_nShield, 0);
  EXPECT_FALSE(AnythingLogged());
}

TEST_F(BeamLineTest, AShieldFileThatCannotBeWrittenEndsTheProgram) {
  // Writing a file below ShieldStatus.dat makes that name a folder, so replacing its content fails
  // and SetShield ends the program with code 1 after the error box.
  folder.Write("ShieldStatus.dat/x", "");
  ExpectError(
      "Error opening file ShieldStatus.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(ExitCodeOf([&] { dialog.OnBnClickedShieldIn(); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

// ShowWarning's box carries the exclamation icon; two queued boxes for two clicks show the same
// box on every click.
TEST_F(BeamLineTest, CheckBeamAlwaysGivesTheSameAnswer) {
  for (int i = 0; i < 2; ++i)
    ExpectOkBox("This function is not supported by the presenty available hardware.",
                Icon::Exclamation);
  dialog.UserClick(kCheckBeamButtonId);
  dialog.UserClick(kCheckBeamButtonId);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(BeamLineTest, TheShieldFileIsReadAsOutOrIn) {
  struct Case {
    const char* content;
    int before, status;
  } cases[] = {{"1\n", 0, 1}, {"0\n", 1, 0}, {"7", 0, 1}, {"-2", 1, 0}, {"", 1, 1}, {"x", 0, 0}};
  for (const Case& c : cases) {
    folder.Write("ShieldStatus.dat", c.content);
    BeamLine.ShieldStatus = c.before;
    ReadShieldStatusOrExit(&dialog);
    EXPECT_EQ(BeamLine.ShieldStatus, c.status) << c.content;
  }
  // Without the file, ReadShieldStatusOrExit cannot open it and ends the program with code 1.
  std::filesystem::remove("ShieldStatus.dat");
  ExpectError(
      "Error opening file ShieldStatus.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(ExitCodeOf([&] { ReadShieldStatusOrExit(&dialog); }), 1);
}

}  // namespace

/*
 * Tests typing, locking, storing and measuring the calibration factor through the dialog: which
 * typed values are refused, how the lock check and padlock follow each other, how the file encodes
 * the lock as a sign, that a failed write does not end the program, and what starting a
 * measurement resets and disables. Each box a test expects is queued with ExpectBox or ExpectOkBox
 * before the action that raises it. MeasureTest adds the OK/Cancel explanation box that the
 * measure button shows first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "testing/exit_code.h"
#include "tovrinw/calibration_factor.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;
using platform::Icon;

// The exact text the measure button's explanation box is expected to carry; a change to the
// dialog's wording has to be made here too.
constexpr const char* kExplanation =
    "This measurement is necessary whenever axial gain changes significantly at a low beam "
    "flux. During the measurement the beam parameters are determined based on accumulated "
    "detector counts in order to reduce the statistical uncertainty. The measurement should be "
    "stopped when the fluctuations in the beam parameters become small or acceptable.";

class CalibrationTest : public TovrinWTest {
 protected:
  CalibrationTest() { UseLog(); }
  // Types into the factor edit and presses Set, as a user would, so the dialog reads the value
  // from the edit itself.
  void Set(const std::string& typed) {
    dialog.UserSetText(kCalibrationFactorEditId, typed);
    dialog.UserClick(kSetCalibrationButtonId);
  }
  void ExpectRefusal() {
    ExpectOkBox("Please enter a positive value for the calibration factor.", Icon::Exclamation);
  }
  CTovrinWDlg dialog;
};

TEST_F(CalibrationTest, SetRefusesWhatIsNotAPositiveFiniteNumber) {
  // Zero, negative, non-numeric, blank, non-finite, hexadecimal, overflowing and digit-less input;
  // 1e308 is finite itself, but ten times it, the internal value, is not. After each refusal the
  // edit and its member are cleared and the factor stays at 10, unlocked.
  for (const char* typed :
       {"0", "-2", "abc", "", "  ", "inf", "nan", "0x10", "1e999", "1e308", "-0.5e3", ".e1"}) {
    SCOPED_TRACE(typed);
    ExpectRefusal();
    Set(typed);
    EXPECT_EQ(dialog.GetItemText(kCalibrationFactorEditId), "");
    EXPECT_EQ(dialog.m_strCalibrationFactor, "");
    EXPECT_EQ(CurrentCalibrationFactor, 10.0);
    EXPECT_FALSE(dialog.m_bCalibrationLocked);
  }
  // No queued box may be left over, so every expected refusal was shown, and a refusal writes
  // nothing to the log.
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(LogMessages().empty());
}

// Typed 0.5 is held internally as 5, ten times what is shown, and displayed as 5.00E-01; setting
// an unlocked factor also locks it.
TEST_F(CalibrationTest, SetWhileUnlockedLocksFirstAndShowsTheFactor) {
  Monitor.RefreshCornerSum = 5000;
  Monitor.RefreshCentralSum = 4000;
  Set("0.5");
  EXPECT_EQ(CurrentCalibrationFactor, 5.0);
  EXPECT_TRUE(dialog.m_bCalibrationLocked);
  EXPECT_EQ(dialog.IsChecked(kLockCheckId), 1);
  EXPECT_TRUE(dialog.State(kPadlockPictureId).visible);  // the padlock
  EXPECT_EQ(dialog.GetItemText(kCalibrationFactorEditId), "");
  EXPECT_EQ(dialog.GetItemText(kCalibrationDisplayEditId), "5.00E-01");
  // Setting a factor zeroes the refresh sums, so later refreshes start from nothing.
  EXPECT_EQ(Monitor.RefreshCornerSum, 0);
  EXPECT_EQ(Monitor.RefreshCentralSum, 0);
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Calibration factor locked",
                                                     "Calibration factor set to 5.00E-01."}));
  // Set leaves the file unwritten; the next line checks what would be stored, -5 for a locked 5.
  EXPECT_FALSE(folder.Exists("CalibrationFactor.dat")) << "the exit path stores it";
  EXPECT_EQ(CalibrationFactorFileContent(CurrentCalibrationFactor, true), "-5");
}

TEST_F(CalibrationTest, SetWhileLockedKeepsTheLockAndReadsTheLeadingNumber) {
  // Locks from code first, so the one lock line comes from this call and Set must keep the lock
  // without logging another.
  dialog.OnBnClickedLockCalibration();
  // Leading spaces are skipped and reading stops at the first non-digit: 12 becomes internal 120,
  // shown as 1.20E+01.
  Set(" 12abc");
  EXPECT_EQ(CurrentCalibrationFactor, 120.0);
  EXPECT_TRUE(dialog.m_bCalibrationLocked);
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Calibration factor locked",
                                                     "Calibration factor set to 1.20E+01."}));
}

TEST_F(CalibrationTest, LockTogglesWithItsLinesAndThePadlockAndLeavesTheFile) {
  folder.Write("CalibrationFactor.dat", "10");
  dialog.UserClick(kLockCheckId);
  EXPECT_TRUE(dialog.m_bCalibrationLocked);
  EXPECT_EQ(dialog.IsChecked(kLockCheckId), 1);
  EXPECT_TRUE(dialog.State(kPadlockPictureId).visible);
  dialog.UserClick(kLockCheckId);
  EXPECT_FALSE(dialog.m_bCalibrationLocked);
  EXPECT_EQ(dialog.IsChecked(kLockCheckId), 0);
  EXPECT_FALSE(dialog.State(kPadlockPictureId).visible);
  // Called from code, the check mark follows the member as well.
  dialog.OnBnClickedLockCalibration();
  EXPECT_EQ(dialog.IsChecked(kLockCheckId), 1);
  EXPECT_EQ(LogMessages(),
            (std::vector<std::string>{"Calibration factor locked", "Calibration factor unlocked.",
                                      "Calibration factor locked"}));
  EXPECT_EQ(folder.Read("CalibrationFactor.dat"), "10");
}

TEST_F(CalibrationTest, TheFileHoldsSixDigitsAndTheLockAsASign) {
  struct Case {
    double factor;
    bool locked;
    const char* content;
  } cases[] = {{12.3456789, false, "12.3457"},
               {12.5, true, "-12.5"},
               {0, true, "-0"},
               {1.5e-5, false, "1.5e-05"},
               {10, false, "10"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteCalibrationFactorFile(&dialog, c.factor, c.locked));
    EXPECT_EQ(folder.Read("CalibrationFactor.dat"), c.content);
    // Starts at 99 so that a read which left the value untouched would fail the comparison.
    double read = 99;
    ASSERT_TRUE(ReadCalibrationFactorFile(read));
    EXPECT_EQ(read, std::stod(c.content));
    StoredCalibration decoded = DecodeStoredCalibration(read);
    EXPECT_EQ(decoded.factor, std::fabs(read));
    // A locked 0 comes back unlocked.
    EXPECT_EQ(decoded.locked, c.locked && c.factor != 0);
  }
  EXPECT_EQ(FormatShownCalibrationFactor(123.0), "1.23E+01");
}

TEST_F(CalibrationTest, AFactorThatCannotBeStoredIsReportedAndTheProgramGoesOn) {
  // Writing a file below that name turns CalibrationFactor.dat into a folder, so the factor's
  // write cannot succeed.
  folder.Write("CalibrationFactor.dat/x", "");
  ExpectError(
      "Error opening file calibrationfactor.dat - please fix the problem and restart the program");
  // No exit code means the call returned normally: the error box is shown and the program goes on.
  EXPECT_EQ(ExitCodeOf([&] { EXPECT_FALSE(WriteCalibrationFactorFile(&dialog, 5, true)); }),
            std::nullopt);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

class MeasureTest : public CalibrationTest {
 protected:
  void ExpectExplanation(Answer answer) {
    backend.ExpectBox({.text = kExplanation,
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::OkCancel,
                       .icon = Icon::Information,
                       .defaultButton = 0,
                       .answer = answer});
  }
};

TEST_F(MeasureTest, CancelChangesNothing) {
  ExpectExplanation(Answer::Cancel);
  dialog.UserClick(kMeasureButtonId);
  EXPECT_TRUE(LogMessages().empty());
  EXPECT_EQ(Flags.ProtectionArmed, 1);
  EXPECT_EQ(Flags.CalibrationInProgress, 0);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "");
  EXPECT_TRUE(dialog.State(kRunButtonId).enabled);
}

// Starting from leftover sums, clock and armed ticks, Ok must zero them all, disarm the protection
// and start the measurement, while the refresh sums stay as they were.
TEST_F(MeasureTest, OkBlocksAndClearsTheBeamPathAndHandsTheMeasurementToTheTimer) {
  StationMode = 3;
  BeamLine = {};  // S1 open, S2 closed: reopening S1 asks nothing
  Accumulators.LiveTime = 12;
  Accumulators.CountSums[kCentre] = 500;
  Calibration.CalibrationClock = 600;
  Monitor.ArmedTicks = 40;
  Monitor.RefreshCornerSum = 300;
  ExpectExplanation(Answer::Ok);
  dialog.UserClick(kMeasureButtonId);
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Beam path blocked.", "Beam path cleared.",
                                                     "Calibration factor measurement started."}));
  EXPECT_EQ(Flags.RunInProgress, 0);
  EXPECT_EQ(Flags.ProtectionArmed, 0);
  EXPECT_EQ(Flags.CalibrationInProgress, 1);
  EXPECT_EQ(Accumulators.LiveTime, 0);
  EXPECT_EQ(Accumulators.CountSums[kCentre], 0);
  EXPECT_EQ(Calibration.CalibrationClock, 0);
  EXPECT_EQ(Monitor.ArmedTicks, 0);
  EXPECT_EQ(Monitor.RefreshCornerSum, 300) << "the measurement overwrites these";
  EXPECT_EQ(BeamLine.S1Closed, 0);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "Running.....");
  for (int id : {kStopPictureId, kStopKeyEditId}) {
    EXPECT_TRUE(dialog.State(id).visible) << id;
    EXPECT_TRUE(dialog.State(id).enabled) << id;
  }
  // The listed controls stay disabled for as long as the measurement runs.
  for (int id : {kMeasureButtonId, kSetCalibrationButtonId, kCalibrationFactorEditId, kLockCheckId,
                 kCommentEditId, kCommentToLogButtonId, kRunButtonId, kOperatorEnableCheckId,
                 kExitProgramButtonId})
    EXPECT_FALSE(dialog.State(id).enabled) << id;
}

// The log says the beam path was cleared only when S1 did open: Cancel at
// the containment question keeps it closed, and the measurement starts
// either way.
TEST_F(MeasureTest, WithS2OpenTheReopeningAsksAndTheMeasurementStartsEitherWay) {
  StationMode = 1;  // the log lies in the users folder
  folder.Write("users/.keep", "");
  for (Answer answer : {Answer::Cancel, Answer::Ok}) {
    // Removes the log of the previous pass so each pass reads only its own lines.
    std::filesystem::remove(folder.path() / "users/run2024");
    BeamLine = {.S1Closed = 0, .S2Closed = 0};
    Flags.CalibrationInProgress = 0;
    ExpectExplanation(Answer::Ok);
    backend.ExpectBox({.text = "Downstream shutter (S2) is already open - opening the upstream "
                               "shutter (S1) may breach beam containment.",
                       .answer = answer});
    dialog.UserClick(kMeasureButtonId);
    EXPECT_EQ(BeamLine.S1Closed, answer == Answer::Cancel ? 1 : 0);
    EXPECT_EQ(Flags.CalibrationInProgress, 1);
    std::vector<std::string> expected = {"Beam path blocked.", "Beam path cleared.",
                                         "Calibration factor measurement started."};
    // Cancel drops only the cleared line; the blocked and started lines are logged either way.
    if (answer == Answer::Cancel) expected.erase(expected.begin() + 1);
    EXPECT_EQ(LogMessages("users/run2024"), expected);
    // Re-enables the measure button that the previous pass disabled, so the second click is taken.
    dialog.EnableItem(kMeasureButtonId, true);
  }
}

// Real shutters belong to the positioning program: the line is written as
// the command clears the path, whatever TovrinW's own flags hold.
TEST_F(MeasureTest, WithRealShuttersThePathIsClearedAsCommanded) {
  // S1 starts closed and S2 open, yet only the explanation box is queued, so no containment
  // question may appear in this mode.
  StationMode = 2;
  BeamLine = {.S1Closed = 1, .S2Closed = 0};
  ExpectExplanation(Answer::Ok);
  dialog.UserClick(kMeasureButtonId);
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Beam path blocked.", "Beam path cleared.",
                                                     "Calibration factor measurement started."}));
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testing/exit_code.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;
using platform::Icon;

constexpr const char* kUpdateQuestion = "Update and lock the calibration factor?";

// A calibration measurement on a steady simulated beam: every detector
// counts 7800 a tick, so the expected error is down to 1 % from the second
// tick and the measurement ends once 10 s of live time are reached.
class CalibrationEndTest : public TovrinWTest {
 protected:
  CalibrationEndTest() {
    UseSimulatedStation();
    folder.Write("CalibrationFactor.dat", "10");
    backend.SetRandomSequence({16384});
    dialog.SetTimer(kMeasurementTimerId, 1000);
  }
  void StartMeasurement() {
    backend.ExpectBox({.icon = Icon::Information, .answer = Answer::Ok});
    dialog.UserClick(kMeasureButtonId);
    ASSERT_EQ(Flags.CalibrationInProgress, 1);
  }
  void ExpectUpdateQuestion(Answer answer, int ticksWhileOpen = 0) {
    backend.ExpectBox({.text = kUpdateQuestion,
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::YesNo,
                       .icon = Icon::Question,
                       .defaultButton = 0,
                       .answer = answer,
                       .ticksWhileOpen = ticksWhileOpen});
  }
  // The log from the measurement's end on.
  std::vector<std::string> EndOfLog() const {
    std::vector<std::string> log = LogMessages();
    return {log.begin() + 3, log.end()};
  }

  CTovrinWDlg dialog;
};

TEST_F(CalibrationEndTest, AcceptedWhileUnlockedLocksAndStoresTheFactor) {
  CurrentCalibrationFactor = 25;
  StartMeasurement();
  backend.Tick(9);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "Calibrating: time = 9 s,  expected error = 1 %.");
  EXPECT_EQ(dialog.GetItemText(kCalibrationDisplayEditId), "(2.50E+00)");  // the factor so far
  EXPECT_EQ(dialog.GetItemText(kCountTopLeftEditId), "70200");             // the rate sum
  ExpectUpdateQuestion(Answer::Yes);
  backend.Tick();
  EXPECT_EQ(EndOfLog(),
            (std::vector<std::string>{"Beam path blocked.", "Calibration factor locked",
                                      "Calibration factor has been updated and locked at 1.00E+00.",
                                      "Calibration measurement ended.",
                                      "Beam is on the downtream shutter."}));
  EXPECT_EQ(folder.Read("CalibrationFactor.dat"), "-10");
  EXPECT_EQ(CurrentCalibrationFactor, 10);
  EXPECT_TRUE(dialog.m_bCalibrationLocked);
  EXPECT_TRUE(dialog.State(kPadlockPictureId).visible);
  EXPECT_EQ(Flags.CalibrationInProgress, 0);
  EXPECT_EQ(Flags.ProtectionArmed, 1);
  EXPECT_FALSE(dialog.State(kStopPictureId).visible);
  EXPECT_FALSE(dialog.State(kStopKeyEditId).enabled);
  EXPECT_TRUE(dialog.State(kRunButtonId).enabled);
  EXPECT_TRUE(dialog.State(kOperatorEnableCheckId).enabled);
  EXPECT_FALSE(dialog.State(kExitProgramButtonId).enabled);  // the operator's stay off
  EXPECT_EQ(BeamLine.S1Closed, 0);
  EXPECT_EQ(BeamLine.S2Closed, 1);
  // The rest of that tick ran idle again.
  EXPECT_EQ(dialog.GetItemText(kCalibrationDisplayEditId), "1.00E+00");
}

TEST_F(CalibrationEndTest, DeclinedLeavesFactorLockAndFileAlone) {
  CurrentCalibrationFactor = 12;
  StartMeasurement();
  backend.Tick(9);
  // The ticks under the question watch the beam again; the refresh starts
  // from nothing rather than from the declined measurement's counts.
  ExpectUpdateQuestion(Answer::No, 1);
  backend.Tick();
  backend.Tick();
  EXPECT_EQ(EndOfLog(),
            (std::vector<std::string>{"Beam path blocked.", "Calibration measurement ended.",
                                      "Beam is on the downtream shutter."}));
  EXPECT_EQ(CurrentCalibrationFactor, 12);
  EXPECT_FALSE(dialog.m_bCalibrationLocked);
  EXPECT_EQ(folder.Read("CalibrationFactor.dat"), "10");
  EXPECT_EQ(Monitor.RefreshCornerSum, 31200);
  EXPECT_EQ(Monitor.ArmedTicks, 2);
}

TEST_F(CalibrationEndTest, AKeystrokeStopsTheMeasurementAndIsIgnoredWhenIdle) {
  dialog.UserChar(kStopKeyEditId, 'x');  // idle: nothing happens
  EXPECT_TRUE(LogMessages().empty());
  StartMeasurement();
  backend.Tick(2);
  EXPECT_EQ(dialog.Focus(), kStopKeyEditId);
  ExpectUpdateQuestion(Answer::No);
  dialog.UserChar(kStopKeyEditId, 'q');
  EXPECT_EQ(Flags.CalibrationInProgress, 0);
  EXPECT_EQ(LogMessages().back(), "Beam is on the downtream shutter.");
}

TEST_F(CalibrationEndTest, TheStopPictureStopsItToo) {
  StartMeasurement();
  backend.Tick();
  ExpectUpdateQuestion(Answer::No);
  dialog.UserClick(kStopPictureId);
  EXPECT_EQ(Flags.CalibrationInProgress, 0);
}

// The calibration's end when a file fails or the factor is locked already:
// the box, the log from the stop on, the exit code and what the factor and
// its file hold. The measurement (a factor of 1.00E+00, internal 10) is
// stopped with the stop picture; the factor was 25 before.
struct CalibrationEndCase {
  std::string name;
  bool locked;             // the factor locked before the measurement
  bool optionsMissing;     // "Options.dat" gone at the stop
  bool factorFileBlocked;  // a folder where "CalibrationFactor.dat" is written
  bool asked;              // whether the update question opens
  std::optional<std::string> error;
  std::optional<int> exitCode;
  std::vector<std::string> log;
  std::string file;  // "CalibrationFactor.dat" afterwards, when a file
  double factor;
};

const CalibrationEndCase kCalibrationEndCases[] = {
    {"OptionsUnreadable",
     false,
     true,
     false,
     false,
     "Error opening file Options.dat - please fix the problem and restart the program",
     1,
     {"Beam path blocked."},
     "10",
     25},
    {"FactorFileUnwritable",
     false,
     false,
     true,
     true,
     "Error opening file calibrationfactor.dat - please fix the problem and restart the program",
     std::nullopt,
     {"Beam path blocked.", "Calibration factor locked",
      "Calibration factor has been updated and locked at 1.00E+00.",
      "Calibration measurement ended.", "Beam is on the downtream shutter."},
     "",
     10},
    {"AcceptedWhileLocked",
     true,
     false,
     false,
     true,
     std::nullopt,
     std::nullopt,
     {"Beam path blocked.", "Calibration factor has been updated and locked at 1.00E+00.",
      "Calibration measurement ended.", "Beam is on the downtream shutter."},
     "-10",
     10},
};

void PrintTo(const CalibrationEndCase& c, std::ostream* out) { *out << c.name; }

class CalibrationEndCaseTest : public CalibrationEndTest,
                               public ::testing::WithParamInterface<CalibrationEndCase> {};

TEST_P(CalibrationEndCaseTest, ShowsLogsAndStoresAsItShould) {
  const CalibrationEndCase& c = GetParam();
  CurrentCalibrationFactor = 25;
  dialog.m_bCalibrationLocked = c.locked;
  StartMeasurement();
  backend.Tick(5);
  if (c.optionsMissing) std::filesystem::remove(folder.path() / "Options.dat");
  if (c.factorFileBlocked) {
    std::filesystem::remove(folder.path() / "CalibrationFactor.dat");
    std::filesystem::create_directory(folder.path() / "CalibrationFactor.dat");
  }
  if (c.asked) ExpectUpdateQuestion(Answer::Yes);
  if (c.error) ExpectError(*c.error);
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(kStopPictureId); }), c.exitCode);
  EXPECT_EQ(EndOfLog(), c.log);
  if (c.file.empty()) {
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "CalibrationFactor.dat"));
  } else {
    EXPECT_EQ(folder.Read("CalibrationFactor.dat"), c.file);
  }
  EXPECT_EQ(CurrentCalibrationFactor, c.factor);
  EXPECT_EQ(dialog.m_bCalibrationLocked, c.locked || c.asked);
  EXPECT_EQ(Flags.CalibrationInProgress, c.exitCode ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationEndCaseTest, ::testing::ValuesIn(kCalibrationEndCases),
                         [](const auto& info) { return info.param.name; });

// Without central counts (S2 open) the measurement has no error estimate:
// it runs until stopped, and its result is not taken even when accepted.
TEST_F(CalibrationEndTest, NoCentralCountsGiveNoFactor) {
  BeamLine.S2Closed = 0;
  BeamLine.S1Closed = 0;
  backend.ExpectBox({.icon = Icon::Information, .answer = Answer::Ok});
  backend.ExpectBox({.text = "Downstream shutter (S2) is already open - opening the upstream "
                             "shutter (S1) may breach beam containment.",
                     .answer = Answer::Ok});
  dialog.UserClick(kMeasureButtonId);
  backend.Tick(30);
  EXPECT_EQ(Flags.CalibrationInProgress, 1);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId),
            "Calibrating: time = 30 s,  expected error = 100 %.");
  ExpectUpdateQuestion(Answer::Yes);
  ExpectOkBox(
      "The measured calibration factor is not valid - the calibration factor remains "
      "unchanged.",
      Icon::Exclamation);
  dialog.UserClick(kStopPictureId);
  EXPECT_EQ(CurrentCalibrationFactor, 10);
  EXPECT_FALSE(dialog.m_bCalibrationLocked);
  EXPECT_EQ(folder.Read("CalibrationFactor.dat"), "10");
}

}  // namespace

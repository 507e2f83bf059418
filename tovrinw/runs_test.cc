#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "common/station/selection_marker.h"
#include "platform/program_exit.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;
using platform::Icon;

constexpr const char* kRunFile = "run2024.#00";
constexpr const char* kParameters = "N\n41\t1\t7\t3\t0";
constexpr int kMeanDraw = 16384;
constexpr int kLowDraw = 0;
constexpr const char* kParametersError =
    "Error opening file runparameters.dat - please fix the problem and restart the program.";
constexpr const char* kIncrementError =
    "Error opening file RunNumberIncrement.dat - please fix the problem and restart the program";

// An idle station with a good simulated beam (7800 counts a detector a
// tick: uniformity 100, shift 0, gain 1, flux 7.80E+04), the DUT in the
// vacuum chamber with wide slits, and Shotplanner's presets: run 41, a
// fluence of 1E7, 3 s of live time.
class RunCommandTest : public TovrinWTest {
 protected:
  RunCommandTest() {
    UseSimulatedStation();
    folder.Write("RunParameters.dat", kParameters);
    folder.Write("RunNumberIncrement.dat", "1\n");
    folder.Write("RunFileName.dat", "earlier.#00\n");
    folder.Write("Run_Data.json", "{}");
    folder.Write("LayerSummary.dat", "Si  FIX\n");
    folder.Write("CurrentBiasX9.dat", "1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    dialog.ShowText(kDutLocationEditId, dialog.m_strDutLocation, "Vacuum chamber");
    Positioner.Positions[kAxisU] = 1;
    Positioner.Positions[kAxisV] = 1;
    backend.SetRandomSequence({kMeanDraw});
    dialog.SetTimer(kMeasurementTimerId, 1000);
    backend.Tick();
  }
  // Options with the given tokens 8 to 22 after "YNNNNNN".
  void Options(const std::string& levels) { folder.Write("Options.dat", "YNNNNNN " + levels); }
  void ExpectCheck(const std::string& text, Answer answer, Icon icon = Icon::Exclamation,
                   int ticks = 0) {
    backend.ExpectBox({.text = text,
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::OkCancel,
                       .icon = icon,
                       .defaultButton = 0,
                       .answer = answer,
                       .ticksWhileOpen = ticks});
  }
  void ExpectStart(int number, Answer answer) {
    backend.ExpectBox({.text = "Click OK to start run #" + std::to_string(number) + ".",
                       .buttons = platform::Buttons::OkCancel,
                       .icon = Icon::None,
                       .answer = answer});
  }
  void ClickRun() {
    dialog.EnableItem(kRunButtonId, true);
    dialog.UserClick(kRunButtonId);
  }
  // A numbering file refused as broken: its opening error before the run
  // number is asked, no run, nothing rewritten, and the empty run file gone.
  void ExpectNumberingRefused(const std::string& message) {
    ExpectError(message);
    EXPECT_THROW(ClickRun(), platform::ProgramExit);
    EXPECT_FALSE(folder.Exists(kRunFile));
    EXPECT_EQ(folder.Read("RunFileName.dat"), "earlier.#00\n");
    EXPECT_EQ(folder.Read("Run_Data.json"), "{}");
    EXPECT_EQ(Flags.RunInProgress, 0);
    EXPECT_EQ(LogMessages().back(), "Clicked Run.");
  }
  void ExpectNothingStarted() {
    EXPECT_EQ(Flags.RunInProgress, 0);
    EXPECT_FALSE(folder.Exists(kRunFile));
    EXPECT_EQ(folder.Read("RunParameters.dat"), kParameters);
    EXPECT_EQ(folder.Read("RunFileName.dat"), "earlier.#00\n");
    EXPECT_EQ(folder.Read("Run_Data.json"), "{}");
  }

  CTovrinWDlg dialog;
};

TEST_F(RunCommandTest, AGoodBeamStartsTheRun) {
  ExpectStart(42, Answer::Ok);
  ClickRun();
  EXPECT_EQ(LogMessages(),
            (std::vector<std::string>{
                "Clicked Run.", "Run file name run2024.#00 created.", "Beam path blocked.",
                "Beam path cleared.",
                "Run #42 started. Presets: effective fluence = 1.00E+07 ions/cm\xB2   time = 3 s   "
                "events = 0"}));
  EXPECT_EQ(folder.Read("RunFileName.dat"), "run2024.#00\n");
  EXPECT_EQ(folder.Read("RunParameters.dat"), "N\n42\t1\t7\t3\t0");
  EXPECT_FALSE(folder.Exists("Run_Data.json"));
  std::string runFile = folder.Read(kRunFile);
  EXPECT_EQ(runFile.find("\nFLUX = 150 * Calibration factor"), 0u);
  EXPECT_NE(runFile.find("   Beam path blocked.\n"), std::string::npos);
  EXPECT_EQ(Flags.RunInProgress, 1);
  EXPECT_EQ(Flags.ProtectionArmed, 0);
  EXPECT_EQ(BeamLine.S1Closed, 0);
  EXPECT_EQ(BeamLine.S2Closed, 0);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "Running...");
  EXPECT_EQ(dialog.GetItemText(kAxialGainLabelId), "Efluence (ions/cm\xB2):");
  EXPECT_EQ(dialog.GetItemText(kAxialGainEditId), "0.00E+00");
  EXPECT_EQ(dialog.GetItemText(kPresetsTextId),
            "Presets: effective fluence = 1.00E+07 ions/cm\xB2   time = 3 s   events = 0");
  EXPECT_TRUE(dialog.State(kStopPictureId).visible);
  EXPECT_TRUE(dialog.State(kDoseEditId).visible);
  EXPECT_FALSE(dialog.State(kRunButtonId).enabled);
  EXPECT_FALSE(dialog.State(kOperatorEnableCheckId).enabled);

  // The run's ticks: a row each, the fluence and dose shown, the status line.
  backend.Tick(2);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "Run #42: live time = 2 second(s)");
  EXPECT_EQ(dialog.GetItemText(kAxialGainEditId), "1.56E+05");
  EXPECT_EQ(dialog.GetItemText(kCountCentreEditId), "0");  // S2 open
  std::string rows = folder.Read(kRunFile).substr(runFile.size());
  EXPECT_EQ(rows,
            "24/03/05   09:07:05              60         7800         7800         7800         "
            "7800          100        78000          78000\n"
            "24/03/05   09:07:06              60         7800         7800         7800         "
            "7800          100        78000         156000\n");
}

TEST_F(RunCommandTest, NoBeamAsksFirst) {
  folder.Write("DemoTransmissionFactor.dat", "0\t0\n");
  backend.Tick();
  backend.ExpectBox({.text = "No beam detected - run anyway?",
                     .buttons = platform::Buttons::YesNo,
                     .icon = Icon::Exclamation,
                     .defaultButton = 1,
                     .answer = Answer::No});
  std::filesystem::remove(folder.path() / "Options.dat");  // not read after No
  ClickRun();
  EXPECT_EQ(LogMessages(),
            (std::vector<std::string>{"Clicked Run.", "No beam detected - run command revoked."}));
  ExpectNothingStarted();
}

// Yes at the no-beam question: the checks follow, and without beam both
// the statistics (level 1E3) and the flux checks warn.
TEST_F(RunCommandTest, NoBeamConfirmedMeetsTheFluxChecks) {
  folder.Write("DemoTransmissionFactor.dat", "0\t0\n");
  backend.Tick();
  backend.ExpectBox({.text = "No beam detected - run anyway?", .answer = Answer::Yes});
  ExpectCheck("Beam uniformity is not within specified tolerance.", Answer::Ok);
  ExpectCheck("Axial gain is not within specified tolerance.", Answer::Ok);
  ExpectCheck(
      "Due to low flux (< 1.00E+03 ions/(cm\xB2s), statistical fluctuations of the beam "
      "characteristics will be significant.",
      Answer::Ok);
  ExpectCheck("Flux level is not within specified tolerances.", Answer::Cancel);
  ClickRun();
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Clicked Run.", "No beam detected - run command confirmed.",
                               "Beam uniformity is not within specified tolerance - acknowleged.",
                               "Axial gain is not within specified tolerance - acknowleged.",
                               "Low statistics flux level warning - acknowleged.",
                               "Flux level is not within specified tolerances - run aborted."}));
  ExpectNothingStarted();
}

// A check's Cancel ends the command; the run-file flag is copied all the
// same.
TEST_F(RunCommandTest, CancelAtACheckLeavesTheFilesAlone) {
  Options("100 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n");
  ExpectCheck("Beam uniformity is not within specified tolerance.", Answer::Cancel);
  ClickRun();
  EXPECT_EQ(LogMessages().back(),
            "Beam uniformity is not within specified tolerance - run aborted.");
  EXPECT_EQ(::Run.CountsInRunFile, 'Y');
  EXPECT_EQ(CurrentStationOptions.LowUniformityLevel, 100);
  ExpectNothingStarted();
}

// The checks judge the values as the ticks under the earlier questions
// leave them: a beam that drifts off centre while the uniformity question
// is open meets the central-shift check.
TEST_F(RunCommandTest, ASelectionThatDidNotEndProperlyRefusesTheRun) {
  const struct {
    const char* marker;
    const char* what;
  } cases[] = {{"layers\n", "the layers"},
               {"beam\n", "the beam"},
               {"layers cut", "the layers and the beam"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("run2024");
    folder.Write(kSelectionMarker, c.marker);
    const std::string refused =
        std::string("The last selection of ") + c.what + " did not end properly - run aborted.";
    ExpectError(refused + " Please select " + c.what + " again.");
    ClickRun();
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Clicked Run.", refused}));
    ExpectNothingStarted();
  }
  // The selection made again, the run starts.
  std::filesystem::remove(kSelectionMarker);
  ExpectStart(42, Answer::Ok);
  ClickRun();
  EXPECT_EQ(Flags.RunInProgress, 1);
}

TEST_F(RunCommandTest, ChecksReadTheValuesLive) {
  Options("100 1 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n");
  backend.SetRandomSequence(
      {kMeanDraw, kMeanDraw, kMeanDraw, kMeanDraw, kMeanDraw,  // the tick before the click
       kMeanDraw, kLowDraw, kLowDraw, kLowDraw, kMeanDraw});   // under the first question
  backend.Tick();
  ExpectCheck("Beam uniformity is not within specified tolerance.", Answer::Ok, Icon::Exclamation,
              1);
  ExpectCheck("Central shift is not within specified tolerance.", Answer::Cancel);
  ClickRun();
  EXPECT_EQ(LogMessages().back(), "Central shift is not within specified tolerance - run aborted.");
}

// Check 6 acknowledged: the ratio question is the bare sentence.
TEST_F(RunCommandTest, RatioAfterTheLowFluxWarning) {
  Options("70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 6 0.05 0.1 0.1\n");  // statistics level 1E6
  dialog.m_bCalibrationLocked = true;                            // no refresh
  CurrentCalibrationFactor = 20;  // shown 2: on the factor's upper bound, twice the gain
  backend.Tick();
  ExpectCheck("Calibration factor is not within specified tolerance.", Answer::Ok);
  ExpectCheck(
      "Due to low flux (< 1.00E+06 ions/(cm\xB2s), statistical fluctuations of the beam "
      "characteristics will be significant.",
      Answer::Ok);
  ExpectCheck("Ratio of axial gain to calibration factor is not within specified tolerance.\n",
              Answer::Cancel);
  ClickRun();
}

TEST_F(RunCommandTest, ShieldInAtK150SkipsTheGainChecks) {
  folder.Write("CyclotronInUse.dat", "150\n");
  folder.Write("ShieldStatus.dat", "1\n");
  dialog.m_bCalibrationLocked = true;  // no refresh; the central count 0
  CurrentCalibrationFactor = 100;
  backend.Tick();  // corners a tenth: gain 0, factor far off
  ExpectStart(42, Answer::Cancel);
  ClickRun();
  EXPECT_EQ(LogMessages().back(), "Run aborted");
}

TEST_F(RunCommandTest, SlitsAreCheckedOnlyInTheVacuumChamber) {
  Positioner.Positions[kAxisU] = 0.05;
  Positioner.Positions[kAxisV] = 0.05;
  ExpectCheck("Coordinate U (horizontal slit aperture) is below the specified tolerance.",
              Answer::Ok);
  ExpectCheck("Coordinate V (vertical slit aperture) is below the specified tolerance.",
              Answer::Cancel);
  ClickRun();
  dialog.ShowText(kDutLocationEditId, dialog.m_strDutLocation, "In-air");
  ExpectStart(42, Answer::Cancel);
  ClickRun();
}

// Cancel at the final question deletes the empty run file (its name is
// free for the next command) and leaves the numbering files alone.
TEST_F(RunCommandTest, CancelAtTheStartQuestion) {
  ExpectStart(42, Answer::Cancel);
  ClickRun();
  EXPECT_EQ(LogMessages().back(), "Run aborted");
  ExpectNothingStarted();
  ExpectStart(42, Answer::Ok);
  ClickRun();
  EXPECT_EQ(::Run.RunFileName, kRunFile);
}

TEST_F(RunCommandTest, MissingNumberingFilesEndTheProgram) {
  std::filesystem::remove(folder.path() / "RunNumberIncrement.dat");
  ExpectError(
      "Error opening file RunNumberIncrement.dat - please fix the problem and restart the program");
  EXPECT_THROW(ClickRun(), platform::ProgramExit);
  EXPECT_EQ(folder.Read(kRunFile), "");  // the empty run file stays
}

// A numbering file that does not hold its layout is reported as one that
// cannot be opened, before the run number is asked: no run starts, nothing
// is rewritten and the empty run file is gone again.
TEST_F(RunCommandTest, BrokenNumberingFilesAreReportedAndStartNothing) {
  struct Case {
    const char* file;
    std::string content;
  };
  const std::string kBom = "\xEF\xBB\xBF";
  const std::vector<Case> cases = {
      {"RunParameters.dat", ""},
      {"RunParameters.dat", "garbage"},
      {"RunParameters.dat", std::string("\x01\x02\xFF\0\x7F", 5)},
      {"RunParameters.dat", kBom + kParameters},
      // A control character as the flag, in an otherwise whole file.
      {"RunParameters.dat", std::string(1, '\0') + (kParameters + 1)},
      {"RunParameters.dat", "\x1B" + std::string(kParameters + 1)},
      {"RunParameters.dat", "N\nnan\t1\t7\t3\t0"},
      {"RunParameters.dat", "N\n41\tinf\t7\t3\t0"},
      {"RunParameters.dat", "N\n41\t1e999\t7\t3\t0"},
      {"RunParameters.dat", "N\n12345678901234567890\t1\t7\t3\t0"},
      {"RunParameters.dat", "N\n41.5\t1\t7\t3\t0"},
      {"RunParameters.dat", "N\n41\t1\t7\t3"},
      {"RunNumberIncrement.dat", ""},
      {"RunNumberIncrement.dat", "garbage\n"},
      {"RunNumberIncrement.dat", std::string("\x01\0\xFF", 3)},
      {"RunNumberIncrement.dat", kBom + "1\n"},
      {"RunNumberIncrement.dat", "nan\n"},
      {"RunNumberIncrement.dat", "inf\n"},
      {"RunNumberIncrement.dat", "1e999\n"},
      {"RunNumberIncrement.dat", "12345678901234567890\n"},
      {"RunNumberIncrement.dat", "2.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " holding \"" + c.content + "\"");
    folder.Write("RunParameters.dat", kParameters);
    folder.Write("RunNumberIncrement.dat", "1\n");
    folder.Write(c.file, c.content);
    std::string file = c.file;
    ExpectNumberingRefused(file == "RunParameters.dat" ? kParametersError : kIncrementError);
    EXPECT_EQ(folder.Read(c.file), c.content);
  }
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

// The run about to start must have a number of the int range. A step that
// would take it out (either way) is refused like a broken increment file:
// the latest number stands as a run that was started, the step cannot be
// taken from it. Up to the ends of the range the runs start.
TEST_F(RunCommandTest, ARunNumberBeyondTheIntRangeIsRefused) {
  struct Case {
    const char* parameters;
    const char* increment;
  };
  const Case cases[] = {
      {"F\n2147483647\t1\t7\t0\t0", "1\n"},
      {"N\n41\t1\t7\t3\t0", "2147483607\n"},
      {"N\n2147483647\t1\t7\t3\t0", "2147483647\n"},
      {"N\n-2147483648\t1\t7\t3\t0", "-1\n"},
      {"N\n-41\t1\t7\t3\t0", "-2147483608\n"},
      {"N\n-2147483648\t1\t7\t3\t0", "-2147483648\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parameters) + " and the step " + c.increment);
    folder.Write("RunParameters.dat", c.parameters);
    folder.Write("RunNumberIncrement.dat", c.increment);
    ExpectNumberingRefused(kIncrementError);
    EXPECT_EQ(folder.Read("RunParameters.dat"), c.parameters);
    EXPECT_EQ(folder.Read("RunNumberIncrement.dat"), c.increment);
  }
  EXPECT_EQ(backend.PendingBoxes(), 0u);

  folder.Write("RunParameters.dat", "N\n-2147483647\t1\t7\t3\t0");
  folder.Write("RunNumberIncrement.dat", "-1\n");
  ExpectStart(INT_MIN, Answer::Cancel);
  ClickRun();
  folder.Write("RunParameters.dat", "F\n2147483646\t1\t7\t0\t0");
  folder.Write("RunNumberIncrement.dat", "1\n");
  ExpectStart(INT_MAX, Answer::Ok);
  ClickRun();
  EXPECT_EQ(folder.Read("RunParameters.dat"), "F\n2147483647\t1\t7\t0\t0");
  EXPECT_EQ(LogMessages().back(),
            "Run #2147483647 started. Presets: effective fluence = 1.00E+07 ions/cm\xB2   time = "
            "0 s   events = 0");
}

TEST_F(RunCommandTest, NoCountsInTheRunFileWithoutTheFlag) {
  folder.Write("Options.dat", "yNNNNNY 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n");
  ExpectStart(42, Answer::Ok);
  ClickRun();
  backend.Tick(2);
  EXPECT_EQ(folder.Read(kRunFile), "");  // no header, no diagnostic line, no rows
}

}  // namespace

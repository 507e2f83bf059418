#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "common/station/run_file_names.h"
#include "common/station/run_summary_table.h"
#include "common/station/user_log.h"
#include "platform/program_exit.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/run_files.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;
using platform::Icon;

constexpr const char* kRunFile = "run2024.#00";

// A run on a steady simulated beam (7800 counts a detector a tick, flux
// 7.80E+04 with K 10), started as the Run command leaves it, with a time
// preset of 3 s: the third tick stops it.
class RunEndTest : public TovrinWTest {
 protected:
  RunEndTest() {
    UseSimulatedStation();
    folder.Write("RunFileName.dat", std::string(kRunFile) + "\n");
    folder.Write("LayerSummary.dat", "Si  FIX\n");
    folder.Write(kRunFile, "");
    backend.SetRandomSequence({16384});
    dialog.SetTimer(kMeasurementTimerId, 1000);
    start = backend.Now();
  }
  void StartRun(double timePreset, int eventsPreset = 0) {
    ::Run.RunFileName = kRunFile;
    ::Run.RunNumber = 42;
    ::Run.TimePreset = timePreset;
    ::Run.EventsPreset = eventsPreset;
    ::Run.RunStartTime = start;
    Flags.RunInProgress = 1;
    Flags.ProtectionArmed = 0;
    dialog.ShowText(kPresetsTextId, dialog.m_strPresets, "Presets: ...");
    for (int id : {kStopPictureId, kStopKeyEditId, kDoseEditId}) {
      dialog.ShowItem(id, true);
      dialog.EnableItem(id, true);
    }
  }
  void ExpectSuspension(Answer answer, int ticksWhileOpen = 0) {
    backend.ExpectBox({.caption = "Are you sure?",
                       .buttons = platform::Buttons::YesNo,
                       .icon = Icon::Question,
                       .defaultButton = 0,
                       .answer = answer,
                       .ticksWhileOpen = ticksWhileOpen});
  }
  // The run file's lines that are diagnostic lines, without time stamps.
  std::vector<std::string> DiagnosticLines() const {
    std::vector<std::string> lines;
    std::istringstream in(folder.Read(kRunFile));
    for (std::string line; std::getline(in, line);)
      if (line.size() > 22 && line.compare(0, 2, "24") == 0) lines.push_back(line.substr(22));
    return lines;
  }

  std::time_t start;
  CTovrinWDlg dialog;
};

TEST_F(RunEndTest, TheTimePresetSuspendsAndYesEndsTheRun) {
  StartRun(3);
  backend.Tick(2);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "Run #42: live time = 2 second(s)");
  // The question stays open for seven seconds: the duration counts them.
  ExpectSuspension(Answer::Yes, 7);
  backend.Tick();
  EXPECT_EQ(backend.ShownBoxes().back().text,
            "The run is suspended.\n\nEffective fluence = 2.34E+05 ions/cm\xB2\nDose = 0.00E+00 "
            "rad\nElapsed live time = 3 second(s)\nMeasured peak flux value = 7.80E+04 "
            "ions/cm\xB2/s\n\nClick Yes to stop the run or No to ignore the presets and continue "
            "running.");
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Beam path blocked.", "Effective fluence = 2.340E+05 ions/cm\xB2",
                               "Dose = 0.000E+00 rad", "Elapsed live time = 3.000E+00 second(s)",
                               "Measured peak flux value = 7.80E+04 ions/cm\xB2/s", "Run ended.",
                               "Beam is on the downstream shutter."}));
  EXPECT_EQ(DiagnosticLines(),
            (std::vector<std::string>{"Beam path blocked.", "Beam is on the downstream shutter."}));
  std::string runFile = folder.Read(kRunFile);
  EXPECT_NE(runFile.find("\nRun number                          : 42\n"), std::string::npos);
  EXPECT_NE(runFile.find("\nRun start date and time             : 24/03/05   09:07:03\n"),
            std::string::npos);
  EXPECT_NE(runFile.find("\nRun end date and time               : 24/03/05   09:07:13\n"),
            std::string::npos);
  EXPECT_NE(runFile.find("\nDuration of the run                 : 00:00:10 (+ 0 days)\n"),
            std::string::npos);
  EXPECT_EQ(runFile.substr(runFile.size() - 25), "\nLayer summary:\nSi  FIX\n\n");
  nlohmann::json record = nlohmann::json::parse(folder.Read("Run_Data.json"));
  EXPECT_EQ(record["Live time (s)"], "3");
  EXPECT_EQ(record["Layer summary"], nlohmann::json::array({"Si  FIX", "beamline vacuum"}));
  // Idle again.
  EXPECT_EQ(Flags.RunInProgress, 0);
  EXPECT_EQ(Flags.ProtectionArmed, 1);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "The run has ended.");
  EXPECT_EQ(dialog.GetItemText(kPresetsTextId), "");
  EXPECT_EQ(dialog.GetItemText(kAxialGainLabelId), "Axial gain:");
  EXPECT_EQ(dialog.State(kAxialGainLabelId).font, (platform::Font{"MS Sans Serif", 12}));
  EXPECT_FALSE(dialog.State(kDoseEditId).visible);
  EXPECT_FALSE(dialog.State(kStopPictureId).visible);
  EXPECT_TRUE(dialog.State(kOperatorEnableCheckId).enabled);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(BeamLine.S1Closed, 0);
  EXPECT_EQ(BeamLine.S2Closed, 1);
}

// No: the run goes on without presets; the same run's next stop asks with
// no event line, and the presets text of the start stays.
TEST_F(RunEndTest, NoResumesTheRunWithoutItsPresets) {
  StartRun(3, 5);
  backend.Tick(2);
  ExpectSuspension(Answer::No, 2);
  backend.Tick();
  EXPECT_NE(backend.ShownBoxes().back().text.find("\nEvent count = 6\n"), std::string::npos);
  EXPECT_EQ(::Run.TimePreset, 0);
  EXPECT_EQ(::Run.EventsPreset, 0);
  EXPECT_EQ(Flags.RunInProgress, 1);
  EXPECT_EQ(Flags.ProtectionArmed, 0);
  EXPECT_EQ(dialog.GetItemText(kStatusEditId), "Running.....");
  EXPECT_EQ(dialog.GetItemText(kAxialGainLabelId), "Efluence (ions/cm\xB2):");
  EXPECT_EQ(dialog.GetItemText(kDoseLabelId), "Dose (rad):");
  EXPECT_EQ(dialog.GetItemText(kPresetsTextId), "Presets: ...");
  EXPECT_TRUE(dialog.State(kDoseEditId).visible);
  EXPECT_FALSE(dialog.State(kAxialGainEditId).readOnlyLook);
  EXPECT_EQ(LogMessages().back(), "Run resumed.");
  EXPECT_EQ(DiagnosticLines(), (std::vector<std::string>{"Beam path blocked.", "Run resumed."}));
  // The ticks under the question did not add to the run.
  EXPECT_EQ(Accumulators.LiveTime, 3);
  backend.Tick(20);
  EXPECT_EQ(Flags.RunInProgress, 1);
  EXPECT_EQ(Accumulators.LiveTime, 23);
  ExpectSuspension(Answer::No);
  dialog.UserChar(kStopKeyEditId, 'k');
  EXPECT_EQ(backend.ShownBoxes().back().text.find("Event count"), std::string::npos);
}

TEST_F(RunEndTest, AKeystrokeSuspendsTheRunAsTheStopPictureDoes) {
  StartRun(0);
  backend.Tick(2);
  ExpectSuspension(Answer::No);
  dialog.UserChar(kStopKeyEditId, ' ');
  ExpectSuspension(Answer::No);
  dialog.UserClick(kStopPictureId);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

// While the question is open the run no longer holds the axial gain edit:
// it shows the gain of 1.0, read-only, whatever the run left there.
TEST_F(RunEndTest, TheStoppedRunShowsAnAxialGainOfOneWhileItAsks) {
  StartRun(0);
  backend.Tick(2);
  Monitor.AxialGain = 2.5;
  dialog.ShowText(kAxialGainEditId, dialog.m_strAxialGain, "1.56E+05");
  dialog.SetReadOnlyLook(kAxialGainEditId, false);
  std::string shown;
  bool readOnly = false;
  double gain = 0;
  backend.ExpectBox({.caption = "Are you sure?", .answer = Answer::No, .whileOpen = [&] {
                       shown = dialog.GetItemText(kAxialGainEditId);
                       readOnly = dialog.State(kAxialGainEditId).readOnlyLook;
                       gain = Monitor.AxialGain;
                     }});
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserChar(kStopKeyEditId, 's'); }), std::nullopt);
  EXPECT_EQ(shown, "1.00E+00");
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(gain, 1.0);
  EXPECT_EQ(LogMessages().back(), "Run resumed.");
  EXPECT_EQ(DiagnosticLines(), (std::vector<std::string>{"Beam path blocked.", "Run resumed."}));
  EXPECT_FALSE(folder.Exists("Run_Data.json"));
}

// A step of the run's stop or end that fails on a file ends TovrinW with
// exit code 1 and its box; what the run's records hold by then.
struct RunEndFailure {
  std::string name;
  std::string options;  // "Options.dat" at the stop; none when empty
  std::function<void(const WorkingFolder&)> arrange;
  bool asked;  // whether the suspension question opens first
  std::string box;
  std::string logLine;  // the last line of the log
  bool recorded;        // the summary block and "Run_Data.json" written
};

// Diagnostic lines off, so that only the step under test touches the run
// file after the stop.
constexpr const char* kQuietOptions = "YNNNNNY 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n";

const RunEndFailure kRunEndFailures[] = {
    {"OptionsUnreadableAtTheStop", "", [](const WorkingFolder&) {}, false,
     "Error opening file Options.dat - please fix the problem and restart the program",
     "Beam path blocked.", false},
    {"RunFileUnopenable", kQuietOptions,
     [](const WorkingFolder& folder) {
       std::filesystem::remove(folder.path() / kRunFile);
       std::filesystem::create_directory(folder.path() / kRunFile);
     },
     true, "Error opening file run2024.#00 - please fix the problem and restart the program",
     "Error opening file run2024.#00 - no run output produced.", false},
    {"DemoStatusUnreadableToView", "YYNNNNY 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n",
     [](const WorkingFolder&) {}, true,
     "Error opening file DemoStatus.dat - please fix the problem and restart the program.",
     "Beam is on the downstream shutter.", true},
    {"DemoStatusUnreadableToPrint", "YNNNNYY 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n",
     [](const WorkingFolder&) {}, true,
     "Error opening file DemoStatus.dat - please fix the problem and restart the program.",
     "Beam is on the downstream shutter.", true},
};

void PrintTo(const RunEndFailure& failure, std::ostream* out) { *out << failure.name; }

class RunEndFailureTest : public RunEndTest, public ::testing::WithParamInterface<RunEndFailure> {};

TEST_P(RunEndFailureTest, EndsTovrinWWithItsBoxAndLogLine) {
  const RunEndFailure& failure = GetParam();
  folder.Write("Options.dat", failure.options.empty() ? kQuietOptions : failure.options);
  StartRun(0);
  backend.Tick(2);
  if (failure.options.empty()) std::filesystem::remove(folder.path() / "Options.dat");
  failure.arrange(folder);
  if (failure.asked) ExpectSuspension(Answer::Yes);
  ExpectError(failure.box);
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserChar(kStopKeyEditId, 's'); }), 1);
  EXPECT_EQ(LogMessages().back(), failure.logLine);
  EXPECT_EQ(Flags.RunInProgress, failure.asked ? 0 : 1);
  EXPECT_EQ(folder.Exists("Run_Data.json"), failure.recorded);
  EXPECT_TRUE(backend.ProcessCalls().empty());  // nothing shown, printed or started
  if (std::filesystem::is_directory(folder.path() / kRunFile)) return;
  std::string runFile = folder.Read(kRunFile);
  EXPECT_EQ(runFile.find("\nRun number") != std::string::npos, failure.recorded);
  if (failure.recorded) {
    EXPECT_EQ(runFile.substr(runFile.size() - 25), "\nLayer summary:\nSi  FIX\n\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEndFailureTest, ::testing::ValuesIn(kRunEndFailures),
                         [](const auto& info) { return info.param.name; });

// A summary block that a full disk cuts anywhere is taken back out: the run
// file holds exactly what it held before the block, the log line and the
// box tell the failure, and the run summary table gives the run no row, not
// one with a cut figure, even after a comment to the run file ends the cut
// line. The run file is made larger than any other file the run's end
// writes, so that a size limit just past its size stops only the block.
TEST_F(RunEndTest, ASummaryBlockTheDiskCutIsTakenBackOut) {
  std::string before = RunFileHeader();
  for (int tick = 0; tick < 8; ++tick)
    before += FormatRunFileRow(start + tick, {60, 7800, 7800, 7800, 7800, 0, 7.8e4, 1.95e5});
  folder.Write("Options.dat", kQuietOptions);
  folder.Write(kRunFile, before);
  StartRun(3);
  backend.Tick(2);
  const std::string log = folder.Read("run2024");
  auto endRunUnderLimit = [&](std::size_t bytes) {
    return ExitCodeUnderFileSizeLimit(backend, static_cast<long>(bytes), [&] { backend.Tick(); });
  };
  // The block as a disk that takes it whole writes it.
  ExpectSuspension(Answer::Yes);
  ASSERT_EQ(endRunUnderLimit(std::size_t{1} << 30), 0);
  const std::string block = folder.Read(kRunFile).substr(before.size());
  ASSERT_EQ(block.substr(0, 12), "\nRun number ");

  struct Case {
    const char* what;
    std::string cutIn;  // the block's text the cut falls in
    std::size_t into;   // bytes of it that reach the file
    bool layerSummary;  // "LayerSummary.dat" can be read
  } cases[] = {
      {"inside Run number", "\nRun number", 5, true},
      {"inside a value in the middle", ": 2.340E+05", 5, true},  // the fluence
      {"just after a line end", "\nDose (rad)", 1, true},
      {"inside the layer summary", "Si  FIX", 2, true},
      {"inside Run number, no layer summary", "\nRun number", 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t cut = block.find(c.cutIn);
    ASSERT_NE(cut, std::string::npos);
    folder.Write(kRunFile, before);
    folder.Write("run2024", log);
    std::filesystem::remove(folder.path() / "Run_Data.json");
    if (c.layerSummary)
      folder.Write("LayerSummary.dat", "Si  FIX\n");
    else
      std::filesystem::remove(folder.path() / "LayerSummary.dat");
    ExpectSuspension(Answer::Yes);
    ExpectError(c.layerSummary ? "Error opening file run2024.#00 - please fix the problem and "
                                 "restart the program"
                               : "Error opening file LayerSummary.dat - please fix the problem "
                                 "and restart the program.");
    EXPECT_EQ(endRunUnderLimit(before.size() + cut + c.into), 1);
    EXPECT_EQ(folder.Read(kRunFile), before);
    EXPECT_EQ(LogMessages().back(),
              c.layerSummary ? "Error opening file run2024.#00 - no run output produced."
                             : "Error opening file LayerSummary.dat - program terminated.");
    EXPECT_FALSE(folder.Exists("Run_Data.json"));

    dialog.UserSetText(kCommentEditId, "Disk was full at the end of run 42");
    dialog.UserClick(kCommentToRunFileButtonId);
    EXPECT_EQ(folder.Read(kRunFile), before + "\nComment: Disk was full at the end of run 42\n");
    std::ostringstream table;
    ASSERT_TRUE(AppendRunToTable(table, kRunFile));
    EXPECT_EQ(table.str(), "");
  }
}

// A beam of 7.8E6 counts a second drives both protection counters up (to 3
// by the run's end). While the question is open S1 is closed and they fall
// by one a tick: still above 0 after the records, TovrinW hands the station
// to the positioner; run down to 0, it stays.
class ProtectionAtRunEndTest : public RunEndTest {
 protected:
  ProtectionAtRunEndTest() {
    folder.Write("DemoTransmissionFactor.dat", "1\t-1\n");
    folder.Write("Options.dat", "YNNNNNN 70 13 2.0 10 0 0 1.0 9 3.0 4 1.0 3 0.05 0.1 0.1\n");
    StartRun(3);
    backend.Tick(2);
  }
};

TEST_F(ProtectionAtRunEndTest, ACounterStillUpStartsThePositioner) {
  ExpectSuspension(Answer::Yes, 2);
  ExpectOkBox(
      "Peak detector counting rate exceeded 3.E6 ions/s.  At this rate the ion flux may "
      "be significantly underestimated, and ion detectors may get permanently "
      "damaged.\n\n",
      Icon::Exclamation);
  backend.Tick();
  std::vector<std::string> log = LogMessages();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"Ion flux may be significantly underestimated - acknowleged.",
                                      "Ion detector protection set.", "Clicked Stagehand."}));
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{"Stagehand.exe"});
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(folder.Read("CurrentScalerReadouts.dat"), "-1  -1  -1  -1  -1  -1  -1  -1\n");
}

TEST_F(ProtectionAtRunEndTest, CountersRunDownUnderTheQuestionKeepTovrinWOpen) {
  ExpectSuspension(Answer::Yes, 3);
  backend.Tick();
  EXPECT_EQ(Monitor.HiRateCounts, (std::array<int, 2>{0, 0}));
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(LogMessages().back(), "Beam is on the downstream shutter.");
}

TEST_F(RunEndTest, LiveTimeBeyondTheElapsedTimeIsReported) {
  StartRun(3);
  backend.Tick(2);
  // A clock set back by a second: three seconds of live time in two.
  backend.SetNow(start + 1);
  ExpectSuspension(Answer::Yes);
  ExpectError(
      "Reported live time (3 s) exceeds elapsed time (2 s) - timing signal may be "
      "double-pulsing.\n\n");
  backend.Tick();
  EXPECT_EQ(LogMessages().back(), "Reported live time exceeds elapsed time.");
}

TEST_F(RunEndTest, ShowAndPrintTheRunFileAsTheOptionsAsk) {
  folder.Write("DemoStatus.dat", "3");
  folder.Write("Options.dat", "YYNNNYY 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n");
  StartRun(3);
  backend.Tick(2);
  ExpectSuspension(Answer::Yes);
  backend.Tick();
  ASSERT_EQ(backend.ProcessCalls().size(), 2u);
  EXPECT_EQ(backend.ProcessCalls()[0].kind, platform::ProcessCall::Kind::ViewText);
  EXPECT_EQ(backend.ProcessCalls()[1].kind, platform::ProcessCall::Kind::PrintText);
  EXPECT_EQ(backend.ProcessCalls()[0].argv, std::vector<std::string>{"Copy of run2024(#00).txt"});
  EXPECT_TRUE(DiagnosticLines().empty());  // 'Y' keeps them out
}

// With no rows and no diagnostic lines in the run file, the summary block
// follows a row that a full disk cut: the block's own leading line end
// ends that row, and no empty line comes between them. The run summary
// table reads that block as it reads one after a whole row.
TEST_F(RunEndTest, ASummaryBlockAfterARowTheDiskCutKeepsItsBytes) {
  folder.Write("Options.dat", "NNNNNNY 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n");
  const std::string cut = "header\n24/03/05   09:00:00   12   3";
  folder.Write(kRunFile, cut);
  StartRun(3);
  backend.Tick(2);
  ExpectSuspension(Answer::Yes);
  backend.Tick();
  const std::string runFile = folder.Read(kRunFile);
  EXPECT_EQ(runFile.substr(0, cut.size() + 12), cut + "\nRun number ");

  folder.Write("whole.#00", "header\n" + runFile.substr(cut.size()));
  std::ostringstream afterCut, afterWhole;
  ASSERT_TRUE(AppendRunToTable(afterCut, kRunFile));
  ASSERT_TRUE(AppendRunToTable(afterWhole, "whole.#00"));
  EXPECT_NE(afterCut.str().find("42"), std::string::npos) << afterCut.str();
  EXPECT_EQ(afterCut.str(), afterWhole.str());
}

TEST_F(RunEndTest, AMissingLayerSummaryEndsTheProgramWithoutARecord) {
  std::filesystem::remove(folder.path() / "LayerSummary.dat");
  StartRun(3);
  backend.Tick(2);
  ExpectSuspension(Answer::Yes);
  ExpectError(
      "Error opening file LayerSummary.dat - please fix the problem and restart the program.");
  EXPECT_THROW(backend.Tick(), platform::ProgramExit);
  EXPECT_EQ(LogMessages().back(), "Error opening file LayerSummary.dat - program terminated.");
  std::string runFile = folder.Read(kRunFile);
  EXPECT_EQ(runFile.substr(runFile.size() - 17), "\n\nLayer summary:\n");
  EXPECT_FALSE(folder.Exists("Run_Data.json"));
  EXPECT_FALSE(folder.Exists("Run_Data.json.new"));
}

TEST_F(RunEndTest, ARecordThatCannotBeWrittenLeavesACompleteRunFile) {
  std::filesystem::create_directory(folder.path() / "Run_Data.json");
  StartRun(3);
  backend.Tick(2);
  ExpectSuspension(Answer::Yes);
  ExpectOkBox("Error opening file Run_Data.json", Icon::Exclamation);
  EXPECT_EQ(ExitCodeOf([&] { backend.Tick(); }), std::nullopt);
  std::vector<std::string> log = LogMessages();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(
      std::vector<std::string>(log.end() - 2, log.end()),
      (std::vector<std::string>{"Beam is on the downstream shutter.",
                                "Error opening file Run_Data.json - no json output produced."}));
  std::string runFile = folder.Read(kRunFile);
  EXPECT_EQ(runFile.substr(runFile.size() - 25), "\nLayer summary:\nSi  FIX\n\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Run_Data.json"));
  EXPECT_FALSE(dialog.Ended());
}

// "RunFileName.dat" changed while the run went on (a second TovrinW, a hand
// edit, another program): the run's records and its shown copy still come
// from the file the run created, and nothing is written where the changed
// name points. The parameter is the changed file's line, or nothing for a
// removed file.
class RunFileNameChangedTest : public RunEndTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(RunFileNameChangedTest, TheRecordsGoToTheRunsOwnFile) {
  folder.Write("run2024.#01", "another run\n");
  folder.Write("outside/.keep", "");
  folder.Write("DemoStatus.dat", "3");
  folder.Write("Options.dat", "YYNNNNN 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n");
  StartRun(3);
  backend.Tick(2);
  std::string changed = GetParam();
  if (changed.empty())
    std::filesystem::remove(folder.path() / "RunFileName.dat");
  else
    folder.Write("RunFileName.dat", changed + "\n");
  ExpectSuspension(Answer::Yes);
  backend.Tick();
  EXPECT_NE(folder.Read(kRunFile).find("\nRun file name                       : run2024.#00\n"),
            std::string::npos);
  EXPECT_EQ(folder.Read("run2024.#01"), "another run\n");
  EXPECT_FALSE(folder.Exists("outside/stolen.#03"));
  EXPECT_FALSE(folder.Exists("new.#00"));
  nlohmann::json record = nlohmann::json::parse(folder.Read("Run_Data.json"));
  EXPECT_EQ(record["Run file name"], "run2024.#00");
  ASSERT_EQ(backend.ProcessCalls().size(), 1u);
  EXPECT_EQ(backend.ProcessCalls()[0].argv, std::vector<std::string>{"Copy of run2024(#00).txt"});
  EXPECT_FALSE(dialog.Ended());
}

INSTANTIATE_TEST_SUITE_P(Changes, RunFileNameChangedTest,
                         ::testing::Values("", "run2024.#01", "outside/stolen.#03", "new.#00"));

TEST_F(RunEndTest, ADiagnosticLineThatCannotBeWrittenEndsTheProgram) {
  StartRun(3);
  ::Run.RunFileName = "missing/run2024.#00";
  backend.Tick(2);
  ExpectError(
      "Error opening file missing/run2024.#00 - please fix the problem and restart the "
      "program.");
  EXPECT_THROW(backend.Tick(), platform::ProgramExit);
  EXPECT_EQ(LogMessages().back(), "Beam path blocked.");
}

}  // namespace

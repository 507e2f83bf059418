// The built TovrinW run for real, headless, in the demo folder, a script
// playing the operator and the user: the window it opens, its controls, the
// beam it watches every second, and a short run from the Run command to its
// records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "testing/demo_folder.h"
#include "testing/program_run.h"
#include "testing/time_stamps.h"
#include "testing/working_folder.h"
#include "tovrinw/main_dialog_template.h"

namespace {

namespace fs = std::filesystem;

class TovrinWRunTest : public ::testing::Test {
 protected:
  TovrinWRunTest() {
    demo = MakeDemoFolder(folder);
    EXPECT_FALSE(demo.empty());
    fs::current_path(demo);
    logBefore = Read("demo-log");
  }

  std::string Read(const std::string& name) const { return folder.Read("demo/" + name); }
  void Write(const std::string& name, const std::string& content) const {
    folder.Write("demo/" + name, content);
  }
  // The messages the run added to the demo's log, without their time
  // stamps.
  std::vector<std::string> NewLogMessages() const {
    std::istringstream in(Read("demo-log").substr(logBefore.size()));
    std::vector<std::string> messages;
    for (std::string line; std::getline(in, line);) messages.push_back(line.substr(22));
    return messages;
  }

  WorkingFolder folder;
  fs::path demo;
  std::string logBefore;
};

// The value of a labelled line of a run summary block.
std::string BlockValue(const std::string& runFile, const std::string& label) {
  size_t at = runFile.find("\n" + label);
  if (at == std::string::npos) return "";
  size_t value = runFile.find(": ", at) + 2;
  return runFile.substr(value, runFile.find('\n', value) - value);
}

// The five detectors' counts of a "controls" block, in one text.
std::string AllCounts(const std::map<int, std::string>& texts) {
  std::string all;
  for (int id : {kCountTopLeftEditId, kCountTopRightEditId, kCountBottomLeftEditId,
                 kCountBottomRightEditId, kCountCentreEditId}) {
    auto text = texts.find(id);
    all += (text == texts.end() ? "-" : text->second) + " ";
  }
  return all;
}

// What the script's "controls" lines printed, one block for each: each
// control's text by id, a list's items joined by tabs behind its (empty)
// text.
std::vector<std::map<int, std::string>> ShownTextBlocks(const std::string& output) {
  std::vector<std::map<int, std::string>> blocks(1);
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    size_t tab = line.find('\t');
    int id = std::stoi(line.substr(0, tab));
    if (blocks.back().count(id)) blocks.emplace_back();
    blocks.back()[id] = line.substr(tab + 1);
  }
  return blocks;
}

TEST_F(TovrinWRunTest, TheWindowOpensShowingTheDemoStation) {
  ProgramRun run = RunProgramScripted("TovrinW", "controls\n");
  EXPECT_EQ(run.exitCode, 4) << run.errors;  // nothing in the script ends the dialog
  EXPECT_EQ(run.errors.find("box ["), std::string::npos) << run.errors;
  std::map<int, std::string> shown = ShownTextBlocks(run.output)[0];
  const std::pair<int, const char*> expected[] = {
      {1000, "demo-log"},
      {1001, "15.0 MeV/u 40Ar @ K150"},
      {1003, "0.000"},
      {1083, "3 (BeamTest)"},
      {1078, "14.9"},
      {1079, "593.6"},
      {1002, "Silicon  "},
      {1004, "7.76"},
      {1005, "225.7"},
      {1006, "7.76"},
      {1007, "225.7"},
      {1047, "Vacuum chamber"},
      {1075, "Beam centre"},
      {1113, "    350      0    342"},
      {1115, "      0    335      0"},
      {1116, "    339      0    345"},
      {1020, "12.500"},
      {1021, "-3.250"},
      {1023, "0.000"},
      {1024, "0.000"},
      {1025, "1.000"},
      {1026, "1.000"},
      {1027, "0.000"},
      {1028, "0.000"},
      {1037, "mm"},
      {1038, "mm"},
      {1039, "mm"},
      {1040, "degrees"},
      {1041, "inches"},
      {1042, "inches"},
      {1043, "foil"},
      {1044, "degrees"},
      {1008, "Demo working folder ready."},
      {1062, "Flux (ions/(cm\xB2s)):"},
      {1059, "Uniformity (%):"},
      {1063, "Central shift (%):"},
      {1064, "Axial gain:"},
      {1080, "Status:"},
      {1018, ""},
      {1119,
       "\tUser file contents\tRun summary\tLayer details\tLog file\tUser options\t"
       "Current settings\tRange table\tBeam history"},
  };
  for (const auto& [id, text] : expected) EXPECT_EQ(shown[id], text) << id;
  EXPECT_EQ(shown[1126].rfind("User: ", 0), 0u) << shown[1126];
  size_t withIds = 0;
  for (const platform::ControlSpec& control : MainDialogTemplate().controls)
    withIds += control.id != platform::kNoId;
  EXPECT_EQ(shown.size(), withIds) << "every control with an id";
  EXPECT_TRUE(fs::exists("TovrinW.run"));
  EXPECT_EQ(Read("CurrentBiasX9.dat"), "350\t342\t339\t345\t335\t0\t0\t0\t0\n");
  EXPECT_EQ(Read("StagehandLog.dat"), "\nThe following entries are by TovrinW:\n\n");
}

TEST_F(TovrinWRunTest, ALeftOverMarkerIsAskedAboutAndIgnoring) {
  // No waiting here: the marker is answered at the first question, after
  // the guard's looks (a few seconds of the real clock).
  folder.Write("demo/TovrinW.run", "");
  ProgramRun run = RunProgramScripted("TovrinW",
                                      "box Ignore\n"
                                      "controls\n");
  EXPECT_EQ(run.exitCode, 4) << run.errors;
  EXPECT_NE(run.errors.find("box [Tovrin] Previous instance of this program did not end "
                            "properly."),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(ShownTextBlocks(run.output)[0][1000], "demo-log");
}

TEST_F(TovrinWRunTest, AMissingRequiredFileEndsTheStartUpWithExitCodeOne) {
  fs::remove(demo / "LastComment.dat");
  ProgramRun run = RunProgramScripted(
      "TovrinW",
      "box Ok Error opening file LastComment.dat - please fix the problem and restart the "
      "program.\n");
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_TRUE(fs::exists(demo / "TovrinW.run"));
}

TEST_F(TovrinWRunTest, ShuttersTransmissionShieldAndFactorWriteTheirFiles) {
  ProgramRun run = RunProgramScripted("TovrinW",
                                      "click 1049\n"  // Close S1
                                      "box Ok Current beam transmission factor is 1E-4.\n"
                                      "click 1015\n"  // Decrease Flux
                                      "click 1055\n"  // the operator takes over
                                      "click 1128\n"  // shield IN (K150)
                                      "box Ok The beam is now available for radiation testing.\n"
                                      "click 1055\n"
                                      "text 1081 0.25\n"
                                      "click 1073\n");  // Set
  // Nothing in the script ends the dialog.
  EXPECT_EQ(run.exitCode, 4) << run.errors;
  EXPECT_EQ(Read("DemoTransmissionFactor.dat"), "1\t-4\n");
  EXPECT_EQ(Read("ShieldStatus.dat"), "1\n");
  EXPECT_EQ(NewLogMessages(), (std::vector<std::string>{
                                  "Beam transmission factor reduced to 1E-4.",
                                  "Beam available to the users.",
                                  "Calibration factor locked",
                                  "Calibration factor set to 2.50E-01.",
                              }));
}

// Every second the simulated counts change, and with them the displays.
TEST_F(TovrinWRunTest, TheBeamChangesEverySecond) {
  ProgramRun run = RunProgramScripted("TovrinW", "tick\ncontrols\ntick\ncontrols\n");
  EXPECT_EQ(run.errors.find("box ["), std::string::npos) << run.errors;
  std::vector<std::map<int, std::string>> shown = ShownTextBlocks(run.output);
  ASSERT_EQ(shown.size(), 2u);
  for (int id : {kCountTopLeftEditId, kCountCentreEditId, kFluxEditId, kUniformityEditId}) {
    EXPECT_FALSE(shown[0][id].empty()) << id;
  }
  // The flux shows three digits, which two ticks often share; the five
  // counts together practically never repeat.
  EXPECT_NE(AllCounts(shown[0]), AllCounts(shown[1]));
  // 3E-4 of the full beam: some 23400 counts a detector a second.
  int counts = std::stoi(shown[1][kCountTopLeftEditId]);
  EXPECT_GT(counts, 22000);
  EXPECT_LT(counts, 25000);
  std::string readouts = Read("CurrentScalerReadouts.dat");
  EXPECT_EQ(readouts.substr(0, 4), "60  ");
  EXPECT_EQ(readouts.substr(readouts.size() - 4), "  2\n");
}

// The random sequence of a scripted run follows TOVRIN_RANDOM_SEED when it
// is set, so the simulated counts repeat.
TEST_F(TovrinWRunTest, TheSeedFromTheEnvironmentRepeatsTheCounts) {
  auto countsWithSeed = [](const char* seed) {
    setenv("TOVRIN_RANDOM_SEED", seed, 1);
    ProgramRun run = RunProgramScripted("TovrinW", "tick 2\ncontrols\n");
    unsetenv("TOVRIN_RANDOM_SEED");
    EXPECT_EQ(run.exitCode, 4) << run.errors;
    fs::remove("TovrinW.run");  // a run left open leaves its marker
    return AllCounts(ShownTextBlocks(run.output)[0]);
  };
  // A, B, A: the program's own seed is the start's second, so runs that
  // ignored the variable could match only in neighbouring runs.
  std::string first = countsWithSeed("12345");
  EXPECT_NE(countsWithSeed("54321"), first);
  EXPECT_EQ(countsWithSeed("12345"), first);
}

// A scripted run's clock starts at TOVRIN_START_TIME when it is set (a day
// back here) and moves on a second a tick: the log line of the sixth
// second bears that time.
TEST_F(TovrinWRunTest, TheStartTimeFromTheEnvironmentSetsTheClock) {
  const std::time_t dayBack = std::time(nullptr) - 24 * 60 * 60;
  setenv("TOVRIN_START_TIME", std::to_string(dayBack).c_str(), 1);
  ProgramRun run =
      RunProgramScripted("TovrinW", "tick 5\nclick " + std::to_string(kClearButtonId) + "\n");
  unsetenv("TOVRIN_START_TIME");
  EXPECT_EQ(run.exitCode, 4) << run.errors;
  std::istringstream added(Read("demo-log").substr(logBefore.size()));
  std::string line, last;
  while (std::getline(added, line)) {
    EXPECT_GE(StampTime(line), dayBack) << line;
    last = line;
  }
  EXPECT_EQ(last.substr(22), "Status bar cleared.");
  EXPECT_EQ(StampTime(last), dayBack + 5) << last;
}

// A seed or a start time that is not a whole number is refused before
// anything runs.
TEST_F(TovrinWRunTest, AVariableThatIsNotAWholeNumberIsRefused) {
  for (const char* variable : {"TOVRIN_RANDOM_SEED", "TOVRIN_START_TIME"}) {
    for (const char* value : {"12a", "", "1.5"}) {
      setenv(variable, value, 1);
      ProgramRun refused = RunProgramScripted("TovrinW", "controls\n");
      unsetenv(variable);
      EXPECT_EQ(refused.exitCode, 2) << variable << "=" << value;
      EXPECT_NE(refused.errors.find(std::string(variable) + " is not a whole number: " + value),
                std::string::npos)
          << refused.errors;
    }
  }
}

// The operator hands the beam over and leaves through "Exit Program".
TEST_F(TovrinWRunTest, TheExitPathLeavesItsFiles) {
  ProgramRun run =
      RunProgramScripted("TovrinW",
                         "tick 2\n"
                         "click 1055\n"  // operator mode: the exit button is the operator's
                         "click 1102\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(fs::exists("TovrinW.run"));
  EXPECT_EQ(Read("CurrentScalerReadouts.dat"), "-1  -1  -1  -1  -1  -1  -1  -1\n");
  EXPECT_NE(Read("CalibrationFactor.dat").front(), '-');  // unlocked
}

// A run with a time preset of 3 s, ended at its preset: the run file's
// header, rows, diagnostic lines and summary block, the JSON record and
// the log. Each tick is a second of the clock: every row has its own time
// stamp, the run lasts its three seconds and its live time passes the
// check without a word.
TEST_F(TovrinWRunTest, AShortRunToItsTimePreset) {
  Write("RunParameters.dat", "F\n3\t0\t0\t3\t0");
  ProgramRun run = RunProgramScripted("TovrinW",
                                      "tick 2\n"
                                      "box Ok\n"  // the background level is set
                                      "box Ok Click OK to start run #4.\n"
                                      "click " +
                                          std::to_string(kRunButtonId) +
                                          "\n"
                                          "box Yes\n"  // the run is suspended: end it
                                          "tick 3\n");
  EXPECT_EQ(run.exitCode, 4) << run.errors;  // the dialog stays open
  EXPECT_EQ(run.errors.find("Reported live time"), std::string::npos) << run.errors;
  std::string name = Read("RunFileName.dat");
  ASSERT_FALSE(name.empty());
  name.pop_back();
  std::string runFile = Read(name);
  EXPECT_EQ(runFile.find("\nFLUX = 150 * Calibration factor * (TLC + TRC + BLC + BRC) / CLKC\n"),
            0u);
  size_t rows = 0;
  std::time_t start = StampTime(BlockValue(runFile, "Run start date and time"));
  for (size_t at = runFile.find("           60 "); at != std::string::npos;
       at = runFile.find("           60 ", at + 1)) {
    ++rows;
    size_t line = runFile.rfind('\n', at) + 1;
    EXPECT_EQ(StampTime(runFile.substr(line, 19)), start + static_cast<std::time_t>(rows))
        << runFile.substr(line, at - line);
  }
  EXPECT_EQ(rows, 3u);
  EXPECT_EQ(StampTime(BlockValue(runFile, "Run end date and time")), start + 3);
  EXPECT_EQ(BlockValue(runFile, "Duration of the run"), "00:00:03 (+ 0 days)");
  EXPECT_NE(runFile.find("   Beam path blocked.\n"), std::string::npos);
  EXPECT_NE(runFile.find("   Beam is on the downstream shutter.\n\nRun number"), std::string::npos);
  EXPECT_NE(runFile.find("\nRun number                          : 4\n"), std::string::npos);
  EXPECT_NE(runFile.find("\nLive time (s)                       : 3\n"), std::string::npos);
  EXPECT_NE(runFile.find("\nLayer summary:\n"), std::string::npos);
  nlohmann::json record = nlohmann::json::parse(Read("Run_Data.json"));
  EXPECT_EQ(record["Run number"], "4");
  EXPECT_EQ(record["Run file name"], name);
  EXPECT_EQ(Read("RunParameters.dat"), "F\n4\t0\t0\t3\t0");
  std::vector<std::string> log = NewLogMessages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Clicked Run.");
  EXPECT_NE(std::find(log.begin(), log.end(), "Run ended."), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "Reported live time exceeds elapsed time."),
            log.end());
}

// "Run summary" in the reports list: the demo log's table, shown and the
// status cleared, byte for byte the table Tallyman writes for the log.
TEST_F(TovrinWRunTest, TheRunSummaryIsTallymansTableOfTheSameLog) {
  ProgramRun run = RunProgramScripted("TovrinW",
                                      "select 1119 1\n"
                                      "controls\n");
  EXPECT_EQ(run.exitCode, 4) << run.errors;
  EXPECT_EQ(run.errors.find("box ["), std::string::npos) << run.errors;
  const std::string table = Read("demo-log.rep");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3 + 3);  // three finished runs
  EXPECT_EQ(Read("Copy of demo-log(rep).txt"), table);
  EXPECT_EQ(NewLogMessages(), std::vector<std::string>{"Status bar cleared."});
  EXPECT_EQ(ShownTextBlocks(run.output)[0][1018], "");

  fs::remove("demo-log.rep");
  // demo-log is the folder's only log.
  ProgramRun tallyman = RunProgramScripted("Tallyman",
                                           "box Yes Create report for file demo-log? \n"
                                           "select 1000 0\n"
                                           "click 1\n");
  EXPECT_EQ(tallyman.exitCode, 0) << tallyman.errors;
  EXPECT_EQ(Read("demo-log.rep"), table);
}

}  // namespace

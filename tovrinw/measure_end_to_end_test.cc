// The built TovrinW run for real, headless, in the demo folder (station
// mode 3): the beam it watches every second, and a short run from the Run
// command to its records.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "testing/demo_folder.h"
#include "testing/program_run.h"
#include "testing/working_folder.h"
#include "tovrinw/main_dialog_template.h"

namespace {

namespace fs = std::filesystem;

class MeasurementRunTest : public ::testing::Test {
 protected:
  MeasurementRunTest() {
    demo = MakeDemoFolder(folder);
    EXPECT_FALSE(demo.empty());
    fs::current_path(demo);
    logBefore = Read("demo-log");
  }
  std::string Read(const std::string& name) const { return folder.Read("demo/" + name); }
  void Write(const std::string& name, const std::string& content) const {
    folder.Write("demo/" + name, content);
  }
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

// The "controls" blocks of a script's output: each control's text by id.
std::vector<std::map<int, std::string>> ShownTexts(const std::string& output) {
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

// Every second the simulated counts change, and with them the displays.
TEST_F(MeasurementRunTest, TheBeamChangesEverySecond) {
  ProgramRun run = RunProgramScripted("TovrinW", "tick\ncontrols\ntick\ncontrols\n");
  EXPECT_EQ(run.errors.find("box ["), std::string::npos) << run.errors;
  std::vector<std::map<int, std::string>> shown = ShownTexts(run.output);
  ASSERT_EQ(shown.size(), 2u);
  for (int id : {kCountTopLeftEditId, kCountCentreEditId, kFluxEditId, kUniformityEditId}) {
    EXPECT_FALSE(shown[0][id].empty()) << id;
  }
  EXPECT_NE(shown[0][kCountTopLeftEditId], shown[1][kCountTopLeftEditId]);
  EXPECT_NE(shown[0][kFluxEditId], shown[1][kFluxEditId]);
  // 3E-4 of the full beam: some 23400 counts a detector a second.
  int counts = std::stoi(shown[1][kCountTopLeftEditId]);
  EXPECT_GT(counts, 22000);
  EXPECT_LT(counts, 25000);
  std::string readouts = Read("CurrentScalerReadouts.dat");
  EXPECT_EQ(readouts.substr(0, 4), "60  ");
  EXPECT_EQ(readouts.substr(readouts.size() - 4), "  2\n");
}

// The operator hands the beam over and leaves through "Exit Program".
TEST_F(MeasurementRunTest, TheExitPathLeavesItsFiles) {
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
// the log. The script's ticks come faster than the clock, so the live time
// exceeds the elapsed time and the run end says so.
TEST_F(MeasurementRunTest, AShortRunToItsTimePreset) {
  Write("RunParameters.dat", "F\n3\t0\t0\t3\t0");
  ProgramRun run = RunProgramScripted("TovrinW",
                                      "tick 2\n"
                                      "box Ok\n"  // the background level is set
                                      "box Ok Click OK to start run #4.\n"
                                      "click 1029\n"
                                      "box Yes\n"  // the run is suspended: end it
                                      "box Ok\n"   // the live time
                                      "tick 3\n");
  EXPECT_EQ(run.errors.find("unexpected"), std::string::npos) << run.errors;
  std::string name = Read("RunFileName.dat");
  ASSERT_FALSE(name.empty());
  name.pop_back();
  std::string runFile = Read(name);
  EXPECT_EQ(runFile.find("\nFLUX = 150 * Calibration factor * (TLC + TRC + BLC + BRC) / CLKC\n"),
            0u);
  size_t rows = 0;
  for (size_t at = runFile.find("           60 "); at != std::string::npos;
       at = runFile.find("           60 ", at + 1))
    ++rows;
  EXPECT_EQ(rows, 3u);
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
  EXPECT_EQ(log.back(), "Reported live time exceeds elapsed time.");
}

}  // namespace

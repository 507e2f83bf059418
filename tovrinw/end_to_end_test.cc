// The built TovrinW run for real, headless, in the demo folder, a script
// playing the operator and the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "testing/demo_folder.h"
#include "testing/program_run.h"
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

// What the script's "controls" printed: each control's text by id, a
// list's items joined by tabs behind its (empty) text.
std::map<int, std::string> ShownTexts(const std::string& output) {
  std::map<int, std::string> texts;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    size_t tab = line.find('\t');
    texts[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
  }
  return texts;
}

TEST_F(TovrinWRunTest, TheWindowOpensShowingTheDemoStation) {
  ProgramRun run = RunProgramScripted("TovrinW", "controls\n");
  EXPECT_EQ(run.exitCode, 4) << run.errors;  // nothing in the script ends the dialog
  EXPECT_EQ(run.errors.find("box ["), std::string::npos) << run.errors;
  std::map<int, std::string> shown = ShownTexts(run.output);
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
  EXPECT_EQ(ShownTexts(run.output)[1000], "demo-log");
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
                                      "box Ok Current beam transmission factor is 3E-1.\n"
                                      "click 1015\n"  // Decrease Flux
                                      "click 1055\n"  // the operator takes over
                                      "click 1128\n"  // shield IN (K150)
                                      "box Ok The beam is now available for radiation testing.\n"
                                      "click 1055\n"
                                      "text 1081 0.25\n"
                                      "click 1073\n");  // Set
  // Nothing in the script ends the dialog.
  EXPECT_EQ(run.exitCode, 4) << run.errors;
  EXPECT_EQ(Read("DemoTransmissionFactor.dat"), "3\t-1\n");
  EXPECT_EQ(Read("ShieldStatus.dat"), "1\n");
  EXPECT_EQ(NewLogMessages(), (std::vector<std::string>{
                                  "Beam transmission factor reduced to 3E-1.",
                                  "Beam available to the users.",
                                  "Calibration factor locked",
                                  "Calibration factor set to 2.50E-01.",
                              }));
}

}  // namespace

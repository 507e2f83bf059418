// The built TovrinW run for real, headless, in the demo folder, a script
// playing the operator and the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "testing/demo_folder.h"
#include "testing/program_run.h"
#include "testing/working_folder.h"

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

// The built Rigpicker run for real in the demo folder, a script playing the
// operator.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/replace_file.h"
#include "testing/demo_folder.h"
#include "testing/program_run.h"

namespace {

class RigpickerRunTest : public ::testing::Test {
 protected:
  RigpickerRunTest() {
    demo = MakeDemoFolder(folder);
    EXPECT_FALSE(demo.empty());
    std::filesystem::current_path(demo);
  }

  WorkingFolder folder;
  std::filesystem::path demo;
};

TEST_F(RigpickerRunTest, MarkingTheSignalProcessingPresentStoresMode1AndStartsTovrinW) {
  // The demo emulates both hardware sets: mode 3, both boxes unchecked.
  ProgramRun run = RunProgramScripted("Rigpicker", "click 1000\nclick 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, std::vector<std::string>{"TovrinW.exe"});
  EXPECT_EQ(folder.Read("demo/DemoStatus.dat"), "1");
  EXPECT_FALSE(std::filesystem::exists(StagingFileName("DemoStatus.dat")));
}

TEST_F(RigpickerRunTest, CancelKeepsTheModeAndStartsTovrinW) {
  ProgramRun run = RunProgramScripted("Rigpicker", "click 1001\nclick 2\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, std::vector<std::string>{"TovrinW.exe"});
  EXPECT_EQ(folder.Read("demo/DemoStatus.dat"), "3");
}

}  // namespace

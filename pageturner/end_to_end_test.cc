// TovrinW, run headless in the demo folder, starting the built Pageturner
// for real from its reports list and its Help button: the viewer opens a
// window showing the file (on the offscreen platform), which leaves a
// screenshot of itself behind. Pageturner leaves none when it cannot show
// the file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "testing/demo_folder.h"
#include "testing/program_run.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

// Waits for the detached viewer's screenshot (up to 30 seconds, for a busy
// machine); its size, 0 when none came.
uintmax_t WaitForScreenshot(const fs::path& file) {
  for (int i = 0; i < 300; ++i) {
    std::error_code error;
    uintmax_t size = fs::file_size(file, error);
    // The file is complete once it stops growing.
    if (!error && size > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (fs::file_size(file, error) == size) return size;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}

TEST(PageturnerEndToEndTest, TovrinWsReportsAndHelpOpenInTheViewer) {
  WorkingFolder folder;
  fs::path demo = MakeDemoFolder(folder);
  ASSERT_FALSE(demo.empty());
  fs::current_path(demo);
  struct Case {
    const char* what;
    const char* script;
    const char* shown;  // the file the viewer opens
  } cases[] = {
      {"Run summary", "select 1119 1\n", "Copy of demo-log(rep).txt"},
      {"Help", "click 57670\n", "TovrinW.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(demo / "TovrinW.run");  // the marker the run before left
    fs::path shot = demo / (std::string(c.what) + ".png");
    ProgramRun run = RunProgramStartingForReal(
        "TovrinW", c.script, {"QT_QPA_PLATFORM=offscreen", "TOVRIN_SCREENSHOT=" + shot.string()});
    EXPECT_EQ(run.exitCode, 4) << run.errors;  // the script leaves TovrinW open
    EXPECT_EQ(run.errors.find("box ["), std::string::npos) << run.errors;
    EXPECT_TRUE(fs::exists(demo / c.shown));
    EXPECT_GT(WaitForScreenshot(shot), 0u) << "no window showed " << c.shown;
  }
}

}  // namespace

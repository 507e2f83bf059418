/*
 * Tests the Summary and Upload User Files buttons through a dialog over the headless backend,
 * which records the expected boxes and the process calls. The upload tests write the mode into
 * DemoStatus.dat and set StationMode to some other value. The checks that follow therefore show
 * that the handler re-read the mode.
 */
#include <gtest/gtest.h>

#include "common/frame/messages.h"
#include "common/station/station_mode.h"
#include "platform/headless_backend.h"
#include "testing/exit_code.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::ProcessCall;

// Matched with defaultButton 1 and the Exclamation icon, as the handler passes them.
constexpr const char* kQuestion =
    "Move all layer and position files from E:\\uploads to TovrinW system folders?";

class UserFileButtonsTest : public TovrinWTest {
 protected:
  CTovrinWDlg dialog;
};

TEST_F(UserFileButtonsTest, SummaryShowsACopyOfTheLayerSummary) {
  UseLog();
  folder.Write("LayerSummary.dat", "silicon  FIX\n");
  // A user-folder copy with different text shows that the copy comes from the working folder.
  folder.Write("users/LayerSummary.dat", "not this one\n");
  StationMode = 0;
  dialog.OnBnClickedSummary();
  EXPECT_EQ(folder.Read("Copy of LayerSummary(dat).txt"), "silicon  FIX\n");
  ASSERT_EQ(backend.ProcessCalls().size(), 1u);
  EXPECT_EQ(backend.ProcessCalls()[0].kind, ProcessCall::Kind::ViewText);
  EXPECT_FALSE(AnythingLogged());
}

TEST_F(UserFileButtonsTest, UploadIsRefusedWithoutSignalHardware) {
  // In modes 2, 3 and 7 there is no signal hardware. The mode is still read, only the warning box
  // appears, and no process is started.
  for (const char* mode : {"2", "3", "7"}) {
    folder.Write("DemoStatus.dat", mode);
    StationMode = 0;
    backend.ExpectBox({.text = "The requested operation is unavailable when "
                               "signal-processing hardware is not present.",
                       .caption = "Tovrin",
                       .buttons = Buttons::Ok,
                       .icon = Icon::Exclamation});
    dialog.OnBnClickedUploadUserFiles();
    EXPECT_EQ(StationMode, std::stoi(mode)) << "the mode read replaces the program's";
  }
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(UserFileButtonsTest, UploadAsksFirstAndRunsTheBatchFileOnlyOnYes) {
  struct Case {
    const char* mode;
    Answer answer;
    bool runs;
  } cases[] = {{"0", Answer::No, false},
               {"1", Answer::No, false},
               {"0", Answer::Yes, true},
               {"1", Answer::Yes, true}};
  for (const Case& c : cases) {
    // A fresh backend for each case keeps each case's boxes and process calls apart.
    platform::HeadlessBackend local;
    platform::ScopedBackend here(local);
    folder.Write("DemoStatus.dat", c.mode);
    // Differs from every case's mode, so the check below shows the file was read even when the
    // answer is No.
    StationMode = 3;
    local.ExpectBox({.text = kQuestion,
                     .caption = "Tovrin",
                     .buttons = Buttons::YesNo,
                     .icon = Icon::Exclamation,
                     .defaultButton = 1,
                     .answer = c.answer});
    dialog.OnBnClickedUploadUserFiles();
    EXPECT_EQ(local.PendingBoxes(), 0u);
    EXPECT_EQ(StationMode, std::stoi(c.mode));
    if (!c.runs) {
      EXPECT_TRUE(local.ProcessCalls().empty());
      continue;
    }
    ASSERT_EQ(local.ProcessCalls().size(), 1u);
    EXPECT_EQ(local.ProcessCalls()[0].kind, ProcessCall::Kind::RunAndWait);
    EXPECT_EQ(local.ProcessCalls()[0].argv, (std::vector<std::string>{"/bin/sh", "Upload.bat"}));
  }
}

TEST_F(UserFileButtonsTest, UploadRunsTheBatchFileInTheWorkingFolderAndWaits) {
  // Real mode runs the shell. uploaded.txt then appearing in the working folder shows where the
  // batch ran and that the call waited for it.
  backend.SetProcessMode(platform::HeadlessBackend::ProcessMode::Real);
  folder.Write("DemoStatus.dat", "0");
  // The exit code 3 is ignored: the handler returns normally, and only the output is checked.
  folder.Write("Upload.bat", "echo moved > uploaded.txt\nexit 3\n");
  backend.ExpectBox({.text = kQuestion, .answer = Answer::Yes});
  dialog.OnBnClickedUploadUserFiles();
  EXPECT_EQ(folder.Read("uploaded.txt"), "moved\n");
}

TEST_F(UserFileButtonsTest, UploadWithoutAStationModeFileEndsTheProgram) {
  // With no DemoStatus.dat, the error box ends the program before any question is asked or any
  // process runs.
  backend.ExpectBox({.text = "Error opening file DemoStatus.dat - please fix the problem "
                             "and restart the program.",
                     .caption = "Tovrin",
                     .icon = Icon::Error});
  EXPECT_EQ(ExitCodeOf([&] { dialog.OnBnClickedUploadUserFiles(); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

}  // namespace

/*
 * Drives Rigpicker's dialog on the headless backend. It covers how each stored mode shows, the
 * About item, what OK and Cancel write and start, and the failures: a missing or unwritable mode
 * file and a TovrinW that cannot start. The fixture writes "1" to DemoStatus.dat before each test,
 * and the cancel and write-failure cases rely on it.
 */
#include "rigpicker/main_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/dialog_frame.h"
#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "platform/resources.h"
#include "rigpicker/main_dialog_template.h"
#include "rigpicker/rigpicker_test_fixture.h"
#include "testing/about_box.h"
#include "testing/exit_code.h"

namespace {

using platform::Icon;

class RigpickerDialogTest : public RigpickerTest {
 protected:
  // Boxes here carry the caption that OnInitDialog sets, not the program name.
  void ExpectBox(const std::string& text, Icon icon) {
    backend.ExpectBox({.text = text, .caption = "Hardware Options", .icon = icon});
  }
  // The same text is shown whether the mode file fails on opening or on writing.
  void ExpectModeFileError() {
    ExpectBox(
        "Error opening file DemoStatus.dat - please fix the problem and restart the "
        "program.",
        Icon::Error);
  }
  // The two boxes as shown: signal processing, positioning.
  std::pair<int, int> Checks(const CRigpickerDlg& shown) {
    // Each box reads as 0 or 1, paired as signal processing and then positioning.
    return {shown.IsChecked(kSignalProcessingPresentId), shown.IsChecked(kPositioningPresentId)};
  }
};

TEST_F(RigpickerDialogTest, OpeningShowsTheStoredModeAsTheTwoBoxes) {
  struct Case {
    const char* stored;
    std::pair<int, int> checks;
  };
  // Values outside 0 to 3 show neither box, surrounding spaces and a line end still read as the
  // number, and a file holding no number reads as 0.
  const Case cases[] = {
      {"0", {1, 1}},
      {"1", {1, 0}},
      {"2", {0, 1}},
      {"3", {0, 0}},
      {"7", {0, 0}},
      {"-1", {0, 0}},
      {" 2\r\n", {0, 1}},
      // A file without a number counts as mode 0.
      {"", {1, 1}},
      {"x", {1, 1}},
  };
  for (const Case& c : cases) {
    folder.Write("DemoStatus.dat", c.stored);
    // A fresh dialog for each case opens by reading the file just written.
    CRigpickerDlg dialog;
    dialog.Open();
    EXPECT_EQ(Checks(dialog), c.checks) << "'" << c.stored << "'";
  }
  CRigpickerDlg dialog;
  dialog.Open();
  EXPECT_EQ(MessageCaption, "Hardware Options");
  using MenuItems = std::vector<std::pair<int, std::string>>;
  // The system menu gains a separator, given as id 0 with an empty text, followed by the About
  // item.
  EXPECT_EQ(dialog.SystemMenu(), (MenuItems{{0, ""}, {kAboutCommand, "&About Rigpicker..."}}));
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
}

TEST_F(RigpickerDialogTest, TheAboutItemShowsRigpickersAboutBox) {
  CRigpickerDlg dialog;
  dialog.Open();
  ExpectAboutItemShows(backend, dialog, "About Rigpicker", "Rigpicker Version 2024");
}

TEST_F(RigpickerDialogTest, AMissingModeFileEndsTheProgramWithoutStartingTovrinW) {
  std::filesystem::remove("DemoStatus.dat");
  ExpectModeFileError();
  CRigpickerDlg dialog;
  // The error box is expected before Open, since OnInitDialog shows it; ExitCodeOf catches the
  // fatal exit and its code 1.
  EXPECT_EQ(ExitCodeOf([&] { dialog.Open(); }), 1);
  EXPECT_TRUE(backend.StartedPrograms().empty());
}

TEST_F(RigpickerDialogTest, OkStoresTheModeOfTheBoxesAsOneDigitAndStartsTovrinW) {
  struct Case {
    const char* stored;
    std::vector<int> clicks;
    const char* written;
  };
  // Each click toggles a box: from "0" both are checked, so clicking positioning leaves signal
  // processing only (1), and clicking signal processing leaves positioning only (2).
  const Case cases[] = {
      {"0", {}, "0"},
      {"0", {kPositioningPresentId}, "1"},
      {"0", {kSignalProcessingPresentId}, "2"},
      {"0", {kSignalProcessingPresentId, kPositioningPresentId}, "3"},
      {"3", {kSignalProcessingPresentId, kPositioningPresentId}, "0"},
      // Unchanged: a value outside 0 to 2 is stored as 3, an empty file as 0.
      {"3", {}, "3"},
      {"9", {}, "3"},
      {"", {}, "0"},
  };
  for (const Case& c : cases) {
    folder.Write("DemoStatus.dat", c.stored);
    CRigpickerDlg dialog;
    dialog.Open();
    for (int id : c.clicks) dialog.UserClick(id);
    dialog.UserClick(platform::kIdOk);
    EXPECT_EQ(folder.Read("DemoStatus.dat"), c.written) << "'" << c.stored << "'";
    EXPECT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.Result(), platform::kIdOk);
  }
  // One TovrinW start for each case, since every case ends with OK.
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>(std::size(cases), "TovrinW.exe"));
}

TEST_F(RigpickerDialogTest, CancelNeverChangesTheFile) {
  // Escape and the close box each go through the cancel path, and both boxes are toggled first to
  // show that the changes are dropped.
  for (auto leave : {&CRigpickerDlg::UserEscape, &CRigpickerDlg::UserClose}) {
    CRigpickerDlg dialog;
    dialog.Open();
    dialog.UserClick(kSignalProcessingPresentId);
    dialog.UserClick(kPositioningPresentId);
    (dialog.*leave)();
    EXPECT_EQ(dialog.Result(), platform::kIdCancel);
  }
  CRigpickerDlg dialog;
  dialog.Open();
  dialog.UserClick(kPositioningPresentId);
  dialog.UserClick(platform::kIdCancel);
  EXPECT_EQ(dialog.Result(), platform::kIdCancel);
  // The fixture's "1" stays; the same click under OK would have made it 0.
  EXPECT_EQ(folder.Read("DemoStatus.dat"), "1");
  // Two leave routes and the Cancel button give three starts.
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>(3, "TovrinW.exe"));
}

TEST_F(RigpickerDialogTest, AModeThatCannotBeWrittenEndsTheProgramAndKeepsTheOldOne) {
  CRigpickerDlg dialog;
  dialog.Open();
  folder.Write(StagingFileName("DemoStatus.dat") + "/keep", "");  // no staging file can be made
  dialog.UserClick(kPositioningPresentId);
  ExpectModeFileError();
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(platform::kIdOk); }), 1);
  // The failed write leaves the fixture's "1" in place, and TovrinW never starts because the
  // program ends before StartSuccessor.
  EXPECT_EQ(folder.Read("DemoStatus.dat"), "1");
  EXPECT_TRUE(backend.StartedPrograms().empty());
}

TEST_F(RigpickerDialogTest, ATovrinWThatCannotBeStartedIsReportedAndRigpickerEndsAnyway) {
  // With TovrinW missing, the mode is still written first ("0", from mode 1 with positioning
  // clicked), then the exclamation box is shown and the dialog ends anyway.
  backend.MarkMissing("TovrinW");
  CRigpickerDlg dialog;
  dialog.Open();
  dialog.UserClick(kPositioningPresentId);
  ExpectBox("Unable to start TovrinW.exe", Icon::Exclamation);
  dialog.UserClick(platform::kIdOk);
  // No pending boxes means the expected exclamation box was shown.
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(folder.Read("DemoStatus.dat"), "0");
  EXPECT_TRUE(dialog.Ended());
}

}  // namespace

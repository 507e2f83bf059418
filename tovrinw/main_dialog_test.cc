/*
 * Drives CTovrinWDlg through the test fixture's backend without a real window. It checks data
 * exchange between controls and members, the check boxes and shield radios, the comment's length
 * limit, and the system menu and icon added on opening. It also checks the enabled states after
 * opening in each mode, the About item, that Enter, Esc and the close box leave the dialog
 * running, the stop picture on paint, and which keys the hidden trap edit keeps. Tests that need
 * the start-up state write the start-up files before calling Open.
 */
#include "tovrinw/main_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/dialog_frame.h"
#include "platform/dialog_template.h"
#include "platform/resources.h"
#include "testing/about_box.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using MenuItems = std::vector<std::pair<int, std::string>>;

// Every control whose text a member of the dialog carries.
const int kTextIds[] = {
    1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1018, 1020, 1021, 1023, 1024, 1025, 1026,
    1027, 1028, 1030, 1031, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044,
    1045, 1046, 1047, 1048, 1053, 1059, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071,
    1074, 1075, 1078, 1079, 1080, 1081, 1083, 1106, 1107, 1109, 1113, 1115, 1116, 1126};

// Each test gets a fresh, unopened Dialog, and the subclass makes DoDataExchange reachable from
// the tests.
class MainDialogTest : public TovrinWTest {
 protected:
  // The dialog as its own handlers see it, with the protected frame open.
  class Dialog : public CTovrinWDlg {
   public:
    using CTovrinWDlg::DoDataExchange;
  };
  Dialog dialog;
};

// A round trip: the controls' texts go into the members, the controls are blanked, and the members
// are written back. A text comes back only if its id has a member of its own; two ids sharing one
// member would both show the later text.
TEST_F(MainDialogTest, EachTextControlHasAMemberOfItsOwnBothWays) {
  for (int id : kTextIds) dialog.SetItemText(id, "text of " + std::to_string(id));
  dialog.UpdateData(true);
  for (int id : kTextIds) dialog.SetItemText(id, "");
  dialog.UpdateData(false);
  for (int id : kTextIds) EXPECT_EQ(dialog.GetItemText(id), "text of " + std::to_string(id));
  EXPECT_EQ(dialog.m_strLogFileName, "text of 1000");
  EXPECT_EQ(dialog.m_strComment, "text of 1008");
  EXPECT_EQ(dialog.m_strStopKey, "text of 1107");
  EXPECT_EQ(dialog.m_strCalibrationFactor, "text of 1081");
  EXPECT_EQ(dialog.m_strUser, "text of 1126");
  // The axis members are indexed in the positioner's order, so R is index 6, holding 1028, and S's
  // label is index 7, holding 1043, as in kAxisPositionIds and kAxisLabelIds.
  EXPECT_EQ(dialog.m_strAxisPosition[6], "text of 1028");  // R, the seventh axis
  EXPECT_EQ(dialog.m_strAxisLabel[7], "text of 1043");     // S, the eighth
}

TEST_F(MainDialogTest, ChecksAndTheShieldRadiosFollowTheirMembers) {
  // At construction every flag is off and no shield radio is checked.
  dialog.UpdateData(false);
  for (int id : {kOperatorEnableCheckId, kLockCheckId, kAssumeTZeroCheckId, kPercentCheckId,
                 kShieldOutRadioId, kShieldInRadioId})
    EXPECT_EQ(dialog.IsChecked(id), 0) << id;

  dialog.m_bOperatorEnabled = true;
  dialog.m_bAssumeTZero = true;
  // m_nShield picks the radio by its place in the group: 1 checks IN, and 0 checks OUT, as the end
  // of this test reads back.
  dialog.m_nShield = 1;
  dialog.UpdateData(false);
  EXPECT_EQ(dialog.IsChecked(kOperatorEnableCheckId), 1);
  EXPECT_EQ(dialog.IsChecked(kLockCheckId), 0);
  EXPECT_EQ(dialog.IsChecked(kAssumeTZeroCheckId), 1);
  EXPECT_EQ(dialog.IsChecked(kShieldOutRadioId), 0);
  EXPECT_EQ(dialog.IsChecked(kShieldInRadioId), 1);

  dialog.CheckItem(kLockCheckId, 1);
  dialog.CheckItem(kOperatorEnableCheckId, 0);
  // Clicking OUT as the user would must clear IN, so exchanging data back gives m_nShield 0.
  dialog.UserClick(kShieldOutRadioId);
  dialog.UpdateData(true);
  EXPECT_TRUE(dialog.m_bCalibrationLocked);
  EXPECT_FALSE(dialog.m_bOperatorEnabled);
  EXPECT_EQ(dialog.m_nShield, 0);
}

// Typing 200 characters leaves only the first 128 in m_strComment after the exchange.
TEST_F(MainDialogTest, TheCommentTakesAtMost128Characters) {
  dialog.UpdateData(false);
  dialog.UserSetText(kCommentEditId, std::string(200, 'c'));
  dialog.UpdateData(true);
  EXPECT_EQ(dialog.m_strComment, std::string(128, 'c'));
}

TEST_F(MainDialogTest, OpeningAddsTheAboutItemAndTheIcon) {
  WriteStartUpFiles();
  dialog.Open();
  // Opening adds a separator, shown as id 0 with no text, followed by the About item whose text
  // comes from kTovrinWAbout.
  EXPECT_EQ(dialog.SystemMenu(), (MenuItems{{0, ""}, {kAboutCommand, "&About TovrinW..."}}));
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
}

TEST_F(MainDialogTest, OpeningLeavesTheUserInChargeAndTheOperatorButtonsOff) {
  // Start-up modes 0 to 3 are each opened in a fresh dialog; the flux buttons are expected enabled
  // only in modes 2 and 3.
  for (int mode = 0; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    WriteStartUpFiles({.mode = mode});
    std::filesystem::remove("TovrinW.run");  // as the exit path leaves it
    Dialog opened;
    opened.Open();
    EXPECT_FALSE(opened.State(kExitProgramButtonId).enabled);  // Exit Program
    EXPECT_FALSE(opened.State(kShieldOutRadioId).enabled);
    EXPECT_FALSE(opened.State(kShieldInRadioId).enabled);
    EXPECT_FALSE(opened.State(kPercentCheckId).visible);
    EXPECT_TRUE(opened.State(kRunButtonId).enabled);       // Run...
    EXPECT_TRUE(opened.State(platform::kIdHelp).enabled);  // Help
    // Real counts (modes 0 and 1) leave nothing for the flux buttons to do.
    for (int id : {kIncreaseFluxButtonId, kDecreaseFluxButtonId, kShowTransmissionButtonId})
      EXPECT_EQ(opened.State(id).enabled, mode >= 2) << id;
  }
}

TEST_F(MainDialogTest, TheAboutItemShowsTovrinWsAboutBox) {
  WriteStartUpFiles();
  dialog.Open();
  ExpectAboutItemShows(backend, dialog, "About TovrinW", "Tovrin Version 2024");
  // The desktop's own commands open nothing here.
  dialog.UserSysCommand(0xF060);
  EXPECT_FALSE(dialog.Ended());
}

// After text is typed into the comment edit, neither Enter, Esc nor closing ends the dialog.
// m_strComment keeps "Tuning done", which must therefore come from the start-up files.
TEST_F(MainDialogTest, EnterEscAndTheCloseBoxLeaveEverythingAsItWas) {
  WriteStartUpFiles();
  dialog.Open();
  dialog.UserSetText(kCommentEditId, "typed");
  dialog.UserEnter();
  dialog.UserEscape();
  dialog.UserClose();
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(dialog.m_strComment, "Tuning done");  // nothing was saved from the controls
}

// The stop picture is first given the padlock, and a paint alone must put the stop sign back.
TEST_F(MainDialogTest, EveryPaintGivesTheStopPictureTheStopSign) {
  dialog.SetPicture(kStopPictureId, platform::kPadlockBitmap);
  dialog.Paint();
  EXPECT_EQ(dialog.State(kStopPictureId).bitmap, platform::kStopSignBitmap);
}

// The trap is hidden and disabled, so the test enables and focuses it first. 's', a blank and '7'
// are all kept, giving "s 7".
TEST_F(MainDialogTest, TheHiddenTrapTakesLettersAndBlanksOnly) {
  WriteStartUpFiles();
  dialog.Open();
  dialog.EnableItem(kStopKeyEditId, true);
  dialog.SetFocusTo(kStopKeyEditId);
  for (char c : {'s', ' ', '7'}) dialog.UserChar(kStopKeyEditId, c);
  EXPECT_EQ(dialog.GetItemText(kStopKeyEditId), "s 7");
  // Neither Backspace nor Enter nor Esc changes it or reaches the dialog.
  for (char c : {'\b', '\r', '\x1b', '\t', '\x03'}) dialog.UserChar(kStopKeyEditId, c);
  EXPECT_EQ(dialog.GetItemText(kStopKeyEditId), "s 7");
  EXPECT_FALSE(dialog.Ended());
}

}  // namespace

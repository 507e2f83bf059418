/*
 * Checks how the dialog switches its control groups, reading each control's enabled and visible
 * state from the headless backend. DisableOperatorControls and EnableOperatorControls switch the
 * operator buttons, the shield radios and the percent check. Enabling reads CyclotronInUse.dat, so
 * Cyclotron decides between the shield radios and Check Beam. The user controls switch as one
 * block, and the flux simulation buttons can only be switched off. Controls outside every group
 * must keep their state through all of these calls.
 */
#include <gtest/gtest.h>

#include "testing/exit_code.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

const int kOperatorButtons[] = {1056, 1010, 1054, 1014, 1114, 1117, 1057, 1019, 1102};
const int kUserControls[] = {1082, 1084, 1120, 1013, 1011, 1058, 1029, 57670, 1009, 1060,
                             1061, 1072, 1073, 1085, 1086, 1119, 1008, 1081,  1111};
// Controls in no group; no group operation may change them.
const int kOutsideTheGroups[] = {1049, 1050, 1051, 1052, 1055, 1125, 1016, 1015, 1017};

class ControlGroupsTest : public TovrinWTest {
 protected:
  bool Enabled(int id) const { return dialog.State(id).enabled; }
  CTovrinWDlg dialog;
};

TEST_F(ControlGroupsTest, DisablingTheOperatorsControlsTouchesOnlyThem) {
  dialog.DisableOperatorControls();
  for (int id : kOperatorButtons) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(kShieldOutRadioId));
  EXPECT_FALSE(Enabled(kShieldInRadioId));
  // The percent check is hidden, not disabled, by this call.
  EXPECT_FALSE(dialog.State(kPercentCheckId).visible);
  for (int id : kUserControls) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : kOutsideTheGroups) EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(ControlGroupsTest, TheCyclotronDecidesBetweenShieldAndCheckBeam) {
  struct Case {
    const char* content;
    int cyclotron;
  };
  // Any content other than "150", here "0" and "999", leaves Cyclotron at 500. So only an exact
  // 150 enables the shield.
  for (const Case& c : {Case{"150", 150}, Case{"500", 500}, Case{"0", 500}, Case{"999", 500}}) {
    SCOPED_TRACE(c.content);
    folder.Write("CyclotronInUse.dat", c.content);
    // Disabling first makes every enabled control here the work of EnableOperatorControls.
    dialog.DisableOperatorControls();
    dialog.EnableOperatorControls();
    bool k150 = c.cyclotron == 150;
    EXPECT_EQ(Cyclotron, c.cyclotron);
    EXPECT_EQ(Enabled(kCheckBeamButtonId), !k150);
    EXPECT_EQ(Enabled(kShieldOutRadioId), k150);
    EXPECT_EQ(Enabled(kShieldInRadioId), k150);
    for (int id : kOperatorButtons) {
      // At K150 the cyclotron rule keeps one operator button off, so that id is left to the checks
      // above.
      if (id == 1054) continue;
      EXPECT_TRUE(Enabled(id)) << id;
    }
  }
}

TEST_F(ControlGroupsTest, EnablingLeavesThePercentDisplayOffUncheckedAndHidden) {
  folder.Write("CyclotronInUse.dat", "150\n");
  // Traced: the flag starts true; enabling sets it to true and then toggles it through
  // OnBnClickedPercent, which ends with false and a check of 0.
  dialog.m_bPercentDisplay = true;
  dialog.CheckItem(kPercentCheckId, 1);
  dialog.EnableOperatorControls();
  EXPECT_FALSE(dialog.m_bPercentDisplay);
  EXPECT_EQ(dialog.IsChecked(kPercentCheckId), 0);
  EXPECT_FALSE(dialog.State(kPercentCheckId).visible);
  EXPECT_FALSE(dialog.State(kPercentCheckId).enabled);
  // Hidden and disabled, it takes no clicks either.
  dialog.UserClick(kPercentCheckId);
  EXPECT_FALSE(dialog.m_bPercentDisplay);
}

TEST_F(ControlGroupsTest, ThePercentSwitchTurnsItsFlagAndCheckTogether) {
  // Starting from a false flag, each call flips both the flag and the check mark.
  dialog.OnBnClickedPercent();
  EXPECT_TRUE(dialog.m_bPercentDisplay);
  EXPECT_EQ(dialog.IsChecked(kPercentCheckId), 1);
  dialog.OnBnClickedPercent();
  EXPECT_FALSE(dialog.m_bPercentDisplay);
  EXPECT_EQ(dialog.IsChecked(kPercentCheckId), 0);
}

TEST_F(ControlGroupsTest, AMissingCyclotronFileEndsTheProgram) {
  ExpectError(
      "Error opening file CyclotronInUse.dat - please fix the problem and restart the program.");
  // Without the file, enabling ends the program with code 1 after one error box.
  EXPECT_EQ(ExitCodeOf([&] { dialog.EnableOperatorControls(); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(ControlGroupsTest, UserControlsSwitchAsAWhole) {
  dialog.DisableOperatorControls();
  dialog.DisableUserControls();
  for (int id : kUserControls) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : kOutsideTheGroups) EXPECT_TRUE(Enabled(id)) << id;
  dialog.EnableUserControls();
  for (int id : kUserControls) EXPECT_TRUE(Enabled(id)) << id;
  // Enabling the user block does not bring back the operator buttons disabled before it.
  for (int id : kOperatorButtons) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(ControlGroupsTest, TheFluxButtonsCanOnlyBeSwitchedOff) {
  dialog.DisableFluxSimulationButtons();
  for (int id : {kIncreaseFluxButtonId, kDecreaseFluxButtonId, kShowTransmissionButtonId})
    EXPECT_FALSE(Enabled(id)) << id;
  // The groups never bring them back.
  folder.Write("CyclotronInUse.dat", "500");
  dialog.EnableUserControls();
  dialog.EnableOperatorControls();
  for (int id : {kIncreaseFluxButtonId, kDecreaseFluxButtonId, kShowTransmissionButtonId})
    EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(ControlGroupsTest, ANewCyclotronTakesEffectAtTheNextEnable) {
  folder.Write("CyclotronInUse.dat", "150");
  dialog.EnableOperatorControls();
  EXPECT_TRUE(Enabled(kShieldOutRadioId));
  folder.Write("CyclotronInUse.dat", "500");
  // The cyclotron file is read only inside EnableOperatorControls.
  EXPECT_TRUE(Enabled(kShieldOutRadioId));  // nothing re-reads it in between
  dialog.DisableOperatorControls();
  dialog.EnableOperatorControls();
  EXPECT_FALSE(Enabled(kShieldOutRadioId));
  EXPECT_TRUE(Enabled(kCheckBeamButtonId));
}

}  // namespace

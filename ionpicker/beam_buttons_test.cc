#include "ionpicker/beam_buttons.h"

#include <gtest/gtest.h>

namespace {

TEST(BeamButtonsTest, AListedBeamPreselectsItsOwnButton) {
  for (int number : {51, 54, 56, 58, 66, 67, 69, 70})
    EXPECT_EQ(PreselectedButton(number), number - 50) << number;
}

TEST(BeamButtonsTest, EveryOtherBeamPreselectsTheUserDefinedButton) {
  // 0: a beam from Ionforge; 57 and 68: the hidden "N/A" buttons.
  for (int number : {0, 57, 68, 71, 50, 72, -3, 1000})
    EXPECT_EQ(PreselectedButton(number), kUserDefinedButton) << number;
}

TEST(BeamButtonsTest, EachListedButtonStandsForItsOwnLine) {
  // The check that shows a button number is the button that sets it.
  int listed = 0;
  for (const BeamButton& button : kBeamButtons) {
    if (button.number == kUserDefinedButton) continue;
    EXPECT_EQ(BeamButtonId(button.number), button.id) << button.caption;
    EXPECT_FALSE(button.hidden) << button.id;
    ++listed;
  }
  EXPECT_EQ(listed, 18);
  EXPECT_EQ(BeamButtonId(kUserDefinedButton), kUserDefinedButtonId);
}

}  // namespace

/*
 * Checks dialog 102's template: its frame; the kind, caption and visibility bits of each control
 * other than the beam buttons; that the beam buttons form one radio group from 1008 in the order
 * of kBeamButtons; and that the visible controls fit the dialog without overlapping.
 */
#include "ionpicker/main_dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ionpicker/beam_buttons.h"
#include "testing/dialog_checks.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Hidden buttons carry both bits; comparing against the pair catches a button that has only one.
constexpr unsigned kHiddenOff = platform::kHidden | platform::kDisabled;

const ControlSpec& Find(const platform::DialogTemplate& t, int id) {
  const ControlSpec* declared = FindControl(t, id);
  // Throws instead of returning null, so a missing id fails the test with its number.
  if (!declared) throw std::out_of_range("no control " + std::to_string(id));
  return *declared;
}

TEST(IonpickerTemplateTest, FrameAndFont) {
  platform::DialogTemplate t = IonpickerDialogTemplate();
  EXPECT_EQ(FrameOf(t), (DialogFrame{102, "Ionpicker K150", 292, 185}));
}

TEST(IonpickerTemplateTest, TheControlsOtherThanTheBeamButtons) {
  struct Expected {
    int id;
    ControlKind kind;
    const char* caption;
    unsigned style;  // hidden, disabled and default exactly
  };
  const Expected controls[] = {
      {1038, ControlKind::StaticText, "9.4 MeV/u", 0},
      {1039, ControlKind::StaticText, "15 MeV/u", 0},
      {1041, ControlKind::StaticText, "Protons (MeV)", platform::kDisabled},
      {1043, ControlKind::StaticText, "Ionforge", 0},
      {1045, ControlKind::Edit, "", 0},
      {1044, ControlKind::CheckBox, "Do not update beam history", 0},
      {platform::kIdOk, ControlKind::PushButton, "OK", platform::kDefaultButton},
      {platform::kIdCancel, ControlKind::PushButton, "Cancel", 0},
  };
  platform::DialogTemplate t = IonpickerDialogTemplate();
  // Only these bits are compared, so other style bits such as the group start do not matter here.
  const unsigned checked = kHiddenOff | platform::kDefaultButton;
  for (const Expected& e : controls) {
    const ControlSpec& c = Find(t, e.id);
    EXPECT_EQ(c.kind, e.kind) << e.id;
    EXPECT_EQ(c.caption, e.caption) << e.id;
    EXPECT_EQ(c.style & checked, e.style) << e.id;
  }
  // The increment's label has no id, so it is found by kind and caption.
  EXPECT_TRUE(std::any_of(t.controls.begin(), t.controls.end(), [](const ControlSpec& c) {
    return c.kind == ControlKind::StaticText && c.caption == "MeV/u increment: ";
  }));
}

TEST(IonpickerTemplateTest, TheBeamButtonsAreOneRadioGroupFrom1008) {
  platform::DialogTemplate t = IonpickerDialogTemplate();
  auto first = std::find_if(t.controls.begin(), t.controls.end(),
                            [](const ControlSpec& c) { return c.id == 1008; });
  ASSERT_NE(first, t.controls.end());
  // The dialog model groups radio buttons that stand together in the table.
  for (const BeamButton& button : kBeamButtons) {
    ASSERT_NE(first, t.controls.end());
    EXPECT_EQ(first->id, button.id);
    EXPECT_EQ(first->kind, ControlKind::RadioButton) << button.id;
    EXPECT_EQ(first->caption, button.caption) << button.id;
    EXPECT_EQ(first->style & kHiddenOff, button.hidden ? kHiddenOff : 0u) << button.id;
    // Only the first button may start the group.
    EXPECT_EQ((first->style & platform::kGroupStart) != 0, button.id == 1008) << button.id;
    ++first;
  }
  // The control after the last beam button is not a radio button, so the group ends there.
  EXPECT_NE(first->kind, ControlKind::RadioButton);
  // Hidden: the two "N/A" buttons and the four proton energies.
  std::set<int> hidden;
  for (const BeamButton& button : kBeamButtons)
    if (button.hidden) hidden.insert(button.id);
  // 1014 and 1025 are buttons 7 and 18.
  EXPECT_EQ(hidden, (std::set<int>{1014, 1025, 1029, 1030, 1031, 1032}));
}

TEST(IonpickerTemplateTest, VisibleControlsLieInsideTheDialogWithoutOverlapping) {
  // LayoutFaults lists each problem it finds; an empty list is the pass.
  EXPECT_EQ(LayoutFaults(IonpickerDialogTemplate()), std::vector<std::string>{});
}

}  // namespace

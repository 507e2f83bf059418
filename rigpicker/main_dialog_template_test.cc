/*
 * Checks Rigpicker's template against a fixed list: frame 102, titled Rigpicker, at 258 by 119.
 * Each control's id, kind and caption must match in order, with none hidden or disabled, each
 * inside the frame and none above the one before it.
 */
#include "rigpicker/main_dialog_template.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/dialog_checks.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

TEST(RigpickerTemplateTest, FrameAndControls) {
  platform::DialogTemplate t = RigpickerDialogTemplate();
  EXPECT_EQ(FrameOf(t), (DialogFrame{102, "Rigpicker", 258, 119}));
  struct Expected {
    int id;
    ControlKind kind;
    const char* caption;
  };
  const Expected controls[] = {
      {platform::kNoId, ControlKind::StaticText,
       "Check the boxes below but only if the appropriate hardware is installed or"},
      {platform::kNoId, ControlKind::StaticText,
       "leave them unchecked for emulated response from corresponding hardware."},
      {1000, ControlKind::CheckBox, "Signal-processing hardware is present"},
      {1001, ControlKind::CheckBox, "Positioning hardware is present"},
      {platform::kIdOk, ControlKind::PushButton, "OK"},
      {platform::kIdCancel, ControlKind::PushButton, "Cancel"},
  };
  ASSERT_EQ(t.controls.size(), std::size(controls));
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const ControlSpec& c = t.controls[i];
    EXPECT_EQ(c.id, controls[i].id);
    EXPECT_EQ(c.kind, controls[i].kind);
    EXPECT_EQ(c.caption, controls[i].caption);
    EXPECT_EQ(c.style & (platform::kHidden | platform::kDisabled), 0u) << c.caption;
    // Right edges stay inside the width: the labels end at 4 + 250 = 254 and Cancel at 140 + 50 =
    // 190, both within 258.
    EXPECT_LE(c.rect.x + c.rect.width, t.width) << c.caption;
    EXPECT_LE(c.rect.y + c.rect.height, t.height) << c.caption;
    // Each below the one before, or beside it on its line.
    if (i > 0) {
      // OK and Cancel share y 94, which greater-or-equal allows.
      EXPECT_GE(c.rect.y, t.controls[i - 1].rect.y) << c.caption;
    }
  }
  // Index 4 is OK in the list above, the button that Enter presses.
  EXPECT_TRUE(t.controls[4].style & platform::kDefaultButton);
}

}  // namespace

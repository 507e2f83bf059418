/*
 * Builds the Plypicker dialog template and checks it against literal ids, captions and styles. It
 * also checks the layout: the group box encloses the list, every control fits inside the dialog,
 * and the push buttons stand to the right of the group box.
 */
#include "plypicker/main_dialog_template.h"

#include <gtest/gtest.h>

#include "testing/dialog_checks.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

// The ids and captions are written out as literals, so renumbering or renaming a constant in the
// template header makes this test fail.
TEST(PlypickerTemplateTest, HoldsTheListAndTheFourButtons) {
  platform::DialogTemplate t = PlypickerDialogTemplate();
  EXPECT_EQ(FrameOf(t), (DialogFrame{102, "Plypicker", 330, 170}));
  const struct {
    int id;
    ControlKind kind;
    const char* caption;
  } rows[] = {{1017, ControlKind::ListBox, ""},
              {1011, ControlKind::PushButton, "OK"},
              {1012, ControlKind::PushButton, "Browse"},
              {2, ControlKind::PushButton, "Cancel"},
              {57670, ControlKind::PushButton, "Help"}};
  for (const auto& row : rows) {
    const ControlSpec* declared = FindControl(t, row.id);
    ASSERT_NE(declared, nullptr) << row.id;
    EXPECT_EQ(declared->kind, row.kind) << row.id;
    EXPECT_EQ(declared->caption, row.caption) << row.id;
    // Neither hidden nor disabled: each row must be usable as soon as the dialog opens.
    EXPECT_EQ(declared->style & (platform::kHidden | platform::kDisabled), 0u) << row.id;
  }
  EXPECT_EQ(FindControl(t, 1017)->style,
            platform::kSorted | platform::kNotify | platform::kVerticalScroll);
  // No control carries the dialog's OK id, and the loop below finds no default button, so Enter
  // goes to the dialog's own OK handling and not to button 1011.
  EXPECT_EQ(FindControl(t, platform::kIdOk), nullptr) << "Enter falls to the dialog's own OK";
  for (const ControlSpec& declared : t.controls)
    EXPECT_EQ(declared.style & platform::kDefaultButton, 0u) << declared.id;
}

TEST(PlypickerTemplateTest, TheGroupBoxHoldsTheListAndTheButtonsStandBesideIt) {
  platform::DialogTemplate t = PlypickerDialogTemplate();
  // front() relies on the group box being declared first; if the controls are reordered, the
  // ASSERT fails instead of measuring the wrong control.
  const ControlSpec& group = t.controls.front();
  ASSERT_EQ(group.kind, ControlKind::GroupBox);
  EXPECT_EQ(group.caption, "Click the file name from the list below to select the file.");
  platform::Rect list = FindControl(t, 1017)->rect;
  EXPECT_GT(list.x, group.rect.x);
  EXPECT_GT(list.y, group.rect.y);
  // Strict comparisons keep the list wholly inside the frame: 15 + 234 = 249 < 7 + 250 = 257
  // across, and 21 + 136 = 157 < 7 + 156 = 163 down.
  EXPECT_LT(list.x + list.width, group.rect.x + group.rect.width);
  EXPECT_LT(list.y + list.height, group.rect.y + group.rect.height);
  for (const ControlSpec& declared : t.controls) {
    EXPECT_LE(declared.rect.x + declared.rect.width, t.width) << declared.id;
    EXPECT_LE(declared.rect.y + declared.rect.height, t.height) << declared.id;
    if (declared.kind == ControlKind::PushButton) {
      // Each button must start right of the group's right edge: 266 > 257.
      EXPECT_GT(declared.rect.x, group.rect.x + group.rect.width) << declared.id;
    }
  }
}

}  // namespace

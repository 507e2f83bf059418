/*
 * Checks dialog 102's template: the frame, each control addressed by id with its kind, caption and
 * style, the plain labels, and that the shown controls fit the frame without overlapping.
 */
#include "tallyman/main_dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/dialog_checks.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

TEST(TallymanTemplateTest, FrameAndFont) {
  platform::DialogTemplate t = TallymanDialogTemplate();
  EXPECT_EQ(FrameOf(t), (DialogFrame{102, "Tallyman", 327, 214}));
}

// The rows give ids as literal numbers rather than the header's constants, so changing a constant
// in the header makes FindControl miss here.
TEST(TallymanTemplateTest, EveryAddressedControlHasItsKindCaptionAndStyle) {
  constexpr unsigned kFileList = platform::kSorted | platform::kNotify | platform::kVerticalScroll;
  const struct {
    int id;
    ControlKind kind;
    const char* caption;
    unsigned style;
  } rows[] = {
      {1000, ControlKind::ListBox, "", kFileList},
      {1001, ControlKind::ListBox, "", kFileList},
      {1002, ControlKind::ReadOnlyEdit, "", 0},
      {1003, ControlKind::PushButton, "Clear", 0},
      {1008, ControlKind::CheckBox, "Preview log file", 0},
      {1004, ControlKind::PushButton, "Refresh", 0},
      {platform::kIdOk, ControlKind::PushButton, "OK", platform::kDefaultButton},
      {platform::kIdCancel, ControlKind::PushButton, "Cancel",
       platform::kHidden | platform::kDisabled},
  };
  platform::DialogTemplate t = TallymanDialogTemplate();
  for (const auto& row : rows) {
    const ControlSpec* declared = FindControl(t, row.id);
    // ASSERT leaves the test at the first missing id, since the checks after it would dereference
    // a null pointer.
    ASSERT_NE(declared, nullptr) << row.id;
    EXPECT_EQ(declared->kind, row.kind) << row.id;
    EXPECT_EQ(declared->caption, row.caption) << row.id;
    EXPECT_EQ(declared->style, row.style) << row.id;
  }
  // Labels carry no id, so each one is found by its kind and caption anywhere in the control list.
  for (const char* label :
       {"Log files:", "Click the report file to view it:", "Report files:", "Status:"}) {
    EXPECT_TRUE(std::any_of(t.controls.begin(), t.controls.end(), [&](const ControlSpec& c) {
      return c.kind == ControlKind::StaticText && c.caption == label;
    })) << label;
  }
}

TEST(TallymanTemplateTest, TheShownControlsLieInsideTheDialogWithoutOverlapping) {
  // Comparing with an empty vector prints every fault LayoutFaults found, not merely whether there
  // were any.
  EXPECT_EQ(LayoutFaults(TallymanDialogTemplate()), std::vector<std::string>{});
}

}  // namespace

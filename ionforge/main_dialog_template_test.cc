/*
 * Tests the template of dialog 102 without opening it: its frame, and each identified control's
 * kind, caption, style bits and step frame. It also checks that each label stands beside its field
 * and that the layout has no faults. StepOf finds a control's step by rectangle containment, so
 * the step captions here must match the template's group boxes exactly.
 */
#include "ionforge/main_dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "testing/dialog_checks.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

const char* const kStep1 = "Step 1: Enter the beam energy and its unit";
const char* const kStep2 =
    "Step 2: Enter (a part of) atomic number, chemical symbol, or name and click Search.";
const char* const kStep3 =
    "Step 3: Click an item in the list above to select it - edit the parameters below if "
    "necessary.";
const char* const kStep4 = "Step 4: Click OK to confirm or Cancel to void selection";

// The title of the step frame that holds the control, "" for none.
std::string StepOf(const platform::DialogTemplate& t, const ControlSpec& control) {
  // The first group box whose rectangle contains the control's rectangle is taken as its step.
  for (const ControlSpec& frame : t.controls)
    if (frame.kind == ControlKind::GroupBox && Contains(frame.rect, control.rect))
      return frame.caption;
  return "";
}

TEST(IonforgeTemplateTest, FrameAndFont) {
  platform::DialogTemplate t = IonforgeDialogTemplate();
  EXPECT_EQ(FrameOf(t), (DialogFrame{102, "Ionforge", 357, 274}));
}

TEST(IonforgeTemplateTest, EveryControlStandsInItsStepWithItsKindAndCaption) {
  using enum ControlKind;
  struct Expected {
    int id;
    ControlKind kind;
    const char* caption;
    unsigned style;  // these bits at least
    const char* step;
  };
  const Expected controls[] = {
      {1001, Edit, "", 0, kStep1},
      {1002, RadioButton, "MeV/amu", platform::kGroupStart, kStep1},
      {1003, RadioButton, "MeV", 0, kStep1},
      {1016, PushButton, "Help", 0, kStep1},
      {1015, Edit, "", 0, kStep2},
      {1018, PushButton, "Search", 0, kStep2},
      {1021, ReadOnlyEdit, "", 0, kStep2},
      {1017, ListBox, "", platform::kNotify, kStep2},
      {1000, Edit, "", platform::kDigitsOnly, kStep3},
      {1012, UpDown, "", 0, kStep3},
      {1008, Edit, "", 0, kStep3},
      {1013, ReadOnlyEdit, "", 0, kStep3},
      {1014, ReadOnlyEdit, "", 0, kStep3},
      {platform::kIdOk, PushButton, "OK", platform::kDefaultButton, kStep4},
      {platform::kIdCancel, PushButton, "Cancel", 0, kStep4},
  };
  platform::DialogTemplate t = IonforgeDialogTemplate();
  std::map<int, const ControlSpec*> byId;
  // Every control that has an id must appear once; a repeated id fails the emplace.
  for (const ControlSpec& c : t.controls) {
    if (c.id != platform::kNoId) {
      EXPECT_TRUE(byId.emplace(c.id, &c).second) << c.id;
    }
  }
  // The count ties the table to every identified control, so an added control without an entry
  // fails.
  EXPECT_EQ(byId.size(), std::size(controls));
  for (const Expected& e : controls) {
    SCOPED_TRACE(e.id);
    ASSERT_TRUE(byId.count(e.id));
    const ControlSpec& c = *byId[e.id];
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.caption, e.caption);
    // Masked comparison: the listed bits must be set, and other bits may be set as well.
    EXPECT_EQ(c.style & e.style, e.style);
    // No control may start hidden, disabled or sorted. A sorted list would no longer line up its
    // indexes with MatchedElements.
    EXPECT_EQ(c.style & (platform::kHidden | platform::kDisabled | platform::kSorted), 0u);
    EXPECT_EQ(StepOf(t, c), e.step);
  }
  // The unit group is the two radio buttons alone.
  EXPECT_EQ(byId[1003]->style & platform::kGroupStart, 0u);
}

TEST(IonforgeTemplateTest, TheLabelsNameTheFieldsBesideThem) {
  platform::DialogTemplate t = IonforgeDialogTemplate();
  const std::pair<const char*, int> labels[] = {{"Projectile energy:", 1001},
                                                {"Projectile atomic number:", 1000},
                                                {"Projectile atomic mass (amu): ", 1008},
                                                {"Projectile chemical symbol: ", 1013},
                                                {"Projectile name:", 1014}};
  for (const auto& [caption, field] : labels) {
    // Labels are found by their caption text, trailing spaces included.
    auto label = std::find_if(t.controls.begin(), t.controls.end(),
                              [&](const ControlSpec& c) { return c.caption == caption; });
    auto edit = std::find_if(t.controls.begin(), t.controls.end(),
                             [&](const ControlSpec& c) { return c.id == field; });
    ASSERT_NE(label, t.controls.end()) << caption;
    EXPECT_EQ(label->kind, ControlKind::StaticText);
    // On the edit's line, to its left.
    EXPECT_LT(std::abs(label->rect.y - edit->rect.y), 4) << caption;
    EXPECT_LE(label->rect.x + label->rect.width, edit->rect.x) << caption;
  }
  std::vector<std::string> steps;
  for (const ControlSpec& c : t.controls)
    if (c.kind == ControlKind::GroupBox) steps.push_back(c.caption);
  // The group boxes must come in step order in the control list.
  EXPECT_EQ(steps, (std::vector<std::string>{kStep1, kStep2, kStep3, kStep4}));
}

TEST(IonforgeTemplateTest, ControlsLieInsideTheDialogWithoutOverlapping) {
  // An empty list of faults means every control lies within the dialog and none overlaps another.
  EXPECT_EQ(LayoutFaults(IonforgeDialogTemplate()), std::vector<std::string>{});
}

}  // namespace

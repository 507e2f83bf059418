/*
 * Checks the built template against kLayerRows and the fixed ids. The first test requires each
 * row's ten controls to exist with the right kind and caption, its five radios to sit side by side
 * in the list as one group on one line, and all ninety row ids to be distinct. The second test
 * requires the name, page and button controls to lie below the last row, OK alone to be the
 * default button and nothing to be hidden or disabled. It also requires the group box to come
 * first and reach below the rows, the other controls not to overlap, and every heading caption to
 * be present.
 */
#include "plywright/main_dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "testing/dialog_checks.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

TEST(PlywrightTemplateTest, EveryRowHoldsItsTenControlsUnderTheirIds) {
  platform::DialogTemplate t = PlywrightDialogTemplate();
  EXPECT_EQ(FrameOf(t), (DialogFrame{102, "Plywright", 414, 238}));
  const char* units[] = {"\xB5m", "mm", "cm", "mil", "mg/cm\xB2"};
  std::set<int> ids;
  for (int r = 0; r < kRowsPerPage; ++r) {
    SCOPED_TRACE(r);
    const LayerRowIds& row = kLayerRows[r];
    const ControlSpec* label = FindControl(t, row.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, ControlKind::StaticText);
    EXPECT_EQ(label->caption, std::to_string(r));
    EXPECT_EQ(FindControl(t, row.material)->kind, ControlKind::ReadOnlyEdit);
    EXPECT_EQ(FindControl(t, row.thickness)->kind, ControlKind::Edit);
    EXPECT_EQ(FindControl(t, row.rotation)->kind, ControlKind::CheckBox);
    EXPECT_EQ(FindControl(t, row.rotation)->caption, "");
    // The five radios follow one another as one group.
    const ControlSpec* first = FindControl(t, row.units[0]);
    for (int u = 0; u < kUnitCount; ++u) {
      const ControlSpec* radio = FindControl(t, row.units[u]);
      // FindControl gives pointers into t.controls, so radio == first + u proves the five radios
      // are adjacent in list order, which is what keeps them one group.
      ASSERT_EQ(radio, first + u) << u;
      EXPECT_EQ(radio->kind, ControlKind::RadioButton);
      EXPECT_EQ(radio->caption, units[u]);
      EXPECT_EQ((radio->style & platform::kGroupStart) != 0, u == 0);
      EXPECT_EQ(radio->rect.y, first->rect.y);
    }
    // The control right after the fifth radio must not be a radio, so the row's group ends there.
    EXPECT_NE((first + kUnitCount)->kind, ControlKind::RadioButton);
    for (int id : {row.label, row.material, row.thickness, row.rotation}) ids.insert(id);
    ids.insert(row.units.begin(), row.units.end());
  }
  // 10 rows × (label, material, thickness, rotation and five radios) = 90. Any id used twice would
  // make the set smaller.
  EXPECT_EQ(ids.size(), 90u) << "no id serves twice";
  EXPECT_EQ(*ids.begin(), 1000);
  EXPECT_EQ(*ids.rbegin(), 1093);
}

TEST(PlywrightTemplateTest, TheNamePageAndButtonsBelowTheRows) {
  platform::DialogTemplate t = PlywrightDialogTemplate();
  const struct {
    int id;
    ControlKind kind;
    const char* caption;
  } controls[] = {{1006, ControlKind::Edit, ""},      {1094, ControlKind::ReadOnlyEdit, ""},
                  {1095, ControlKind::UpDown, ""},    {2, ControlKind::PushButton, "Cancel"},
                  {1, ControlKind::PushButton, "OK"}, {57670, ControlKind::PushButton, "Help"}};
  // Row 9's top is 171, so its bottom is 183. Every control checked below starts lower than that.
  int lastRowBottom = FindControl(t, kLayerRows[9].material)->rect.y + 12;
  for (const auto& c : controls) {
    const ControlSpec* declared = FindControl(t, c.id);
    ASSERT_NE(declared, nullptr) << c.id;
    EXPECT_EQ(declared->kind, c.kind) << c.id;
    EXPECT_EQ(declared->caption, c.caption) << c.id;
    EXPECT_GT(declared->rect.y, lastRowBottom) << c.id;
  }
  for (const ControlSpec& declared : t.controls) {
    // Only the control with id 1 (OK) may carry kDefaultButton.
    EXPECT_EQ((declared.style & platform::kDefaultButton) != 0, declared.id == 1) << declared.id;
    EXPECT_EQ(declared.style & (platform::kHidden | platform::kDisabled), 0u) << declared.id;
  }
  // This is a copy, not a reference, because the erase below would leave a reference to the front
  // element dangling.
  const ControlSpec group = t.controls.front();
  EXPECT_EQ(group.caption,
            "Modify layer thicknesses, their units, and rotational properties (listed in the "
            "upstream order):");
  EXPECT_GT(group.rect.y + group.rect.height, lastRowBottom);
  // Apart from the group box, which frames the rows, no two controls meet.
  t.controls.erase(t.controls.begin());
  EXPECT_EQ(LayoutFaults(t), std::vector<std::string>{});
  for (const char* heading :
       {"Layer #", "Material:", "Thickness:", "Unit of thickness:", "Rotation:",
        "New layer file name (no path, no extension):", "Page"}) {
    // Each heading is matched by caption anywhere in the list, not by position.
    EXPECT_TRUE(std::any_of(t.controls.begin(), t.controls.end(), [&](const ControlSpec& c) {
      return c.caption == heading;
    })) << heading;
  }
}

}  // namespace

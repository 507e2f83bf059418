/*
 * Builds dialog 102's control list in order. A group box and the column headings come first, then
 * ten layer rows stacked kRowHeight apart from kFirstRowTop, then the new name edit, the page
 * display with its up-down, and the three buttons. Each row adds its label, material, thickness,
 * five unit radios and rotation box in that order. The radios stay next to one another, so the
 * first one, marked kGroupStart, opens the row's group.
 */
#include "plywright/main_dialog_template.h"

#include "platform/control_rows.h"

namespace {

using namespace platform;

constexpr const char* kUnitCaptions[kUnitCount] = {"\xB5m", "mm", "cm", "mil", "mg/cm\xB2"};
// Left edge and width of each unit radio: "mg/cm\xB2" needs the most room.
constexpr int kUnitLeft[kUnitCount] = {226, 252, 280, 306, 331};
// Each radio ends where the next starts: 226+26=252, 252+28=280, 280+26=306, 306+25=331. The last
// one ends at 331+40=371, clear of the rotation box at 384.
constexpr int kUnitWidth[kUnitCount] = {26, 28, 26, 25, 40};

constexpr int kFirstRowTop = 36;
constexpr int kRowHeight = 15;

void AddRow(std::vector<ControlSpec>& c, int r) {
  const LayerRowIds& ids = kLayerRows[r];
  // For example, row 3 sits at 36 + 3×15 = 81 and row 9 at 171. Row 9's 12-high edits end at 183,
  // inside the group box, which ends at 193.
  int top = kFirstRowTop + r * kRowHeight;
  // The initial caption is the row index 0 to 9. The dialog later exchanges row.label with this
  // control.
  c.push_back(Label(ids.label, std::to_string(r), {14, top + 2, 24, 8}, kCentred));
  c.push_back(ReadOnlyEdit(ids.material, {44, top, 124, 12}));
  c.push_back(Edit(ids.thickness, {172, top, 48, 12}));
  // The five radios follow one another, so that they make one group.
  for (int u = 0; u < kUnitCount; ++u)
    c.push_back(RadioButton(ids.units[u], kUnitCaptions[u],
                            {kUnitLeft[u], top + 1, kUnitWidth[u], 10}, u == 0 ? kGroupStart : 0u));
  // The box has no caption; the "Rotation:" heading above the column names it.
  c.push_back(CheckBox(ids.rotation, "", {384, top + 1, 10, 10}));
}

}  // namespace

platform::DialogTemplate PlywrightDialogTemplate() {
  DialogTemplate t;
  t.id = kPlywrightDialogId;
  t.title = "Plywright";
  t.width = 414;
  t.height = 238;
  std::vector<ControlSpec>& c = t.controls;
  // The group box must be the first control, because the template test reads it from the front of
  // the list.
  c.push_back(
      GroupBox("Modify layer thicknesses, their units, and rotational properties (listed "
               "in the upstream order):",
               {7, 7, 400, 186}));
  c.push_back(Label(kNoId, "Layer #", {12, 22, 30, 8}));
  c.push_back(Label(kNoId, "Material:", {44, 22, 60, 8}));
  c.push_back(Label(kNoId, "Thickness:", {172, 22, 48, 8}));
  c.push_back(Label(kNoId, "Unit of thickness:", {226, 22, 80, 8}));
  c.push_back(Label(kNoId, "Rotation:", {374, 22, 30, 8}));
  for (int r = 0; r < kRowsPerPage; ++r) AddRow(c, r);
  c.push_back(Label(kNoId, "New layer file name (no path, no extension):", {12, 202, 156, 8}));
  c.push_back(Edit(kNewFileNameId, {170, 200, 120, 12}));
  c.push_back(Label(kNoId, "Page", {304, 202, 20, 8}));
  c.push_back(ReadOnlyEdit(kPageId, {326, 200, 16, 12}));
  c.push_back(UpDown(kPageSpinId, {342, 200, 10, 12}));
  c.push_back(PushButton(kIdCancel, "Cancel", {236, 218, 50, 14}));
  // OK is the only control given kDefaultButton.
  c.push_back(PushButton(kIdOk, "OK", {292, 218, 50, 14}, kDefaultButton));
  c.push_back(PushButton(kIdHelp, "Help", {348, 218, 50, 14}));
  return t;
}

/*
 * Checks the control table that MainDialogTemplate returns against what the program's handlers
 * expect. kControls holds one row per addressed control, giving its kind, caption, style bits,
 * picture and the group box it must sit in. The tests index the template by id and compare each
 * row, working out a control's group from which group box rectangle contains it. Other tests count
 * the unaddressed captions, check the vertical order of the axis edits, look for overlaps or
 * controls outside the dialog, and place the banner and decoration pictures against the operator
 * group.
 */
#include "tovrinw/main_dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/resources.h"
#include "testing/dialog_checks.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::kNoId;
using platform::Rect;

// One-letter style shorthands keep each table row on one line; rows combine them with |, as in H |
// D for a hidden, disabled control.
constexpr unsigned H = platform::kHidden;
constexpr unsigned D = platform::kDisabled;
constexpr unsigned R = platform::kRightAligned;
constexpr unsigned C = platform::kCentred;
constexpr unsigned N = platform::kNotify;
// Most display fields are read-only edits, so kValue is the kind used most in the table.
constexpr ControlKind kValue = ControlKind::ReadOnlyEdit;
constexpr ControlKind kEdit = ControlKind::Edit;
constexpr ControlKind kButton = ControlKind::PushButton;
constexpr ControlKind kCheck = ControlKind::CheckBox;
constexpr ControlKind kRadio = ControlKind::RadioButton;
constexpr ControlKind kStatic = ControlKind::StaticText;
constexpr ControlKind kPicture = ControlKind::Picture;

// One row of kControls. The bitmap is compared on every row, so every control that is not a
// picture must declare bitmap 0, the default here.
struct Expected {
  int id;
  ControlKind kind;
  const char* caption;
  unsigned style;  // hidden, disabled and alignment exactly; notify at least
  const char* group;
  int bitmap = 0;
};

// Each group constant must equal a group box caption exactly, because GroupOf returns that
// caption. kFree, the empty string, means that no group box contains the control.
constexpr const char* kSettings = "Current settings";
constexpr const char* kOperator = "Cyclotron operator controls";
constexpr const char* kPositions = "Positioning coordinates";
constexpr const char* kBeam = "Beam characteristics";
constexpr const char* kUser = "User controls";
constexpr const char* kFree = "";

// Every control the program addresses, as TovrinW's handlers name them.
const Expected kControls[] = {
    {1000, kValue, "", 0, kSettings},
    {1001, kValue, "", 0, kSettings},
    {1003, kValue, "", R, kSettings},
    {1083, kValue, "", R, kSettings},
    {1125, kButton, "Summary", 0, kSettings},
    {1078, kValue, "", R, kSettings},
    {1079, kValue, "", R, kSettings},
    {1002, kValue, "", R, kSettings},
    {1004, kValue, "", R, kSettings},
    {1005, kValue, "", R, kSettings},
    {1006, kValue, "", R, kSettings},
    {1007, kValue, "", R, kSettings},
    {1047, kValue, "", R, kSettings},
    {1075, kValue, "", R, kSettings},
    {1113, kValue, "", R, kSettings},
    {1115, kValue, "", R, kSettings},
    {1116, kValue, "", R, kSettings},
    // The flux simulation buttons stand under a heading of their own.
    {1016, kButton, "Increase Flux", 0, kFree},
    {1015, kButton, "Decrease Flux", 0, kFree},
    {1017, kButton, "Show Transmission Factor", 0, kFree},
    {1055, kCheck, "Enable", 0, kOperator},
    {1050, kButton, "Open S1", 0, kOperator},
    {1049, kButton, "Close S1", 0, kOperator},
    {1052, kButton, "Open S2", 0, kOperator},
    {1051, kButton, "Close S2", 0, kOperator},
    {1056, kButton, "Diarypicker", 0, kOperator},
    {1117, kButton, "Upload User Files", 0, kOperator},
    {1019, kButton, "Set Hardware", 0, kOperator},
    {1010, kButton, "Ionpicker", 0, kOperator},
    {1054, kButton, "Check Beam", 0, kOperator},
    {1014, kButton, "Set Bias", 0, kOperator},
    {1114, kButton, "Update", 0, kOperator},
    {1057, kButton, "Rigshift", 0, kOperator},
    {1102, kButton, "Exit Program", 0, kOperator},
    {1127, kRadio, "OUT", 0, kOperator},
    {1128, kRadio, "IN", 0, kOperator},
    {1020, kValue, "", R, kPositions},
    {1021, kValue, "", R, kPositions},
    {1023, kValue, "", R, kPositions},
    {1024, kValue, "", R, kPositions},
    {1025, kValue, "", R, kPositions},
    {1026, kValue, "", R, kPositions},
    {1027, kValue, "", R, kPositions},
    {1028, kValue, "", R, kPositions},
    {1037, kValue, "", 0, kPositions},
    {1038, kValue, "", 0, kPositions},
    {1039, kValue, "", 0, kPositions},
    {1040, kValue, "", 0, kPositions},
    {1041, kValue, "", 0, kPositions},
    {1042, kValue, "", 0, kPositions},
    {1043, kValue, "", 0, kPositions},
    {1044, kValue, "", 0, kPositions},
    {1086, kCheck, "Assume that T = 0", 0, kPositions},
    {1059, kStatic, "Uniformity:", 0, kBeam},
    {1036, kValue, "", 0, kBeam},
    {1063, kStatic, "Central shift:", 0, kBeam},
    {1046, kValue, "", 0, kBeam},
    {1064, kStatic, "Axial gain:", 0, kBeam},
    {1048, kValue, "", 0, kBeam},
    {1065, kStatic, "Dose (rad):", 0, kBeam},
    {1074, kEdit, "", R | H, kBeam},
    {1062, kStatic, "Flux (ions/(cm\xB2s)):", 0, kBeam},
    {1045, kValue, "", 0, kBeam},
    {1030, kValue, "", C, kBeam},
    {1031, kValue, "", C, kBeam},
    {1033, kValue, "", C, kBeam},
    {1034, kValue, "", C, kBeam},
    {1035, kValue, "", C, kBeam},
    {1066, kStatic, "TL", H | D, kBeam},
    {1068, kStatic, "TR", H | D, kBeam},
    {1067, kStatic, "BL", H | D, kBeam},
    {1069, kStatic, "BR", H, kBeam},
    {1070, kStatic, "CSC", H | D, kBeam},
    {1071, kStatic, "CSC", H | D, kBeam},
    {1123, kPicture, "", 0, kBeam, platform::kTrefoilBitmap},
    {1124, kPicture, "", 0, kBeam, platform::kCrossedTrefoilBitmap},
    {1101, kPicture, "", N | H | D, kBeam, platform::kStopSignBitmap},
    {1122, kCheck, "%", H | D, kBeam},
    {1, kButton, "OK", H | D, kBeam},
    {1080, kStatic, "Status:", 0, kBeam},
    {1018, kValue, "", 0, kBeam},
    {1111, kButton, "Clear", 0, kBeam},
    {1107, kEdit, "", H | D, kBeam},
    {1106, kStatic, "", 0, kBeam},
    {1082, kButton, "Define", 0, kUser},
    {1084, kButton, "Load", 0, kUser},
    {1120, kButton, "Edit", 0, kUser},
    {1013, kButton, "Stagehand", 0, kUser},
    {1058, kButton, "Shotplanner", 0, kUser},
    {1011, kButton, "Prefsmith", 0, kUser},
    {57670, kButton, "Help", 0, kUser},
    {1029, kButton, "Run...", 0, kUser},
    {1119, ControlKind::ListBox, "", N | platform::kVerticalScroll, kUser},
    {1008, kEdit, "", 0, kUser},
    {1009, kButton, "To Log File", 0, kUser},
    {1060, kButton, "To Run File", 0, kUser},
    {1061, kButton, "To Screen", 0, kUser},
    {1072, kButton, "Measure", 0, kUser},
    {1081, kEdit, "", 0, kUser},
    {1073, kButton, "Set", 0, kUser},
    {1085, kCheck, "Lock", 0, kUser},
    {1118, kPicture, "", H, kUser, platform::kPadlockBitmap},
    {1109, kStatic, "", 0, kUser},
    {1053, kValue, "", R, kUser},
    {1126, kStatic, "User name", 0, kFree},
};

// Copies the group boxes in the order the template declares them, which is the order GroupOf tries
// them in.
std::vector<ControlSpec> GroupBoxes(const platform::DialogTemplate& t) {
  std::vector<ControlSpec> groups;
  for (const ControlSpec& declared : t.controls)
    if (declared.kind == ControlKind::GroupBox) groups.push_back(declared);
  return groups;
}

// The title of the group box that holds the control, "" for none.
std::string GroupOf(const platform::DialogTemplate& t, const ControlSpec& control) {
  // The first box whose rectangle contains the control wins. If boxes were nested, the one
  // declared earlier would decide the group.
  for (const ControlSpec& group : GroupBoxes(t))
    if (Contains(group.rect, control.rect)) return group.caption;
  // This empty string is what kFree rows match: the flux buttons and the user name lie outside
  // every box.
  return "";
}

// The count of 141 covers every control, including unaddressed labels and group boxes, so adding
// or removing any control means changing this number.
TEST(MainDialogTemplateTest, FrameAndCount) {
  platform::DialogTemplate t = MainDialogTemplate();
  EXPECT_EQ(FrameOf(t), (DialogFrame{102, "Tovrin 2024", 667, 389}));
  EXPECT_EQ(t.controls.size(), 141u);
}

// Controls with kNoId are skipped, so only addressed ids must be unique. Equal sizes, together
// with the per-row lookup, mean the template addresses exactly the ids in kControls, no more and
// no fewer.
TEST(MainDialogTemplateTest, EveryAddressedControlHasItsKindCaptionStateAndGroup) {
  platform::DialogTemplate t = MainDialogTemplate();
  std::map<int, const ControlSpec*> byId;
  for (const ControlSpec& declared : t.controls) {
    if (declared.id == kNoId) continue;
    EXPECT_TRUE(byId.emplace(declared.id, &declared).second) << "id used twice: " << declared.id;
  }
  EXPECT_EQ(byId.size(), std::size(kControls));
  for (const Expected& e : kControls) {
    SCOPED_TRACE(e.id);
    // ASSERT stops this row at the first missing id. Otherwise byId[e.id] would insert a null
    // pointer that the next line dereferences.
    ASSERT_TRUE(byId.count(e.id));
    const ControlSpec& declared = *byId[e.id];
    EXPECT_EQ(declared.kind, e.kind);
    EXPECT_EQ(declared.caption, e.caption);
    // The hidden, disabled and alignment bits must match exactly, both set and clear. For example,
    // a row with R fails if the control is also centred.
    EXPECT_EQ(declared.style & (H | D | R | C), e.style & (H | D | R | C));
    // Every expected bit must be present, but extra bits are allowed. Row 1101 needs N, H and D,
    // while 1119 needs N and kVerticalScroll.
    EXPECT_EQ(declared.style & e.style, e.style);
    EXPECT_EQ(declared.bitmap, e.bitmap);
    EXPECT_EQ(GroupOf(t, declared), e.group);
  }
}

// Only unaddressed controls feed this multiset, and each listed text must appear exactly once, so
// a duplicated label fails. The five group titles are listed too, which shows that the group boxes
// carry no id.
TEST(MainDialogTemplateTest, TheLabelsAndGroupsTheUserReadsAreThere) {
  platform::DialogTemplate t = MainDialogTemplate();
  std::multiset<std::string> captions;
  for (const ControlSpec& declared : t.controls)
    if (declared.id == kNoId) captions.insert(declared.caption);
  for (const char* text : {"Log file:",
                           "Beam:",
                           "Al degrader (mil):",
                           "Beam energy (MeV/u):",
                           "Beam energy (MeV):",
                           "Target substrate:",
                           "Nominal LET (MeVcm\xB2/mg):",
                           "Nominal range (\xB5m):",
                           "Effective LET (MeVcm\xB2/mg):",
                           "Effective range (\xB5m):",
                           "DUT location:",
                           "DUT position:",
                           "Bias (V):",
                           "Detector Shield",
                           "Reports (click to view):",
                           "Comment:",
                           "Calibration factor:",
                           "X",
                           "Y",
                           "Z",
                           "T",
                           "U",
                           "V",
                           "S",
                           "R",
                           "Beam flux control (simulation only)",
                           kSettings,
                           kOperator,
                           kPositions,
                           kBeam,
                           kUser})
    EXPECT_EQ(captions.count(text), 1u) << text;
  // "Layers:" is the one caption expected twice; every other listed caption must be unique.
  EXPECT_EQ(captions.count("Layers:"), 2u);  // current settings and user controls
  // GroupOf can only ever return one of these five boxes' captions.
  EXPECT_EQ(GroupBoxes(t).size(), 5u);
}

// The list is in screen order, with 1027 (S) before 1028 (R), whereas kAxisPositionIds keeps the
// positioner's order with 1028 first. Each top edge must be strictly lower than the one before.
TEST(MainDialogTemplateTest, TheAxisRowsStandInScreenOrderXYZTUVSR) {
  platform::DialogTemplate t = MainDialogTemplate();
  auto top = [&](int id) {
    for (const ControlSpec& declared : t.controls)
      if (declared.id == id) return declared.rect.y;
    return -1;
  };
  const int positions[] = {1020, 1021, 1023, 1024, 1025, 1026, 1027, 1028};
  for (size_t i = 1; i < std::size(positions); ++i)
    EXPECT_LT(top(positions[i - 1]), top(positions[i])) << positions[i];
}

// An empty fault list means every control lies inside the dialog and no two overlap, except the
// pair passed as allowed.
TEST(MainDialogTemplateTest, ControlsLieInsideTheDialogWithoutOverlapping) {
  // The two trefoils take turns in one place.
  EXPECT_EQ(LayoutFaults(MainDialogTemplate(), {{1123, 1124}}), std::vector<std::string>{});
}

// The operator group is found by its caption, and the banner and decoration by their bitmaps. The
// decoration must lie inside the group, and the banner must start at or below the group's bottom
// edge.
TEST(MainDialogTemplateTest, TheDecorationIsAmongTheOperatorsControlsAndTheBannerBelow) {
  platform::DialogTemplate t = MainDialogTemplate();
  Rect operatorGroup, banner, decoration;
  for (const ControlSpec& declared : t.controls) {
    if (declared.caption == kOperator) operatorGroup = declared.rect;
    if (declared.bitmap == platform::kBannerBitmap) banner = declared.rect;
    if (declared.bitmap == platform::kDecorationBitmap) decoration = declared.rect;
  }
  EXPECT_TRUE(Contains(operatorGroup, decoration));
  EXPECT_GE(banner.y, operatorGroup.y + operatorGroup.height);
  // Flattening both rectangles to one-unit strips at y 0 compares only their horizontal spans, so
  // this holds when the banner shares some x range with the group.
  EXPECT_TRUE(
      Overlap({banner.x, 0, banner.width, 1}, {operatorGroup.x, 0, operatorGroup.width, 1}));
}

}  // namespace

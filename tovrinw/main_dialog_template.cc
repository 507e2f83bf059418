#include "tovrinw/main_dialog_template.h"

#include "platform/resources.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::kNoId;
using platform::Rect;

// Short forms for the rows of the table below.
ControlSpec Group(const char* title, Rect r) { return {kNoId, ControlKind::GroupBox, title, r}; }
ControlSpec Label(const char* text, Rect r, int id = kNoId, unsigned style = 0) {
  return {id, ControlKind::StaticText, text, r, style};
}
ControlSpec Value(int id, Rect r, unsigned style = platform::kRightAligned) {
  return {id, ControlKind::ReadOnlyEdit, "", r, style};
}
ControlSpec Edit(int id, Rect r, unsigned style = 0) {
  return {id, ControlKind::Edit, "", r, style};
}
ControlSpec Button(int id, const char* caption, Rect r, unsigned style = 0) {
  return {id, ControlKind::PushButton, caption, r, style};
}
ControlSpec Check(int id, const char* caption, Rect r, unsigned style = 0) {
  return {id, ControlKind::CheckBox, caption, r, style};
}
ControlSpec Picture(int id, int bitmap, Rect r, unsigned style = 0) {
  return {id, ControlKind::Picture, "", r, style, bitmap};
}

constexpr unsigned kHiddenOff = platform::kHidden | platform::kDisabled;

// The left column: what the station is set up for, then where the
// positioner stands.
void AddCurrentSettings(std::vector<ControlSpec>& c) {
  c.push_back(Group("Current settings", {7, 4, 208, 228}));
  // Names take the wide edits; numbers stand right-aligned in a column.
  c.push_back(Label("Log file:", {14, 18, 44, 8}));
  c.push_back(Value(1000, {60, 16, 148, 12}, 0));
  c.push_back(Label("Beam:", {14, 31, 44, 8}));
  c.push_back(Value(1001, {60, 29, 148, 12}, 0));
  struct Row {
    const char* label;
    int value;
  };
  const Row rows[] = {{"Al degrader (mil):", 1003},
                      {"Layers:", 1083},
                      {"Beam energy (MeV/u):", 1078},
                      {"Beam energy (MeV):", 1079},
                      {"Target substrate:", 1002},
                      {"Nominal LET (MeVcm\xB2/mg):", 1004},
                      {"Nominal range (\xB5m):", 1005},
                      {"Effective LET (MeVcm\xB2/mg):", 1006},
                      {"Effective range (\xB5m):", 1007},
                      {"DUT location:", 1047},
                      {"DUT position:", 1075},
                      {"Bias (V):", 1113}};
  int y = 42;
  for (const Row& row : rows) {
    c.push_back(Label(row.label, {14, y + 2, 98, 8}));
    // The layers share their row with the Summary button.
    c.push_back(Value(row.value, {114, y, row.value == 1083 ? 54 : 94, 12}));
    if (row.value == 1083) c.push_back(Button(1125, "Summary", {170, y, 38, 12}));
    y += 13;
  }
  // The bias block's two further rows.
  c.push_back(Value(1115, {114, y, 94, 12}));
  c.push_back(Value(1116, {114, y + 13, 94, 12}));
}

void AddPositioningCoordinates(std::vector<ControlSpec>& c) {
  c.push_back(Group("Positioning coordinates", {7, 236, 208, 136}));
  struct Axis {
    const char* letter;
    int position;
    int label;
  };
  // Screen order; the setup file's order puts R before S.
  const Axis axes[] = {{"X", 1020, 1037}, {"Y", 1021, 1038}, {"Z", 1023, 1039}, {"T", 1024, 1040},
                       {"U", 1025, 1041}, {"V", 1026, 1042}, {"S", 1027, 1043}, {"R", 1028, 1044}};
  int y = 249;
  for (const Axis& axis : axes) {
    c.push_back(Label(axis.letter, {20, y + 2, 10, 8}));
    c.push_back(Value(axis.position, {34, y, 80, 12}));
    c.push_back(Value(axis.label, {118, y, 90, 12}, 0));
    y += 13;
  }
  c.push_back(Check(1086, "Assume that T = 0", {34, y + 2, 100, 10}));
}

// The middle column: the cyclotron operator's buttons, the banner under
// them, and the simulated flux below.
void AddOperatorControls(std::vector<ControlSpec>& c) {
  c.push_back(Group("Cyclotron operator controls", {222, 4, 160, 228}));
  c.push_back(Check(1055, "Enable", {230, 17, 60, 10}));
  c.push_back(Button(1050, "Open S1", {230, 31, 70, 16}));
  c.push_back(Button(1049, "Close S1", {304, 31, 70, 16}));
  c.push_back(Button(1052, "Open S2", {230, 51, 70, 16}));
  c.push_back(Button(1051, "Close S2", {304, 51, 70, 16}));
  c.push_back(Button(1056, "Diarypicker", {230, 77, 70, 16}));
  c.push_back(Button(1117, "Upload User Files", {304, 77, 70, 16}));
  c.push_back(Button(1019, "Set Hardware", {230, 97, 70, 16}));
  c.push_back(Button(1010, "Ionpicker", {304, 97, 70, 16}));
  c.push_back(Button(1054, "Check Beam", {230, 117, 70, 16}));
  c.push_back(Button(1014, "Set Bias", {304, 117, 70, 16}));
  c.push_back(Button(1114, "Update", {230, 137, 70, 16}));
  c.push_back(Button(1057, "Rigshift", {304, 137, 70, 16}));
  c.push_back(Button(1102, "Exit Program", {230, 162, 144, 18}));
  c.push_back(Label("Detector Shield", {230, 193, 60, 8}));
  c.push_back({1127, ControlKind::RadioButton, "OUT", {230, 207, 30, 10}, platform::kGroupStart});
  c.push_back({1128, ControlKind::RadioButton, "IN", {264, 207, 26, 10}});
  c.push_back(Picture(kNoId, platform::kDecorationBitmap, {318, 186, 48, 40}));
  c.push_back(Picture(kNoId, platform::kBannerBitmap, {222, 237, 160, 52}));
}

// Free controls under a heading of their own, outside the five frames.
void AddFluxControl(std::vector<ControlSpec>& c) {
  c.push_back(Label("Beam flux control (simulation only)", {230, 308, 144, 8}));
  c.push_back(Button(1016, "Increase Flux", {230, 319, 70, 16}));
  c.push_back(Button(1015, "Decrease Flux", {304, 319, 70, 16}));
  c.push_back(Button(1017, "Show Transmission Factor", {230, 339, 144, 16}));
}

// The right column: the beam as the detectors see it, then the user's
// controls.
void AddBeamCharacteristics(std::vector<ControlSpec>& c) {
  c.push_back(Group("Beam characteristics", {388, 4, 272, 162}));
  struct Row {
    int label;
    const char* caption;
    int value;
  };
  const Row rows[] = {{1059, "Uniformity:", 1036},
                      {1063, "Central shift:", 1046},
                      {1064, "Axial gain:", 1048},
                      {1065, "Dose (rad):", 1074},
                      {1062, "Flux (ions/(cm\xB2s)):", 1045}};
  int y = 17;
  for (const Row& row : rows) {
    c.push_back(Label(row.caption, {396, y + 2, 96, 12}, row.label));
    unsigned style =
        row.value == 1074 ? platform::kRightAligned | platform::kHidden : platform::kRightAligned;
    c.push_back(row.value == 1074 ? Edit(1074, {494, y, 64, 15}, style)
                                  : Value(row.value, {494, y, 64, 15}));
    y += 19;
  }
  // The counters stand as the detectors do around the beam.
  const unsigned centred = platform::kCentred;
  c.push_back(Label("Counting rates (1/s):", {566, 17, 86, 8}));
  c.push_back(Value(1030, {566, 28, 42, 15}, centred));
  c.push_back(Value(1031, {610, 28, 42, 15}, centred));
  c.push_back(Value(1033, {588, 46, 42, 15}, centred));
  c.push_back(Value(1034, {566, 64, 42, 15}, centred));
  c.push_back(Value(1035, {610, 64, 42, 15}, centred));
  // Their labels are never shown.
  struct Hidden {
    int id;
    const char* name;
    Rect place;
  };
  const Hidden labels[] = {{1066, "TL", {566, 80, 16, 8}},  {1068, "TR", {584, 80, 16, 8}},
                           {1067, "BL", {602, 80, 16, 8}},  {1069, "BR", {620, 80, 16, 8}},
                           {1070, "CSC", {566, 89, 20, 8}}, {1071, "CSC", {588, 89, 20, 8}}};
  for (const Hidden& label : labels)
    c.push_back(Label(label.name, label.place, label.id,
                      label.id == 1069 ? platform::kHidden : kHiddenOff));
  c.push_back(Picture(1123, platform::kTrefoilBitmap, {566, 99, 26, 26}));
  c.push_back(Picture(1124, platform::kCrossedTrefoilBitmap, {566, 99, 26, 26}));
  c.push_back(
      Picture(1101, platform::kStopSignBitmap, {596, 99, 26, 26}, platform::kNotify | kHiddenOff));
  c.push_back(Check(1122, "%", {626, 99, 26, 10}, kHiddenOff));
  c.push_back(Button(platform::kIdOk, "OK", {626, 111, 26, 12}, kHiddenOff));
  c.push_back(Edit(1107, {396, 114, 40, 10}, kHiddenOff));
  c.push_back(Label("Status:", {396, 132, 44, 12}, 1080));
  c.push_back(Value(1018, {442, 130, 174, 15}, 0));
  c.push_back(Button(1111, "Clear", {620, 130, 32, 15}));
  c.push_back(Label("", {396, 150, 256, 8}, 1106));
}

void AddUserControls(std::vector<ControlSpec>& c) {
  c.push_back(Group("User controls", {388, 170, 272, 202}));
  c.push_back(Label("Layers:", {396, 186, 28, 8}));
  c.push_back(Button(1082, "Define", {426, 183, 30, 14}));
  c.push_back(Button(1084, "Load", {458, 183, 30, 14}));
  c.push_back(Button(1120, "Edit", {490, 183, 30, 14}));
  c.push_back(Button(1013, "Stagehand", {396, 203, 60, 15}));
  c.push_back(Button(1058, "Shotplanner", {460, 203, 60, 15}));
  c.push_back(Button(1011, "Prefsmith", {396, 221, 60, 15}));
  c.push_back(Button(kIdHelp, "Help", {460, 221, 60, 15}));
  c.push_back(Button(1029, "Run...", {396, 243, 124, 22}));
  c.push_back(Label("Reports (click to view):", {528, 183, 124, 8}));
  c.push_back({1119,
               ControlKind::ListBox,
               "",
               {528, 193, 124, 72},
               platform::kNotify | platform::kVerticalScroll});
  c.push_back(Label("Comment:", {396, 276, 36, 8}));
  c.push_back(Edit(1008, {434, 274, 218, 12}));
  c.push_back(Button(1009, "To Log File", {434, 290, 70, 15}));
  c.push_back(Button(1060, "To Run File", {508, 290, 70, 15}));
  c.push_back(Button(1061, "To Screen", {582, 290, 70, 15}));
  c.push_back(Button(1072, "Measure", {396, 317, 50, 15}));
  c.push_back(Label("Calibration factor:", {452, 320, 66, 8}));
  c.push_back(Edit(1081, {520, 318, 44, 12}, platform::kRightAligned));
  c.push_back(Button(1073, "Set", {568, 317, 30, 15}));
  c.push_back(Check(1085, "Lock", {604, 320, 30, 10}));
  c.push_back(Picture(1118, platform::kPadlockBitmap, {636, 316, 16, 16}, platform::kHidden));
  c.push_back(Label("", {396, 345, 120, 8}, 1109));
  c.push_back(Value(1053, {520, 341, 78, 15}));
}

}  // namespace

platform::DialogTemplate MainDialogTemplate() {
  platform::DialogTemplate t;
  t.id = kMainDialogId;
  t.title = "Tovrin 2024";
  t.width = 667;
  t.height = 389;
  std::vector<ControlSpec>& c = t.controls;
  AddCurrentSettings(c);
  AddPositioningCoordinates(c);
  AddOperatorControls(c);
  AddFluxControl(c);
  AddBeamCharacteristics(c);
  AddUserControls(c);
  c.push_back(Label("User name", {7, 377, 400, 8}, 1126));
  return t;
}

/*
 * Describes the main dialog as data. MainDialogTemplate fills a DialogTemplate with the title, the
 * size and a list of control specifications from which the platform's Dialog builds the window.
 * Six helpers each append one region: the left column of settings and positions, the middle column
 * of operator buttons and flux simulation, and the right column of beam characteristics and user
 * controls. Each Rect is x, y, width and height, as the stacked group boxes show. Rows are laid
 * out by stepping a running y, so inserting a row moves every control below it.
 */
#include "tovrinw/main_dialog_template.h"

#include "platform/control_rows.h"
#include "platform/resources.h"

namespace {

using namespace platform;

// Hidden and disabled together, so a control that is later only shown still cannot be used until
// it is also enabled.
constexpr unsigned kHiddenOff = kHidden | kDisabled;

// Numbers stand right-aligned in a column.
ControlSpec Number(int id, Rect r) { return ReadOnlyEdit(id, r, kRightAligned); }

// The left column: what the station is set up for, then where the
// positioner stands.
void AddCurrentSettings(std::vector<ControlSpec>& c) {
  c.push_back(GroupBox("Current settings", {7, 4, 208, 228}));
  // Names take the wide edits.
  c.push_back(Label(kNoId, "Log file:", {14, 18, 44, 8}));
  c.push_back(ReadOnlyEdit(kLogFileEditId, {60, 16, 148, 12}));
  c.push_back(Label(kNoId, "Beam:", {14, 31, 44, 8}));
  c.push_back(ReadOnlyEdit(kBeamNameEditId, {60, 29, 148, 12}));
  struct Row {
    const char* label;
    int value;
  };
  const Row rows[] = {{"Al degrader (mil):", kDegraderEditId},
                      {"Layers:", kLayersEditId},
                      {"Beam energy (MeV/u):", kEnergyPerNucleonEditId},
                      {"Beam energy (MeV):", kBeamEnergyEditId},
                      {"Target substrate:", kTargetSubstrateEditId},
                      {"Nominal LET (MeVcm\xB2/mg):", kNominalLetEditId},
                      {"Nominal range (\xB5m):", kNominalRangeEditId},
                      {"Effective LET (MeVcm\xB2/mg):", kEffectiveLetEditId},
                      {"Effective range (\xB5m):", kEffectiveRangeEditId},
                      {"DUT location:", kDutLocationEditId},
                      {"DUT position:", kDutPositionEditId},
                      {"Bias (V):", kBiasRowIds[0]}};
  // Twelve rows stepping 13 from y 42 put Bias at 185 and leave y at 198. The two extra bias rows
  // then sit at 198 and 211, ending at 223, inside the group box's bottom at 232.
  int y = 42;
  for (const Row& row : rows) {
    c.push_back(Label(kNoId, row.label, {14, y + 2, 98, 8}));
    // The layers share their row with the Summary button.
    bool layers = row.value == kLayersEditId;
    // The layers edit narrows to 54 so that its Summary button, at x 170 and width 38, ends at
    // 208, the same right edge as the full-width edits (114 + 94).
    c.push_back(Number(row.value, {114, y, layers ? 54 : 94, 12}));
    if (layers) c.push_back(PushButton(kSummaryButtonId, "Summary", {170, y, 38, 12}));
    y += 13;
  }
  // The bias block's two further rows.
  c.push_back(Number(kBiasRowIds[1], {114, y, 94, 12}));
  c.push_back(Number(kBiasRowIds[2], {114, y + 13, 94, 12}));
}

void AddPositioningCoordinates(std::vector<ControlSpec>& c) {
  c.push_back(GroupBox("Positioning coordinates", {7, 236, 208, 136}));
  // Screen order X, Y, Z, T, U, V, S, R; the setup file's order puts R
  // before S.
  const char* const kLetters = "XYZTUVRS";
  // kLetters gives index 6 as R and 7 as S, so visiting 7 before 6 shows S above R. Eight rows
  // from 249 leave y at 353, putting the check box inside the box's bottom at 372.
  const int kScreenOrder[kAxisCount] = {0, 1, 2, 3, 4, 5, 7, 6};
  int y = 249;
  for (int axis : kScreenOrder) {
    c.push_back(Label(kNoId, std::string(1, kLetters[axis]), {20, y + 2, 10, 8}));
    c.push_back(Number(kAxisPositionIds[axis], {34, y, 80, 12}));
    c.push_back(ReadOnlyEdit(kAxisLabelIds[axis], {118, y, 90, 12}));
    y += 13;
  }
  c.push_back(CheckBox(kAssumeTZeroCheckId, "Assume that T = 0", {34, y + 2, 100, 10}));
}

// The middle column: the cyclotron operator's buttons, the banner under
// them, and the simulated flux below.
void AddOperatorControls(std::vector<ControlSpec>& c) {
  c.push_back(GroupBox("Cyclotron operator controls", {222, 4, 160, 228}));
  c.push_back(CheckBox(kOperatorEnableCheckId, "Enable", {230, 17, 60, 10}));
  c.push_back(PushButton(kOpenS1ButtonId, "Open S1", {230, 31, 70, 16}));
  c.push_back(PushButton(kCloseS1ButtonId, "Close S1", {304, 31, 70, 16}));
  c.push_back(PushButton(kOpenS2ButtonId, "Open S2", {230, 51, 70, 16}));
  c.push_back(PushButton(kCloseS2ButtonId, "Close S2", {304, 51, 70, 16}));
  c.push_back(PushButton(kDiarypickerButtonId, "Diarypicker", {230, 77, 70, 16}));
  c.push_back(PushButton(kUploadUserFilesButtonId, "Upload User Files", {304, 77, 70, 16}));
  c.push_back(PushButton(kSetHardwareButtonId, "Set Hardware", {230, 97, 70, 16}));
  c.push_back(PushButton(kIonpickerButtonId, "Ionpicker", {304, 97, 70, 16}));
  c.push_back(PushButton(kCheckBeamButtonId, "Check Beam", {230, 117, 70, 16}));
  c.push_back(PushButton(kSetBiasButtonId, "Set Bias", {304, 117, 70, 16}));
  c.push_back(PushButton(kUpdateBiasButtonId, "Update", {230, 137, 70, 16}));
  c.push_back(PushButton(kRigshiftButtonId, "Rigshift", {304, 137, 70, 16}));
  c.push_back(PushButton(kExitProgramButtonId, "Exit Program", {230, 162, 144, 18}));
  c.push_back(Label(kNoId, "Detector Shield", {230, 193, 60, 8}));
  // kGroupStart makes OUT and IN one radio group starting at OUT, which is why the dialog's
  // exchange reads m_nShield from the OUT id: 0 for OUT, 1 for IN.
  c.push_back(RadioButton(kShieldOutRadioId, "OUT", {230, 207, 30, 10}, kGroupStart));
  c.push_back(RadioButton(kShieldInRadioId, "IN", {264, 207, 26, 10}));
  c.push_back(Picture(kNoId, kDecorationBitmap, {318, 186, 48, 40}));
  // The banner starts at y 237, below the operator box, which ends at 232 (4 + 228).
  c.push_back(Picture(kNoId, kBannerBitmap, {222, 237, 160, 52}));
}

// Free controls under a heading of their own, outside the five frames.
void AddFluxControl(std::vector<ControlSpec>& c) {
  // The flux heading at y 308 sits below the banner, which ends at 289.
  c.push_back(Label(kNoId, "Beam flux control (simulation only)", {230, 308, 144, 8}));
  c.push_back(PushButton(kIncreaseFluxButtonId, "Increase Flux", {230, 319, 70, 16}));
  c.push_back(PushButton(kDecreaseFluxButtonId, "Decrease Flux", {304, 319, 70, 16}));
  c.push_back(
      PushButton(kShowTransmissionButtonId, "Show Transmission Factor", {230, 339, 144, 16}));
}

// The right column: the beam as the detectors see it, then the user's
// controls.
void AddBeamCharacteristics(std::vector<ControlSpec>& c) {
  c.push_back(GroupBox("Beam characteristics", {388, 4, 272, 162}));
  struct Row {
    int label;
    const char* caption;
    int value;
  };
  const Row rows[] = {{kUniformityLabelId, "Uniformity:", kUniformityEditId},
                      {kCentralShiftLabelId, "Central shift:", kCentralShiftEditId},
                      {kAxialGainLabelId, "Axial gain:", kAxialGainEditId},
                      {kDoseLabelId, "Dose (rad):", kDoseEditId},
                      {kFluxLabelId, "Flux (ions/(cm\xB2s)):", kFluxEditId}};
  // Five rows stepping 19 from y 17 stand at 17, 36, 55, 74 and 93, clearing the status row at
  // 130.
  int y = 17;
  for (const Row& row : rows) {
    c.push_back(Label(row.label, row.caption, {396, y + 2, 96, 12}));
    // The dose is a hidden edit of its own; the others have no alignment of
    // their own.
    c.push_back(row.value == kDoseEditId
                    ? Edit(kDoseEditId, {494, y, 64, 15}, kRightAligned | kHidden)
                    : ReadOnlyEdit(row.value, {494, y, 64, 15}));
    y += 19;
  }
  // The counters stand as the detectors do around the beam.
  c.push_back(Label(kNoId, "Counting rates (1/s):", {566, 17, 86, 8}));
  c.push_back(ReadOnlyEdit(kCountTopLeftEditId, {566, 28, 42, 15}, kCentred));
  c.push_back(ReadOnlyEdit(kCountTopRightEditId, {610, 28, 42, 15}, kCentred));
  // The centre count sits at x 588, halfway between the left column at 566 and the right at 610,
  // and at y 46, between the rows at 28 and 64.
  c.push_back(ReadOnlyEdit(kCountCentreEditId, {588, 46, 42, 15}, kCentred));
  c.push_back(ReadOnlyEdit(kCountBottomLeftEditId, {566, 64, 42, 15}, kCentred));
  c.push_back(ReadOnlyEdit(kCountBottomRightEditId, {610, 64, 42, 15}, kCentred));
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
    c.push_back(Label(label.id, label.name, label.place, label.id == 1069 ? kHidden : kHiddenOff));
  c.push_back(Picture(kTrefoilPictureId, kTrefoilBitmap, {566, 99, 26, 26}));
  // The plain and crossed trefoils share one rectangle, so they overlap and only whichever of them
  // is shown is seen.
  c.push_back(Picture(kCrossedTrefoilPictureId, kCrossedTrefoilBitmap, {566, 99, 26, 26}));
  // The notify style lets a click on the stop picture reach OnStnClickedStop. The picture starts
  // hidden and disabled.
  c.push_back(Picture(kStopPictureId, kStopSignBitmap, {596, 99, 26, 26}, kNotify | kHiddenOff));
  c.push_back(CheckBox(kPercentCheckId, "%", {626, 99, 26, 10}, kHiddenOff));
  // A button with the OK id exists but starts hidden and disabled; Enter is handled by the
  // dialog's empty OnOK.
  c.push_back(PushButton(kIdOk, "OK", {626, 111, 26, 12}, kHiddenOff));
  c.push_back(Edit(kStopKeyEditId, {396, 114, 40, 10}, kHiddenOff));
  c.push_back(Label(kStatusLabelId, "Status:", {396, 132, 44, 12}));
  c.push_back(ReadOnlyEdit(kStatusEditId, {442, 130, 174, 15}));
  c.push_back(PushButton(kClearButtonId, "Clear", {620, 130, 32, 15}));
  // The presets label starts empty; its text comes from m_strPresets through the data exchange.
  c.push_back(Label(kPresetsTextId, "", {396, 150, 256, 8}));
}

void AddUserControls(std::vector<ControlSpec>& c) {
  c.push_back(GroupBox("User controls", {388, 170, 272, 202}));
  c.push_back(Label(kNoId, "Layers:", {396, 186, 28, 8}));
  c.push_back(PushButton(kDefineLayersButtonId, "Define", {426, 183, 30, 14}));
  c.push_back(PushButton(kLoadLayersButtonId, "Load", {458, 183, 30, 14}));
  c.push_back(PushButton(kEditLayersButtonId, "Edit", {490, 183, 30, 14}));
  c.push_back(PushButton(kStagehandButtonId, "Stagehand", {396, 203, 60, 15}));
  c.push_back(PushButton(kShotplannerButtonId, "Shotplanner", {460, 203, 60, 15}));
  c.push_back(PushButton(kPrefsmithButtonId, "Prefsmith", {396, 221, 60, 15}));
  c.push_back(PushButton(kIdHelp, "Help", {460, 221, 60, 15}));
  c.push_back(PushButton(kRunButtonId, "Run...", {396, 243, 124, 22}));
  c.push_back(Label(kNoId, "Reports (click to view):", {528, 183, 124, 8}));
  // The notify style is what sends selection changes to OnLbnSelchangeReports.
  c.push_back(ListBox(kReportsListId, {528, 193, 124, 72}, kNotify | kVerticalScroll));
  c.push_back(Label(kNoId, "Comment:", {396, 276, 36, 8}));
  c.push_back(Edit(kCommentEditId, {434, 274, 218, 12}));
  c.push_back(PushButton(kCommentToLogButtonId, "To Log File", {434, 290, 70, 15}));
  c.push_back(PushButton(kCommentToRunFileButtonId, "To Run File", {508, 290, 70, 15}));
  c.push_back(PushButton(kCommentToScreenButtonId, "To Screen", {582, 290, 70, 15}));
  c.push_back(PushButton(kMeasureButtonId, "Measure", {396, 317, 50, 15}));
  c.push_back(Label(kNoId, "Calibration factor:", {452, 320, 66, 8}));
  c.push_back(Edit(kCalibrationFactorEditId, {520, 318, 44, 12}));
  c.push_back(PushButton(kSetCalibrationButtonId, "Set", {568, 317, 30, 15}));
  c.push_back(CheckBox(kLockCheckId, "Lock", {604, 320, 30, 10}));
  // The padlock starts hidden, beside the Lock check box.
  c.push_back(Picture(kPadlockPictureId, kPadlockBitmap, {636, 316, 16, 16}, kHidden));
  c.push_back(Label(kCalibrationNoteTextId, "", {396, 345, 120, 8}));
  c.push_back(Number(kCalibrationDisplayEditId, {520, 341, 78, 15}));
}

}  // namespace

platform::DialogTemplate MainDialogTemplate() {
  DialogTemplate t;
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
  // Both bottom group boxes end at y 372 (236 + 136 and 170 + 202), so the user name label at 377
  // sits below them, within the height of 389.
  c.push_back(Label(kUserNameTextId, "User name", {7, 377, 400, 8}));
  return t;
}

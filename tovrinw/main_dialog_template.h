// Dialog 102, TovrinW's main window: the control table that all of the
// program's code names its controls by, and a name for each control's id.
#ifndef TOVRIN_TOVRINW_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_TOVRINW_MAIN_DIALOG_TEMPLATE_H_

#include "common/frame/about_dialog.h"
#include "common/station/station_files.h"
#include "platform/dialog_template.h"

constexpr int kMainDialogId = 102;

// Current settings.
constexpr int kLogFileEditId = 1000;
constexpr int kBeamNameEditId = 1001;
constexpr int kTargetSubstrateEditId = 1002;
constexpr int kDegraderEditId = 1003;
constexpr int kNominalLetEditId = 1004;
constexpr int kNominalRangeEditId = 1005;
constexpr int kEffectiveLetEditId = 1006;
constexpr int kEffectiveRangeEditId = 1007;
constexpr int kDutLocationEditId = 1047;
constexpr int kDutPositionEditId = 1075;
constexpr int kEnergyPerNucleonEditId = 1078;
constexpr int kBeamEnergyEditId = 1079;
constexpr int kLayersEditId = 1083;
constexpr int kSummaryButtonId = 1125;
// The three rows of the detector bias block.
constexpr int kBiasRowIds[3] = {1113, 1115, 1116};

// Beam flux control (simulation only).
constexpr int kDecreaseFluxButtonId = 1015;
constexpr int kIncreaseFluxButtonId = 1016;
constexpr int kShowTransmissionButtonId = 1017;

// Cyclotron operator controls.
constexpr int kIonpickerButtonId = 1010;
constexpr int kSetBiasButtonId = 1014;
constexpr int kSetHardwareButtonId = 1019;
constexpr int kCloseS1ButtonId = 1049;
constexpr int kOpenS1ButtonId = 1050;
constexpr int kCloseS2ButtonId = 1051;
constexpr int kOpenS2ButtonId = 1052;
constexpr int kCheckBeamButtonId = 1054;
constexpr int kOperatorEnableCheckId = 1055;
constexpr int kDiarypickerButtonId = 1056;
constexpr int kRigshiftButtonId = 1057;
constexpr int kExitProgramButtonId = 1102;
constexpr int kUpdateBiasButtonId = 1114;
constexpr int kUploadUserFilesButtonId = 1117;
constexpr int kShieldOutRadioId = 1127;  // starts the group; IN follows
constexpr int kShieldInRadioId = 1128;

// Positioning coordinates: the eight axes in the positioner's order X, Y,
// Z, T, U, V, R, S, the edits that show their positions and their words.
// On screen S stands above R.
constexpr int kAxisPositionIds[kAxisCount] = {1020, 1021, 1023, 1024, 1025, 1026, 1028, 1027};
constexpr int kAxisLabelIds[kAxisCount] = {1037, 1038, 1039, 1040, 1041, 1042, 1044, 1043};
constexpr int kAssumeTZeroCheckId = 1086;

// Beam characteristics.
constexpr int kStatusEditId = 1018;
constexpr int kCountTopLeftEditId = 1030;
constexpr int kCountTopRightEditId = 1031;
constexpr int kCountCentreEditId = 1033;
constexpr int kCountBottomLeftEditId = 1034;
constexpr int kCountBottomRightEditId = 1035;
constexpr int kUniformityEditId = 1036;
constexpr int kFluxEditId = 1045;
constexpr int kCentralShiftEditId = 1046;
constexpr int kAxialGainEditId = 1048;
constexpr int kUniformityLabelId = 1059;
constexpr int kFluxLabelId = 1062;
constexpr int kCentralShiftLabelId = 1063;
constexpr int kAxialGainLabelId = 1064;
constexpr int kDoseLabelId = 1065;
// The hidden counter labels 1066 to 1071 ("TL", "BL", "TR", "BR", "CSC",
// "CSC"), by id.
constexpr int kFirstCounterLabelId = 1066;
constexpr int kDoseEditId = 1074;
constexpr int kStatusLabelId = 1080;
constexpr int kStopPictureId = 1101;
constexpr int kPresetsTextId = 1106;
constexpr int kStopKeyEditId = 1107;  // the hidden keystroke trap
constexpr int kClearButtonId = 1111;
constexpr int kPercentCheckId = 1122;
constexpr int kTrefoilPictureId = 1123;
constexpr int kCrossedTrefoilPictureId = 1124;

// User controls.
constexpr int kCommentToLogButtonId = 1009;
constexpr int kPrefsmithButtonId = 1011;
constexpr int kStagehandButtonId = 1013;
constexpr int kRunButtonId = 1029;
constexpr int kCalibrationDisplayEditId = 1053;
constexpr int kShotplannerButtonId = 1058;
constexpr int kCommentToRunFileButtonId = 1060;
constexpr int kCommentToScreenButtonId = 1061;
constexpr int kCommentEditId = 1008;
constexpr int kMeasureButtonId = 1072;
constexpr int kSetCalibrationButtonId = 1073;
constexpr int kCalibrationFactorEditId = 1081;
constexpr int kDefineLayersButtonId = 1082;
constexpr int kLoadLayersButtonId = 1084;
constexpr int kLockCheckId = 1085;
constexpr int kCalibrationNoteTextId = 1109;
constexpr int kPadlockPictureId = 1118;
constexpr int kReportsListId = 1119;
constexpr int kEditLayersButtonId = 1120;

// Along the bottom edge: the user and the computer.
constexpr int kUserNameTextId = 1126;

platform::DialogTemplate MainDialogTemplate();

// The texts of the program's About box and of the system menu item that
// opens it.
inline constexpr AboutTexts kTovrinWAbout = {"About TovrinW", "Tovrin Version 2024",
                                             "&About TovrinW..."};

#endif  // TOVRIN_TOVRINW_MAIN_DIALOG_TEMPLATE_H_

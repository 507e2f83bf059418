/*
 * Builds the main dialog from its template and binds each control's event to its handler,
 * exchanges the value members with their controls, and handles the system menu and painting. Every
 * binding is a lambda that captures this, so the dialog must outlive the dispatch of those events.
 * The constructor also installs LogFileNameShown, which is called each time the log's name is
 * looked up; the destructor clears it, so that no call reaches a destroyed dialog. DoDataExchange
 * pairs each member with the control id that the header lists beside it.
 */
#include "tovrinw/main_dialog.h"

#include "common/frame/dialog_frame.h"
#include "common/station/station_mode.h"
#include "common/station/user_log.h"
#include "platform/resources.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/manual_edit.h"

CTovrinWDlg::CTovrinWDlg() : platform::Dialog(MainDialogTemplate()) {
  OnClicked(kCloseS1ButtonId, [this] { OnBnClickedCloseS1(); });
  OnClicked(kOpenS1ButtonId, [this] { OnBnClickedOpenS1(); });
  OnClicked(kCloseS2ButtonId, [this] { OnBnClickedCloseS2(); });
  OnClicked(kOpenS2ButtonId, [this] { OnBnClickedOpenS2(); });
  OnClicked(kOperatorEnableCheckId, [this] { OnBnClickedOperatorEnable(); });
  OnClicked(kShieldOutRadioId, [this] { OnBnClickedShieldOut(); });
  OnClicked(kShieldInRadioId, [this] { OnBnClickedShieldIn(); });
  OnClicked(kCheckBeamButtonId, [this] { OnBnClickedCheckBeam(); });
  OnClicked(kIncreaseFluxButtonId, [this] { OnBnClickedIncreaseFlux(); });
  OnClicked(kDecreaseFluxButtonId, [this] { OnBnClickedDecreaseFlux(); });
  OnClicked(kShowTransmissionButtonId, [this] { OnBnClickedShowTransmissionFactor(); });
  OnClicked(kLockCheckId, [this] { OnBnClickedLockCalibration(); });
  OnClicked(kSetCalibrationButtonId, [this] { OnBnClickedSetCalibration(); });
  OnClicked(kMeasureButtonId, [this] { OnBnClickedMeasureCalibration(); });
  OnClicked(kAssumeTZeroCheckId, [this] { OnBnClickedAssumeTZero(); });
  OnClicked(kUpdateBiasButtonId, [this] { OnBnClickedUpdate(); });
  OnClicked(kCommentToLogButtonId, [this] { OnBnClickedCommentToLog(); });
  OnClicked(kCommentToRunFileButtonId, [this] { OnBnClickedCommentToRunFile(); });
  OnClicked(kCommentToScreenButtonId, [this] { OnBnClickedCommentToScreen(); });
  OnClicked(kPercentCheckId, [this] { OnBnClickedPercent(); });
  OnClicked(kSummaryButtonId, [this] { OnBnClickedSummary(); });
  OnClicked(kUploadUserFilesButtonId, [this] { OnBnClickedUploadUserFiles(); });
  OnClicked(kRigshiftButtonId, [this] { OnBnClickedRigshift(); });
  OnClicked(kStagehandButtonId, [this] { OnBnClickedStagehand(); });
  // The layer buttons carry their captions' ids (Define, Edit, Load) but call handlers named after
  // the programs they start, as kSetHardwareButtonId does for Rigpicker below.
  OnClicked(kDefineLayersButtonId, [this] { OnBnClickedPlyshaper(); });
  OnClicked(kEditLayersButtonId, [this] { OnBnClickedPlywright(); });
  OnClicked(kLoadLayersButtonId, [this] { OnBnClickedPlypicker(); });
  OnClicked(kPrefsmithButtonId, [this] { OnBnClickedPrefsmith(); });
  OnClicked(kIonpickerButtonId, [this] { OnBnClickedIonpicker(); });
  OnClicked(kSetHardwareButtonId, [this] { OnBnClickedRigpicker(); });
  OnClicked(kSetBiasButtonId, [this] { OnBnClickedSetBias(); });
  OnClicked(kShotplannerButtonId, [this] { OnBnClickedShotplanner(); });
  OnClicked(kClearButtonId, [this] { OnBnClickedClearStatus(); });
  OnClicked(kDiarypickerButtonId, [this] { OnBnClickedDiarypicker(); });
  OnSelChange(kReportsListId, [this] { OnLbnSelchangeReports(); });
  OnClicked(platform::kIdHelp, [this] { OnBnClickedHelp(); });
  OnClicked(kExitProgramButtonId, [this] { OnBnClickedExitProgram(); });
  OnClicked(kRunButtonId, [this] { OnBnClickedRun(); });
  // The stop picture's click and any change to the stop key edit both lead into the stop handler.
  // The picture only sends its click because the template gives it the notify style.
  OnClicked(kStopPictureId, [this] { OnStnClickedStop(); });
  OnEditChange(kStopKeyEditId, [this] { OnEnChangeStopTrigger(); });
  // CManual::OnChar filters each character typed into the stop key edit before the change handler
  // sees the result.
  SetCharFilter(kStopKeyEditId, CManual::OnChar);
  // Every log line looks up the log's name again; the "Log file:" edit
  // follows it.
  LogFileNameShown = [this](const std::string& name) {
    // ShowText updates the member and the control together, so the "Log file:" edit shows the new
    // name at once, without waiting for a data exchange.
    ShowText(kLogFileEditId, m_strLogFileName, name);
  };
}

CTovrinWDlg::~CTovrinWDlg() { LogFileNameShown = nullptr; }

// Setting the member as well as the control keeps them equal, so a later DoDataExchange in either
// direction carries the same text.
void CTovrinWDlg::ShowText(int id, std::string& member, const std::string& text) {
  member = text;
  SetItemText(id, text);
}

void CTovrinWDlg::DoDataExchange(platform::DataExchange& dx) {
  dx.Check(kOperatorEnableCheckId, m_bOperatorEnabled);
  dx.Check(kLockCheckId, m_bCalibrationLocked);
  dx.Check(kAssumeTZeroCheckId, m_bAssumeTZero);
  dx.Check(kPercentCheckId, m_bPercentDisplay);
  dx.Radio(kShieldOutRadioId, m_nShield);
  dx.Text(kCalibrationFactorEditId, m_strCalibrationFactor);
  dx.Text(kStopKeyEditId, m_strStopKey);
  dx.Text(kUserNameTextId, m_strUser);

  dx.Text(kLogFileEditId, m_strLogFileName);
  dx.Text(kBeamNameEditId, m_strBeamName);
  dx.Text(kTargetSubstrateEditId, m_strTargetSubstrate);
  dx.Text(kDegraderEditId, m_strDegrader);
  dx.Text(kNominalLetEditId, m_strNominalLet);
  dx.Text(kNominalRangeEditId, m_strNominalRange);
  dx.Text(kEffectiveLetEditId, m_strEffectiveLet);
  dx.Text(kEffectiveRangeEditId, m_strEffectiveRange);
  dx.Text(kCommentEditId, m_strComment);
  // The 128-character limit applies to the comment edit itself, matching the limit noted on
  // m_strComment.
  dx.TextLimit(kCommentEditId, 128);
  dx.Text(kStatusEditId, m_strStatus);
  // Both arrays are indexed in the setup file's axis order (R before S); the template's screen
  // order decides only where each control stands.
  for (int axis = 0; axis < kAxisCount; ++axis) {
    dx.Text(kAxisPositionIds[axis], m_strAxisPosition[axis]);
    dx.Text(kAxisLabelIds[axis], m_strAxisLabel[axis]);
  }
  dx.Text(kCountTopLeftEditId, m_strCountTopLeft);
  dx.Text(kCountTopRightEditId, m_strCountTopRight);
  dx.Text(kCountCentreEditId, m_strCountCentre);
  dx.Text(kCountBottomLeftEditId, m_strCountBottomLeft);
  dx.Text(kCountBottomRightEditId, m_strCountBottomRight);
  dx.Text(kUniformityEditId, m_strUniformity);
  dx.Text(kFluxEditId, m_strFlux);
  dx.Text(kCentralShiftEditId, m_strCentralShift);
  dx.Text(kDutLocationEditId, m_strDutLocation);
  dx.Text(kAxialGainEditId, m_strAxialGain);
  dx.Text(kCalibrationDisplayEditId, m_strCalibrationDisplay);
  dx.Text(kUniformityLabelId, m_strUniformityLabel);
  dx.Text(kFluxLabelId, m_strFluxLabel);
  dx.Text(kCentralShiftLabelId, m_strCentralShiftLabel);
  dx.Text(kAxialGainLabelId, m_strAxialGainLabel);
  dx.Text(kDoseLabelId, m_strDoseLabel);
  // Six consecutive ids, 1066 to 1071, are the counter labels that the template creates hidden.
  for (int i = 0; i < 6; ++i) dx.Text(kFirstCounterLabelId + i, m_strCounterLabel[i]);
  dx.Text(kDoseEditId, m_strDose);
  dx.Text(kDutPositionEditId, m_strDutPosition);
  dx.Text(kEnergyPerNucleonEditId, m_strEnergyPerNucleon);
  dx.Text(kBeamEnergyEditId, m_strBeamEnergy);
  dx.Text(kStatusLabelId, m_strStatusLabel);
  dx.Text(kLayersEditId, m_strLayers);
  dx.Text(kPresetsTextId, m_strPresets);
  dx.Text(kCalibrationNoteTextId, m_strCalibrationNote);
  for (int row = 0; row < 3; ++row) dx.Text(kBiasRowIds[row], m_strBiasRow[row]);
}

void CTovrinWDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kTovrinWAbout);
}

void CTovrinWDlg::OnPaint() {
  // The stop picture is given the stop sign afresh on every paint.
  SetPicture(kStopPictureId, platform::kStopSignBitmap);
}

#include "tovrinw/main_dialog.h"

#include "common/frame/dialog_frame.h"
#include "common/station/station_mode.h"
#include "platform/resources.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/manual_edit.h"
#include "tovrinw/user_file_buttons.h"

CTovrinWDlg::CTovrinWDlg() : platform::Dialog(MainDialogTemplate()) {
  OnClicked(1122, [this] { OnBnClickedPercent(); });
  OnClicked(1125, [this] { ShowLayerSummary(this); });
  OnClicked(1117, [this] { UploadUserFiles(this); });
  SetCharFilter(1107, CManual::OnChar);
}

bool CTovrinWDlg::OnInitDialog() {
  SetUpDialogFrame(*this, kTovrinWAbout);
  EnableUserControls();
  DisableOperatorControls();
  if (SignalHardwarePresent(StationMode)) DisableFluxSimulationButtons();
  return true;
}

void CTovrinWDlg::DoDataExchange(platform::DataExchange& dx) {
  dx.Check(1055, m_bOperatorEnabled);
  dx.Check(1085, m_bCalibrationLocked);
  dx.Check(1086, m_bAssumeTZero);
  dx.Check(1122, m_bPercentDisplay);
  dx.Radio(1127, m_nShield);
  dx.Text(1081, m_strCalibrationFactor);
  dx.Text(1107, m_strStopKey);
  dx.Text(1126, m_strUser);

  dx.Text(1000, m_strLogFileName);
  dx.Text(1001, m_strBeamName);
  dx.Text(1002, m_strTargetSubstrate);
  dx.Text(1003, m_strDegrader);
  dx.Text(1004, m_strNominalLet);
  dx.Text(1005, m_strNominalRange);
  dx.Text(1006, m_strEffectiveLet);
  dx.Text(1007, m_strEffectiveRange);
  dx.Text(1008, m_strComment);
  dx.TextLimit(1008, 128);
  dx.Text(1018, m_strStatus);
  for (int axis = 0; axis < 8; ++axis) {
    dx.Text(kAxisPositionIds[axis], m_strAxisPosition[axis]);
    dx.Text(kAxisLabelIds[axis], m_strAxisLabel[axis]);
  }
  dx.Text(1030, m_strCountTopLeft);
  dx.Text(1031, m_strCountTopRight);
  dx.Text(1033, m_strCountCentre);
  dx.Text(1034, m_strCountBottomLeft);
  dx.Text(1035, m_strCountBottomRight);
  dx.Text(1036, m_strUniformity);
  dx.Text(1045, m_strFlux);
  dx.Text(1046, m_strCentralShift);
  dx.Text(1047, m_strDutLocation);
  dx.Text(1048, m_strAxialGain);
  dx.Text(1053, m_strCalibrationDisplay);
  dx.Text(1059, m_strUniformityLabel);
  dx.Text(1062, m_strFluxLabel);
  dx.Text(1063, m_strCentralShiftLabel);
  dx.Text(1064, m_strAxialGainLabel);
  dx.Text(1065, m_strDoseLabel);
  for (int i = 0; i < 6; ++i) dx.Text(kFirstCounterLabelId + i, m_strCounterLabel[i]);
  dx.Text(1074, m_strDose);
  dx.Text(1075, m_strDutPosition);
  dx.Text(1078, m_strEnergyPerNucleon);
  dx.Text(1079, m_strBeamEnergy);
  dx.Text(1080, m_strStatusLabel);
  dx.Text(1083, m_strLayers);
  dx.Text(1106, m_strPresets);
  dx.Text(1109, m_strCalibrationNote);
  for (int row = 0; row < 3; ++row) dx.Text(kBiasRowIds[row], m_strBiasRow[row]);
}

void CTovrinWDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kTovrinWAbout);
}

void CTovrinWDlg::OnPaint() {
  // The stop picture is given the stop sign afresh on every paint.
  SetPicture(1101, platform::kStopSignBitmap);
}

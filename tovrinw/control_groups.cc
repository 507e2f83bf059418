// The groups of the main dialog's controls that change hands between the
// cyclotron operator and the user, and the flux simulation buttons.
#include <span>

#include "common/station/station_files.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/station_state.h"

namespace {

// Each group in the order its operations act on it.
constexpr int kOperatorButtons[] = {
    kDiarypickerButtonId, kIonpickerButtonId,   kCheckBeamButtonId,
    kSetBiasButtonId,     kUpdateBiasButtonId,  kUploadUserFilesButtonId,
    kRigshiftButtonId,    kSetHardwareButtonId, kExitProgramButtonId};
constexpr int kUserControls[] = {kDefineLayersButtonId,
                                 kLoadLayersButtonId,
                                 kEditLayersButtonId,
                                 kStagehandButtonId,
                                 kPrefsmithButtonId,
                                 kShotplannerButtonId,
                                 kRunButtonId,
                                 platform::kIdHelp,
                                 kCommentToLogButtonId,
                                 kCommentToRunFileButtonId,
                                 kCommentToScreenButtonId,
                                 kMeasureButtonId,
                                 kSetCalibrationButtonId,
                                 kLockCheckId,
                                 kAssumeTZeroCheckId,
                                 kReportsListId,
                                 kCommentEditId,
                                 kCalibrationFactorEditId,
                                 kClearButtonId};
constexpr int kFluxSimulationButtons[] = {kIncreaseFluxButtonId, kDecreaseFluxButtonId,
                                          kShowTransmissionButtonId};

void EnableEach(platform::Dialog& dialog, std::span<const int> ids, bool enable) {
  for (int id : ids) dialog.EnableItem(id, enable);
}

}  // namespace

void CTovrinWDlg::DisableOperatorControls() {
  EnableEach(*this, kOperatorButtons, false);
  ShowItem(kPercentCheckId, false);
  EnableItem(kShieldOutRadioId, false);
  EnableItem(kShieldInRadioId, false);
}

void CTovrinWDlg::EnableOperatorControls() {
  EnableEach(*this, kOperatorButtons, true);
  // The percent display is switched off through its own handler, with the
  // check box shown for the moment it takes.
  ShowItem(kPercentCheckId, true);
  m_bPercentDisplay = true;
  OnBnClickedPercent();
  ShowItem(kPercentCheckId, false);
  // The shield works only at K150, Check Beam only at K500.
  ReadCyclotronInUseOrExit(this, Cyclotron);
  bool k150 = Cyclotron == 150;
  EnableItem(kCheckBeamButtonId, !k150);
  EnableItem(kShieldOutRadioId, k150);
  EnableItem(kShieldInRadioId, k150);
}

void CTovrinWDlg::DisableUserControls() { EnableEach(*this, kUserControls, false); }

void CTovrinWDlg::EnableUserControls() { EnableEach(*this, kUserControls, true); }

void CTovrinWDlg::DisableFluxSimulationButtons() {
  EnableEach(*this, kFluxSimulationButtons, false);
}

void CTovrinWDlg::OnBnClickedPercent() {
  m_bPercentDisplay = !m_bPercentDisplay;
  CheckItem(kPercentCheckId, m_bPercentDisplay ? 1 : 0);
  RepaintNow(kPercentCheckId);
}

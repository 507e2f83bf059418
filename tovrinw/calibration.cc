// The "Calibration factor:" row: the lock, a factor typed by the operator,
// and the start of a calibration measurement. The measurement itself
// advances in the timer and ends in the stop handler.
#include <cmath>

#include "common/frame/messages.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/beam_line.h"
#include "tovrinw/calibration_factor.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/station_state.h"

void CTovrinWDlg::OnBnClickedLockCalibration() {
  m_bCalibrationLocked = !m_bCalibrationLocked;
  // A click has toggled the check box already; a call from code has not.
  CheckItem(kLockCheckId, m_bCalibrationLocked ? 1 : 0);
  RepaintNow(kLockCheckId);
  if (m_bCalibrationLocked) {
    AppendLogLine(this, "Calibration factor locked");
    ShowItem(kPadlockPictureId, true);
    // The automatic refresh starts afresh once the lock is lifted.
    Monitor.RefreshCornerSum = 0;
    Monitor.RefreshCentralSum = 0;
  } else {
    AppendLogLine(this, "Calibration factor unlocked.");
    ShowItem(kPadlockPictureId, false);
  }
}

void CTovrinWDlg::OnBnClickedSetCalibration() {
  UpdateData(true);
  double shown = LeadingNumber(m_strCalibrationFactor);
  // A number beyond a double reads as 0; one that passes it only after the
  // factor of ten would make every flux infinite: both are refused like a
  // number that is not above 0.
  if (!(shown > 0) || !std::isfinite(shown * 10)) {
    ShowWarning(this, "Please enter a positive value for the calibration factor.");
    ShowText(kCalibrationFactorEditId, m_strCalibrationFactor, "");
    return;
  }
  if (!m_bCalibrationLocked) OnBnClickedLockCalibration();
  UpdateData(false);
  CurrentCalibrationFactor = shown * 10;
  ShowText(kCalibrationFactorEditId, m_strCalibrationFactor, "");
  ShowText(kCalibrationDisplayEditId, m_strCalibrationDisplay,
           FormatShownCalibrationFactor(CurrentCalibrationFactor));
  AppendLogLine(this, "Calibration factor set to " + m_strCalibrationDisplay + ".");
}

void CTovrinWDlg::OnBnClickedMeasureCalibration() {
  platform::Answer answer =
      ShowMessage(this,
                  "This measurement is necessary whenever axial gain changes significantly"
                  " at a low beam flux. During the measurement the beam parameters are"
                  " determined based on accumulated detector counts in order to reduce the"
                  " statistical uncertainty. The measurement should be stopped when"
                  " the fluctuations in the beam parameters become small or acceptable.",
                  platform::Buttons::OkCancel, platform::Icon::Information);
  if (answer != platform::Answer::Ok) return;
  ShowStatus("Wait - setting up for the measurement...");
  OnBnClickedCloseS1();
  AppendLogLine(this, "Beam path blocked.");
  Flags.RunInProgress = 0;
  Flags.ProtectionArmed = 0;
  Flags.CalibrationInProgress = 1;
  // The measurement accumulates from zero; the refresh sums are its to
  // overwrite.
  Accumulators = {};
  Calibration = {};
  Monitor.ArmedTicks = 0;
  OnBnClickedOpenS1();
  // Cancel at S1's containment question leaves the path blocked.
  if (!SimulatedS1Closed()) AppendLogLine(this, "Beam path cleared.");
  AppendLogLine(this, "Calibration factor measurement started.");
  ShowStatus("Running.....");
  for (int id : {kStopPictureId, kStopKeyEditId}) {
    ShowItem(id, true);
    EnableItem(id, true);
  }
  DisableUserControls();
  DisableOperatorControls();
  EnableItem(kOperatorEnableCheckId, false);
}

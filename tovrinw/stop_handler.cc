// The one place where a measurement ends: the stop picture, a keystroke in
// the hidden edit, a reached preset and an accurate calibration all come
// here. A calibration ends with the question whether its result becomes
// the factor; a run is suspended and either goes on without its presets or
// ends with its records.
#include <algorithm>
#include <cmath>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "tovrinw/calibration_factor.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/run_accumulation.h"
#include "tovrinw/run_files.h"
#include "tovrinw/run_suspension.h"
#include "tovrinw/station_state.h"

namespace {

constexpr const char* kFluenceLabel = "Efluence (ions/cm\xB2):";
constexpr const char* kDoseLabel = "Dose (rad):";

}  // namespace

void CTovrinWDlg::OnEnChangeStopTrigger() {
  // The program's own changes of the edit arrive here too.
  if (Flags.RunInProgress || Flags.CalibrationInProgress) OnStnClickedStop();
}

void CTovrinWDlg::OnStnClickedStop() {
  OnBnClickedCloseS1();
  AppendLogLine(this, "Beam path blocked.");
  OnBnClickedCloseS2();
  StationOptions options = ReadOperationOptions(this);
  if (Flags.RunInProgress) {
    WriteDiagnosticLine(options);
    ShowText(kAxialGainLabelId, m_strAxialGainLabel, "Axial gain:");
    ShowText(kDoseLabelId, m_strDoseLabel, "");
  }
  // From here the timer watches the beam again, also while the questions
  // below are open.
  Flags.ProtectionArmed = 1;
  Monitor.ArmedTicks = 0;
  if (Flags.CalibrationInProgress)
    EndCalibration();
  else
    SuspendRun(options);
}

void CTovrinWDlg::WriteDiagnosticLine(const StationOptions& options) {
  if (options.ExcludeDiagnostics != 'N') return;
  AppendToRunFileOrExit(this, LogTimestamp + LogText + '\n');
}

void CTovrinWDlg::HideStopControls() {
  for (int id : {kStopPictureId, kStopKeyEditId}) {
    ShowItem(id, false);
    EnableItem(id, false);
  }
}

void CTovrinWDlg::ShowDoseEdit(bool show) {
  ShowItem(kDoseEditId, show);
  EnableItem(kDoseEditId, show);
}

void CTovrinWDlg::EndCalibration() {
  Flags.CalibrationInProgress = 0;
  // The measurement's counts stand in the refresh sums; a result that is
  // not taken must not become the factor through the next refresh.
  Monitor.RefreshCornerSum = 0;
  Monitor.RefreshCentralSum = 0;
  platform::Answer answer = ShowMessage(this, "Update and lock the calibration factor?",
                                        platform::Buttons::YesNo, platform::Icon::Question);
  if (answer == platform::Answer::Yes) AdoptMeasuredCalibration();
  HideStopControls();
  ShowStatus("");
  AppendLogLine(this, "Calibration measurement ended.");
  OnBnClickedOpenS1();
  AppendLogLine(this, "Beam is on the downtream shutter.");
  EnableUserControls();
  EnableItem(kOperatorEnableCheckId, true);
}

void CTovrinWDlg::AdoptMeasuredCalibration() {
  double factor = 10 * Calibration.CalibrationAxialGain;
  // No central counts (or none at all) give no usable factor.
  if (!(factor > 0) || !std::isfinite(factor)) {
    ShowWarning(this,
                "The measured calibration factor is not valid - the calibration factor "
                "remains unchanged.");
    return;
  }
  if (!m_bCalibrationLocked) OnBnClickedLockCalibration();
  CurrentCalibrationFactor = factor;
  WriteCalibrationFactorFile(this, CurrentCalibrationFactor, true);
  AppendLogLine(this, StringPrintf("Calibration factor has been updated and locked at %.2E.",
                                   CurrentCalibrationFactor / 10));
  m_strCalibrationFactor.clear();
  UpdateData(false);
}

void CTovrinWDlg::SuspendRun(const StationOptions& options) {
  Flags.RunInProgress = 0;
  ShowDoseEdit(false);
  Monitor.AxialGain = 1.0;
  ShowText(kAxialGainEditId, m_strAxialGain, StringPrintf("%.2E", Monitor.AxialGain));
  SetReadOnlyLook(kAxialGainEditId, true);
  double dose = RunDose(NominalLet, Accumulators.RawFluence);
  for (const std::string& line : RunStopLogLines(Accumulators, dose)) AppendLogLine(this, line);
  platform::Answer answer =
      ShowCaptionedMessage(this, SuspensionQuestion(Accumulators, dose, Run.EventsPreset),
                           kSuspensionCaption, platform::Buttons::YesNo, platform::Icon::Question);
  if (answer == platform::Answer::Yes)
    EndRun(options);
  else
    ResumeRun(options);
}

void CTovrinWDlg::ResumeRun(const StationOptions& options) {
  // No preset stops the run any more: only the operator does.
  Run.FluencePreset = 0;
  Run.TimePreset = 0;
  Run.EventsPreset = 0;
  ShowDoseEdit(true);
  SetReadOnlyLook(kAxialGainEditId, false);
  ShowStatus("Wait - setting up for the measurement...");
  OnBnClickedOpenS2();
  Flags.RunInProgress = 1;
  Flags.ProtectionArmed = 0;
  OnBnClickedOpenS1();
  AppendLogLine(this, "Beam path cleared.");
  ShowStatus("Running.....");
  AppendLogLine(this, "Run resumed.");
  WriteDiagnosticLine(options);
  ShowText(kAxialGainLabelId, m_strAxialGainLabel, kFluenceLabel);
  ShowText(kDoseLabelId, m_strDoseLabel, kDoseLabel);
}

void CTovrinWDlg::EndRun(const StationOptions& options) {
  HideStopControls();
  SetItemFont(kAxialGainLabelId, {"MS Sans Serif", 12});
  ShowText(kAxialGainLabelId, m_strAxialGainLabel, "Axial gain:");
  ShowText(kAxialGainEditId, m_strAxialGain, "");
  SetReadOnlyLook(kAxialGainEditId, true);
  ShowDoseEdit(false);
  Run.RunEndTime = platform::Current().Now();
  ShowStatus("The run has ended.");
  AppendLogLine(this, "Run ended.");
  OnBnClickedOpenS1();
  AppendLogLine(this, "Beam is on the downstream shutter.");
  WriteDiagnosticLine(options);
  EnableUserControls();
  EnableItem(kOperatorEnableCheckId, true);
  RecordEndedRun(options);
  // The counters have gone on counting while the question was open: a
  // detector that still sees too much hands the station to the positioner.
  if (std::max(Monitor.HiRateCounts[0], Monitor.HiRateCounts[1]) != 0) {
    AppendLogLine(this, "Ion detector protection set.");
    OnBnClickedStagehand();
  }
}

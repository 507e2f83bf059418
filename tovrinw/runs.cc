// "Run...": the questions and tolerance checks before an exposure, the run's
// number and file, its header, and the beam path cleared for the timer.
#include <cmath>
#include <cstdio>

#include "common/frame/messages.h"
#include "common/station/station_mode.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/marker_guard.h"
#include "tovrinw/pre_run_checks.h"
#include "tovrinw/run_files.h"
#include "tovrinw/run_record_texts.h"
#include "tovrinw/station_state.h"

namespace {

// The values the checks judge, as the latest tick left them.
PreRunValues CurrentPreRunValues(const std::string& dutLocation) {
  // Reads the station globals at call time, so each call sees what the latest tick left; the
  // shield flag holds only when the shield status is 1 and the cyclotron is 150 at once.
  return {.uniformity = Monitor.Uniformity,
          .centralShift = Monitor.CentralShift,
          .axialGain = Monitor.AxialGain,
          .calibrationFactor = CurrentCalibrationFactor,
          .displayedFlux = Monitor.DisplayedFlux,
          .damagingRateCount = Monitor.HiRateCounts[1],
          .shieldInAtK150 = BeamLine.ShieldStatus == 1 && Cyclotron == 150,
          .inVacuumChamber = dutLocation == "Vacuum chamber",
          .s = Positioner.Positions[kAxisS],
          .u = Positioner.Positions[kAxisU],
          .v = Positioner.Positions[kAxisV]};
}

// The time preset is cast to int, dropping any fraction; the same text goes to the log and to the
// presets field.
std::string PresetsText() {
  return StringPrintf("Presets: effective fluence = %.2E ions/cm\xB2   time = %d s   events = %d",
                      Run.FluencePreset, static_cast<int>(Run.TimePreset), Run.EventsPreset);
}

}  // namespace

// Each step can end the command; the JSON record, the name file and the parameters change only
// after the run number is confirmed.
void CTovrinWDlg::OnBnClickedRun() {
  OnBnClickedUpdate();
  AppendLogLine(this, "Clicked Run.");
  // The beam values a run records must belong to the current layer set.
  if (!NoIncompleteSelection(this)) return;
  // Only Yes goes on; any other answer logs the revoke and ends the command before the options are
  // read.
  if (Monitor.DisplayedFlux == 0) {
    platform::Answer answer = ShowMessage(this, "No beam detected - run anyway?",
                                          platform::Buttons::YesNo, platform::Icon::Exclamation,
                                          /*defaultButton=*/1);
    if (answer != platform::Answer::Yes) {
      AppendLogLine(this, "No beam detected - run command revoked.");
      return;
    }
    AppendLogLine(this, "No beam detected - run command confirmed.");
  }
  StationOptions options = ReadOperationOptions(this);
  // Copied even when the run is refused below.
  Run.CountsInRunFile = options.CountsInRunFile;
  if (!AcknowledgeRunChecks(options)) return;
  if (!ChooseRunFileName(this)) return;
  RunParameters parameters;
  ReadRunParameters(this, parameters);
  // The proposed number is kept apart from Run.RunNumber until it is confirmed, so a Cancel leaves
  // the current number as it was.
  const int next = ReadNextRunNumber(this, Run.RunNumber);
  if (!ConfirmRunNumber(next)) return;
  std::remove(kRunRecordFile);
  WriteRunFileNameFile(this);
  AppendLogLine(this, "Run file name " + Run.RunFileName + " created.");
  Run.RunNumber = next;
  parameters.RunNumber = Run.RunNumber;
  WriteRunParameters(this, parameters);
  // With the flag off nothing is written here, and the run file stays empty through the run's
  // ticks.
  if (Run.CountsInRunFile == 'Y') WriteRunFileHeader(this);
  ClearBeamPathForRun(options);
}

// Asks the numbered checks in order and returns false at the first warning not answered Ok, after
// logging its abort text; acknowledged warnings are logged and passed.
bool CTovrinWDlg::AcknowledgeRunChecks(StationOptions options) {
  UpdateAxialGainBounds(options);
  bool lowFluxAcknowledged = false;
  for (int number = 1; number <= kPreRunCheckCount; ++number) {
    // Judged as the ticks under the earlier questions left the values.
    std::optional<PreRunWarning> warning = PreRunCheck(
        number, CurrentPreRunValues(GetItemText(kDutLocationEditId)), options, lowFluxAcknowledged);
    if (!warning) continue;
    platform::Answer answer =
        ShowMessage(this, warning->question, platform::Buttons::OkCancel, warning->icon);
    if (answer != platform::Answer::Ok) {
      AppendLogLine(this, warning->abortLog);
      return false;
    }
    AppendLogLine(this, warning->acknowledgeLog);
    // Once check 6 is acknowledged, the later checks are told so, which changes the ratio
    // question's text.
    if (number == 6) lowFluxAcknowledged = true;
  }
  return true;
}

// On Cancel the run file made for this command is deleted so its name can be chosen again.
bool CTovrinWDlg::ConfirmRunNumber(int runNumber) {
  platform::Answer answer = ShowMessage(this, StringPrintf("Click OK to start run #%d.", runNumber),
                                        platform::Buttons::OkCancel, platform::Icon::None);
  if (answer == platform::Answer::Ok) return true;
  // The name is free again for the next command.
  std::remove(Run.RunFileName.c_str());
  AppendLogLine(this, "Run aborted");
  return false;
}

// S1 is closed before S2 opens and the sums are zeroed; the start time is taken just before S1
// reopens, so the run's first tick starts from empty accumulators.
void CTovrinWDlg::ClearBeamPathForRun(const StationOptions& options) {
  ShowStatus("Wait - setting up for the measurement...");
  OnBnClickedCloseS1();
  AppendLogLine(this, "Beam path blocked.");
  OnBnClickedOpenS2();
  WriteDiagnosticLine(options);
  Flags.RunInProgress = 1;
  Flags.ProtectionArmed = 0;
  Flags.CalibrationInProgress = 0;
  Accumulators = {};
  Monitor.ArmedTicks = 0;
  ShowText(kAxialGainLabelId, m_strAxialGainLabel, "Efluence (ions/cm\xB2):");
  ShowText(kDoseLabelId, m_strDoseLabel, "Dose (rad):");
  ShowDoseEdit(true);
  // Shows the sums just zeroed, so the field reads 0.00E+00 until the first run tick.
  ShowText(kAxialGainEditId, m_strAxialGain, StringPrintf("%.2E", Accumulators.EffectiveFluence));
  SetReadOnlyLook(kAxialGainEditId, false);
  Run.RunStartTime = platform::Current().Now();
  OnBnClickedOpenS1();
  AppendLogLine(this, "Beam path cleared.");
  std::string presets = PresetsText();
  AppendLogLine(this, StringPrintf("Run #%d started. ", Run.RunNumber) + presets);
  ShowStatus("Running...");
  // The stop picture and key field become visible and usable, while the operator checkbox and the
  // user and operator controls are disabled.
  for (int id : {kStopPictureId, kStopKeyEditId}) {
    ShowItem(id, true);
    EnableItem(id, true);
  }
  EnableItem(kOperatorEnableCheckId, false);
  DisableUserControls();
  DisableOperatorControls();
  ShowText(kPresetsTextId, m_strPresets, presets);
}

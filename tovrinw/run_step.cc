// The run's step of the tick: the tick added to the run, the changes
// between beam on and beam off logged, a row of counts in the run file for
// every tick with beam, and the run's figures shown.
#include "common/beam/beam_at_target.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/run_accumulation.h"
#include "tovrinw/run_files.h"
#include "tovrinw/station_state.h"
#include "tovrinw/whole_number.h"

void CTovrinWDlg::AdvanceRunTick() {
  RunTick tick =
      AdvanceRun(Scaler, Monitor, CurrentCalibrationFactor, Positioner.Positions[kAxisT],
                 CurrentStationOptions.BackgroundFluxLevel, Accumulators, Run.BeamOnFlag);
  Monitor.DisplayedFlux = tick.flux;
  if (tick.beamOff) AppendLogLine(this, BeamOffLogText(Accumulators));
  if (tick.beamOn) AppendLogLine(this, kBeamOnLogText);
  if (Run.CountsInRunFile == 'Y' && tick.hasBeam) AppendRunFileRow(tick.flux);
  ShowStatus(RunStatusText(Run, Accumulators));
}

void CTovrinWDlg::ShowRunFluenceAndDose() {
  ShowText(kAxialGainEditId, m_strAxialGain, StringPrintf("%.2E", Accumulators.EffectiveFluence));
  ShowText(kDoseEditId, m_strDose,
           StringPrintf("%.2E", RunDose(NominalLet, Accumulators.RawFluence)));
}

void CTovrinWDlg::AppendRunFileRow(double flux) {
  RunFileRowValues values{.CLKC = RoundedToInt(Accumulators.RunClock),
                          .TLC = Scaler.TLC,
                          .TRC = Scaler.TRC,
                          .BLC = Scaler.BLC,
                          .BRC = Scaler.BRC,
                          .Uniformity = Monitor.Uniformity,
                          .Flux = flux,
                          .EffectiveFluence = Accumulators.EffectiveFluence};
  AppendToRunFileOrExit(this, FormatRunFileRow(platform::Current().Now(), values));
}

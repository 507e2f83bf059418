// The one-second timer, TovrinW's only periodic work: each tick simulates
// the counts (when the signal processing is emulated), watches the beam,
// advances a run or a calibration measurement, shows it all, protects the
// detectors, and ends a run whose preset is reached.
#include "common/station/station_mode.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/run_accumulation.h"
#include "tovrinw/station_state.h"

void CTovrinWDlg::OnTimer(int id) {
  if (id != kMeasurementTimerId) return;
  if (StationMode >= 2) SimulateScalerCounts();
  MonitorBeam();
  if (Flags.RunInProgress) AdvanceRunTick();
  if (Flags.CalibrationInProgress) AdvanceCalibrationMeasurement();
  ShowBeamCharacteristics();
  ProtectDetectors();
  // A keystroke into the hidden edit stops a measurement.
  if (Flags.RunInProgress || Flags.CalibrationInProgress) SetFocusTo(kStopKeyEditId);
  if (Flags.RunInProgress && ReachedPreset(Run, Accumulators) != Preset::kNone) OnStnClickedStop();
}

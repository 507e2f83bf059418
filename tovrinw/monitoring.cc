// The steps of every tick that watch the beam whatever the station does:
// rates, flux, uniformity, central shift and axial gain, the automatic
// refresh of the calibration factor, a running calibration measurement,
// the beam display with its out-of-tolerance look, and the detector
// protection, which closes S1 when the counting rate stays too high.
#include <algorithm>
#include <cmath>

#include "common/station/station_options.h"
#include "common/text_io.h"
#include "tovrinw/beam_monitoring.h"
#include "tovrinw/calibration_factor.h"
#include "tovrinw/calibration_progress.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/monitor_display.h"
#include "tovrinw/run_accumulation.h"
#include "tovrinw/station_state.h"

void CTovrinWDlg::MonitorBeam() {
  DeriveMonitorValues(Scaler, CurrentStationOptions.DetectorSavingRate, Flags.ProtectionArmed,
                      Monitor);
  std::string note = HiRateText(Monitor);
  RefreshStep refresh = StepCalibrationRefresh(Scaler, Flags.ProtectionArmed, m_bCalibrationLocked,
                                               Monitor, CurrentCalibrationFactor);
  if (refresh.counted && refresh.remaining != 0) note = RefreshCountdownText(refresh.remaining);
  ShowText(kCalibrationNoteTextId, m_strCalibrationNote, note);
  // The refresh runs only while the factor is unlocked; the sums are
  // already zeroed, so a failed write is not repeated every tick.
  if (refresh.refreshed) WriteCalibrationFactorFile(this, CurrentCalibrationFactor, false);
  if (Flags.ProtectionArmed)
    Monitor.DisplayedFlux = std::fabs(CurrentCalibrationFactor) * Monitor.RawFlux;
}

void CTovrinWDlg::AdvanceCalibrationMeasurement() {
  bool accurate = AdvanceCalibration(Scaler, CurrentCalibrationFactor,
                                     CurrentStationOptions.BackgroundFluxLevel, Monitor,
                                     Accumulators, Calibration);
  ShowStatus(CalibrationStatusText(Accumulators, Calibration));
  if (accurate) OnStnClickedStop();
}

void CTovrinWDlg::ShowValue(int id, std::string& member, const DisplayedValue& value) {
  ShowText(id, member, value.text);
  // Out of tolerance, the edit takes the writable look.
  SetReadOnlyLook(id, !value.highlighted);
}

void CTovrinWDlg::ShowBeamCharacteristics() {
  UpdateAxialGainBounds(CurrentStationOptions);
  if (Flags.RunInProgress) ShowRunFluenceAndDose();
  MonitorDisplay display = ComposeMonitorDisplay(Monitor, Calibration, Accumulators, Flags,
                                                 CurrentCalibrationFactor, CurrentStationOptions);
  std::string* channels[5] = {&m_strCountTopLeft, &m_strCountTopRight, &m_strCountBottomLeft,
                              &m_strCountBottomRight, &m_strCountCentre};
  const int channelIds[5] = {kCountTopLeftEditId, kCountTopRightEditId, kCountBottomLeftEditId,
                             kCountBottomRightEditId, kCountCentreEditId};
  for (int c = 0; c < 5; ++c) ShowText(channelIds[c], *channels[c], display.channels[c]);
  ShowValue(kUniformityEditId, m_strUniformity, display.uniformity);
  ShowValue(kFluxEditId, m_strFlux, display.flux);
  ShowValue(kCentralShiftEditId, m_strCentralShift, display.centralShift);
  if (display.axialGain) ShowValue(kAxialGainEditId, m_strAxialGain, *display.axialGain);
  if (Flags.RunInProgress) SetReadOnlyLook(kCountCentreEditId, true);
  ShowValue(kCalibrationDisplayEditId, m_strCalibrationDisplay, display.calibrationFactor);
}

void CTovrinWDlg::ProtectDetectors() {
  if (!Flags.ProtectionArmed) return;
  if (std::max(Monitor.HiRateCounts[0], Monitor.HiRateCounts[1]) < kHiRateLimit) return;
  ShowStatus(StringPrintf("Detector cnt rate exceeding %.2E ions/s --- S1 closed.",
                          std::min(CurrentStationOptions.DetectorSavingRate, kDamagingRate)));
  OnBnClickedCloseS1();
}

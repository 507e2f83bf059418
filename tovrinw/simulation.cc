// The timer's first step while the signal-processing hardware is emulated:
// simulated counts for the tick, published in "CurrentScalerReadouts.dat".
#include "common/station/station_files.h"
#include "platform/backend.h"
#include "tovrinw/beam_line.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/scaler_simulation.h"
#include "tovrinw/station_state.h"
#include "tovrinw/transmission.h"

void CTovrinWDlg::SimulateScalerCounts() {
  ReadDemoTransmissionFactor(this);
  double mean =
      SimulatedMeanCount(Transmission.TransmissionMantissa, Transmission.TransmissionExponent);
  ReadCyclotronInUseOrExit(this, Cyclotron);
  ReadShieldStatusOrExit(this);
  CountConditions conditions{
      .s1Closed = BeamLine.S1Closed == 1,
      .s2Closed = BeamLine.S2Closed != 0,
      .shieldInAtK150 = BeamLine.ShieldStatus == 1 && Cyclotron == 150,
      .calibrationLocked = m_bCalibrationLocked,
      .runInProgress = Flags.RunInProgress != 0,
  };
  DrawScalerCounts(
      mean, [] { return platform::Current().Random(); }, conditions, Scaler, tailSearch_);
  // Nobody reads the file back, so a failed write is not reported.
  WriteScalerReadouts(FormatScalerReadouts(Scaler));
}

// The cyclotron operator's beam-line controls: the two shutters (simulated
// while the positioning hardware is emulated), operator mode, the detector
// shield and "Check Beam".
#include "tovrinw/beam_line.h"

#include <string>

#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/station/station_mode.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/station_state.h"

namespace {

// The two shutters, S1 upstream and S2 downstream: each a flag and a pair
// of buttons.
struct Shutter {
  int& closed;
  int closeId;
  int openId;
};
Shutter S1() { return {BeamLine.S1Closed, kCloseS1ButtonId, kOpenS1ButtonId}; }
Shutter S2() { return {BeamLine.S2Closed, kCloseS2ButtonId, kOpenS2ButtonId}; }

// Real shutters belong to the positioning program: TovrinW moves only the
// simulated ones, in station modes 1 and 3.
bool ShuttersSimulated() { return StationMode == 1 || StationMode == 3; }

// Sets a shutter's flag and swaps its buttons, so that only the move that
// changes something stays enabled.
void MoveShutter(CTovrinWDlg& dialog, Shutter shutter, bool close) {
  if (!ShuttersSimulated()) return;
  shutter.closed = close ? 1 : 0;
  dialog.EnableItem(shutter.closeId, !close);
  dialog.EnableItem(shutter.openId, close);
}

// Opening a shutter while the other one is open lets the beam through:
// outside a run the operator must confirm it.
void OpenShutter(CTovrinWDlg& dialog, Shutter shutter, const Shutter& other, const char* question) {
  if (!ShuttersSimulated()) return;
  if (other.closed == 0 && !Flags.RunInProgress &&
      ShowMessage(&dialog, question, platform::Buttons::OkCancel, platform::Icon::Error) !=
          platform::Answer::Ok)
    return;
  MoveShutter(dialog, shutter, false);
}

}  // namespace

void ReadShieldStatusOrExit(platform::Dialog* owner) {
  int value = BeamLine.ShieldStatus;
  if (!ReadFirstValue(kShieldStatusFile, value))
    FailFatally(owner, OpeningErrorText(kShieldStatusFile));
  BeamLine.ShieldStatus = value < 1 ? 0 : 1;
}

bool SimulatedS1Closed() { return ShuttersSimulated() && BeamLine.S1Closed != 0; }

void CTovrinWDlg::OnBnClickedCloseS1() { MoveShutter(*this, S1(), true); }

void CTovrinWDlg::OnBnClickedCloseS2() { MoveShutter(*this, S2(), true); }

void CTovrinWDlg::OnBnClickedOpenS1() {
  OpenShutter(*this, S1(), S2(),
              "Downstream shutter (S2) is already open - opening the upstream shutter (S1) may "
              "breach beam containment.");
}

void CTovrinWDlg::OnBnClickedOpenS2() {
  OpenShutter(*this, S2(), S1(),
              "Upstream shutter (S1) is already open - opening the downstream shutter (S2) may "
              "breach beam containment.");
}

void CTovrinWDlg::OnBnClickedOperatorEnable() {
  m_bOperatorEnabled = !m_bOperatorEnabled;
  CheckItem(kOperatorEnableCheckId, m_bOperatorEnabled ? 1 : 0);
  RepaintNow(kOperatorEnableCheckId);
  if (m_bOperatorEnabled) {
    DisableUserControls();
    EnableOperatorControls();
    ShowStatus("The beam parameters are being adjusted - please wait. ");
    return;
  }
  // A run or a calibration measurement keeps the user's controls.
  if (Flags.ProtectionArmed) EnableUserControls();
  DisableOperatorControls();
  ShowStatus("");
  ShowMessage(this, "The beam is now available for radiation testing.", platform::Buttons::Ok,
              platform::Icon::Information);
  AppendLogLine(this, "Beam available to the users.");
}

void CTovrinWDlg::SetShield(int v) {
  m_nShield = v;
  BeamLine.ShieldStatus = v;
  if (!ReplaceFileContent(kShieldStatusFile, std::to_string(v) + "\n"))
    FailFatally(this, OpeningErrorText(kShieldStatusFile));
}

void CTovrinWDlg::OnBnClickedShieldOut() { SetShield(0); }

void CTovrinWDlg::OnBnClickedShieldIn() { SetShield(1); }

void CTovrinWDlg::OnBnClickedCheckBeam() {
  ShowWarning(this, "This function is not supported by the presenty available hardware.");
}

/*
 * Implements Rigpicker's dialog. Opening reads the station mode and sets the two boxes from it. OK
 * maps the boxes back to a mode with StationModeFor, writes the mode and starts TovrinW, while
 * Cancel only starts TovrinW. A failure to read or write the mode file ends the program through
 * FailFatally before TovrinW starts.
 */
#include "rigpicker/main_dialog.h"

#include "common/frame/dialog_frame.h"
#include "common/frame/messages.h"
#include "common/frame/program_starter.h"
#include "common/station/station_mode.h"
#include "rigpicker/main_dialog_template.h"

int StationModeFor(bool signalProcessingPresent, bool positioningPresent) {
  if (signalProcessingPresent) return positioningPresent ? 0 : 1;
  return positioningPresent ? 2 : 3;
}

CRigpickerDlg::CRigpickerDlg() : platform::Dialog(RigpickerDialogTemplate()) {}

bool CRigpickerDlg::OnInitDialog() {
  // The members, both still false, are pushed to the boxes first, and the CheckItem calls below
  // then set the real states.
  UpdateData(false);
  SetUpDialogFrame(*this, kRigpickerAbout);
  MessageCaption = "Hardware Options";
  // A file without a number counts as mode 0: all hardware present.
  int mode = 0;
  // The tests show a missing file ends the program with exit code 1 at this point, before the
  // boxes are set.
  if (!ReadStationMode(mode)) FailFatally(this, OpeningErrorText(kStationModeFile));
  // Any other value shows both boxes unchecked.
  CheckItem(kSignalProcessingPresentId, mode == 0 || mode == 1 ? 1 : 0);
  CheckItem(kPositioningPresentId, mode == 0 || mode == 2 ? 1 : 0);
  return true;
}

void CRigpickerDlg::DoDataExchange(platform::DataExchange& dx) {
  dx.Check(kSignalProcessingPresentId, m_bSignalProcessingPresent);
  dx.Check(kPositioningPresentId, m_bPositioningPresent);
}

void CRigpickerDlg::OnBnClickedOk() {
  // Pulls the box states into the members before they are mapped; without it both members would
  // stay false and OK would always store 3.
  UpdateData(true);
  int mode = StationModeFor(m_bSignalProcessingPresent, m_bPositioningPresent);
  if (!WriteStationMode(mode)) FailFatally(this, OpeningErrorText(kStationModeFile));
  // TovrinW is started before the dialog ends; if it cannot start, the tests show a box is shown
  // and the dialog still ends.
  StartSuccessor(this, "TovrinW.exe");
  EndDialog(platform::kIdOk);
}

void CRigpickerDlg::OnBnClickedCancel() {
  StartSuccessor(this, "TovrinW.exe");
  EndDialog(platform::kIdCancel);
}

void CRigpickerDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kRigpickerAbout);
}

// The buttons that hand the station to its other programs, the help page,
// the Clear button of the status line, and the exit path: the only regular
// end of TovrinW, which every hand-over runs after starting its successor.
#include <cmath>
#include <cstdio>

#include "common/calc/calculation_trace.h"
#include "common/frame/help_page.h"
#include "common/frame/messages.h"
#include "common/frame/program_starter.h"
#include "common/station/station_files.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"
#include "tovrinw/calibration_factor.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/marker_guard.h"
#include "tovrinw/scaler_simulation.h"
#include "tovrinw/station_state.h"

void CTovrinWDlg::StartBeside(const char* logText, const char* commandLine) {
  AppendLogLine(this, logText);
  StartSuccessor(this, commandLine);
}

void CTovrinWDlg::HandOver(const char* logText, const char* commandLine) {
  StartBeside(logText, commandLine);
  OnBnClickedExitProgram();
}

void CTovrinWDlg::OnBnClickedRigshift() { HandOver("Clicked Rigshift.", "Rigshift.exe"); }

void CTovrinWDlg::OnBnClickedStagehand() { HandOver("Clicked Stagehand.", "Stagehand.exe"); }

// The layer buttons log the program they start, not their caption.
void CTovrinWDlg::OnBnClickedPlyshaper() { HandOver("Clicked Plyshaper.", "Plyshaper.exe"); }

void CTovrinWDlg::OnBnClickedPlywright() { HandOver("Clicked Plywright.", "Plywright.exe"); }

void CTovrinWDlg::OnBnClickedPlypicker() { HandOver("Clicked Plypicker.", "Plypicker.exe"); }

void CTovrinWDlg::OnBnClickedPrefsmith() { HandOver("Clicked Prefsmith.", "Prefsmith.exe"); }

void CTovrinWDlg::OnBnClickedRigpicker() { HandOver("Clicked Set Hardware.", "Rigpicker.exe"); }

void CTovrinWDlg::OnBnClickedSetBias() { StartBeside("Clicked Set Bias.", "Glowkeeper.exe"); }

void CTovrinWDlg::OnBnClickedShotplanner() {
  StartBeside("Clicked Shotplanner.", "Shotplanner.exe");
}

void CTovrinWDlg::OnBnClickedIonpicker() {
  double tolerance = ReadOperationOptions(this).DegraderOffsetLevel;
  ReadCyclotronInUseOrExit(this, Cyclotron);
  // A new beam needs the degraders out of its way: the positioner first.
  if (std::fabs(Positioner.Positions[kAxisS]) > tolerance) {
    ShowWarning(this, "Please remove the degraders before selecting another beam.");
    StartSuccessor(this, "Stagehand.exe");
    OnBnClickedExitProgram();
    return;
  }
  HandOver("Clicked Ionpicker.", Cyclotron == 150 ? "IonpickerK150.exe" : "IonpickerK500.exe");
}

void CTovrinWDlg::OnBnClickedClearStatus() {
  m_strStatus.clear();
  SetItemText(kStatusEditId, m_strStatus);
  RepaintNow(kStatusEditId);
  AppendLogLine(this, "Status bar cleared.");
}

void CTovrinWDlg::OnBnClickedHelp() { OpenHelpPage(this, "TovrinW.htm"); }

void CTovrinWDlg::OnBnClickedExitProgram() {
  // The file carries the lock as the factor's sign; a failed write is
  // shown and the exit goes on.
  WriteCalibrationFactorFile(this, CurrentCalibrationFactor, m_bCalibrationLocked);
  // Files that are already gone are no error.
  std::remove(kInstanceMarker);
  std::remove(kCalculationTraceFile);
  WriteScalerReadouts(ClosedScalerReadouts());
  platform::Dialog::OnOK();
}

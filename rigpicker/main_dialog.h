// CRigpickerDlg, Rigpicker's one dialog (template 102): it shows the
// station mode of "DemoStatus.dat" as two hardware-present check boxes, and
// OK stores the mode they give. OK and Cancel both hand back to TovrinW.
#ifndef TOVRIN_RIGPICKER_MAIN_DIALOG_H_
#define TOVRIN_RIGPICKER_MAIN_DIALOG_H_

#include "platform/dialog.h"

class CRigpickerDlg : public platform::Dialog {
 public:
  CRigpickerDlg();

  // OK: writes the mode and starts TovrinW.
  void OnBnClickedOk();
  // Cancel, Esc and the close box: starts TovrinW; the mode stays as it was.
  void OnBnClickedCancel();

  // The check boxes' states, exchanged by DoDataExchange.
  bool m_bSignalProcessingPresent = false;  // 1000
  bool m_bPositioningPresent = false;       // 1001

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnOK() override { OnBnClickedOk(); }
  void OnCancel() override { OnBnClickedCancel(); }
  void OnSysCommand(int command) override;
};

// The station mode the two boxes stand for: 0 both present, 1 only the
// signal processing, 2 only the positioning, 3 neither.
int StationModeFor(bool signalProcessingPresent, bool positioningPresent);

#endif  // TOVRIN_RIGPICKER_MAIN_DIALOG_H_

// CPlypickerDlg, Plypicker's one dialog (template 102): it lists the
// user's layer files, shows the summary of the one selected, and on OK
// makes it the current layer set, carries the current beam to the device
// through the new layers and hands control back to TovrinW (or to the
// positioning program when the beam now stops in a layer).
#ifndef TOVRIN_PLYPICKER_MAIN_DIALOG_H_
#define TOVRIN_PLYPICKER_MAIN_DIALOG_H_

#include <string>

#include "platform/dialog.h"

class CPlypickerDlg : public platform::Dialog {
 public:
  CPlypickerDlg();

  // The list entry last selected: a bare file name with ".lay"; empty
  // until the first selection.
  std::string SelectedLayerFileName;
  // The cyclotron in use (150 or 500) as last read.
  int m_nCyclotron = 150;

  void OnLbnSelchangeLayerList();
  void OnBnClickedBrowse();
  // ActivateLayerSet: the OK button 1011.
  void OnBnClickedOk();

 protected:
  bool OnInitDialog() override;
  // The Cancel path (Cancel, Esc, the close box, and the layer-file
  // failures of OK and Browse): TovrinW is started and the program ends
  // with exit code 1.
  void OnCancel() override;
  void OnSysCommand(int command) override;

 private:
  // False after "No file selected - request ignored.".
  bool FileSelected();
  // Reads the station mode (fatal when it cannot) and returns the
  // selected file's path below the user folder.
  std::string SelectedLayerFilePath();
  void FillLayerList();
};

#endif  // TOVRIN_PLYPICKER_MAIN_DIALOG_H_

/*
 * Shows Rigpicker's dialog modally and returns false once it closes.
 */
#include "rigpicker/app.h"

#include "rigpicker/main_dialog.h"

bool CRigpickerApp::InitInstance() {
  CRigpickerDlg dialog;
  dialog.DoModal();
  return false;
}

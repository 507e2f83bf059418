/*
 * Starts Ionpicker by running the beam selection dialog modally.
 */
#include "ionpicker/app.h"

#include "ionpicker/main_dialog.h"

bool CIonpickerApp::InitInstance() {
  CIonpickerDlg dialog;
  dialog.DoModal();
  return false;
}

/*
 * Shows the dialog modally once; returning false ends the program.
 */
#include "plywright/app.h"

#include "plywright/main_dialog.h"

bool CPlywrightApp::InitInstance() {
  CPlywrightDlg dialog;
  dialog.DoModal();
  return false;
}

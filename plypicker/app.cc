/*
 * Shows Plypicker's dialog until it closes, then returns false to end the program.
 */
#include "plypicker/app.h"

#include "plypicker/main_dialog.h"

bool CPlypickerApp::InitInstance() {
  CPlypickerDlg dialog;
  dialog.DoModal();
  return false;
}

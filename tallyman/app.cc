/*
 * Shows Tallyman's dialog modally and returns false once it closes.
 */
#include "tallyman/app.h"

#include "tallyman/main_dialog.h"

bool CTallymanApp::InitInstance() {
  CTallymanDlg dialog;
  dialog.DoModal();
  return false;
}

/*
 * Runs the main dialog modally, then returns false so the application ends.
 */
#include "ionforge/app.h"

#include "ionforge/main_dialog.h"

bool CIonforgeApp::InitInstance() {
  CIonforgeDlg dialog;
  dialog.DoModal();
  return false;
}

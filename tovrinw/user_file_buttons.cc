// The two buttons of the main dialog that rest on the text-file viewer or
// on an outside batch file: "Summary" and "Upload User Files". Neither
// writes a log line.
#include "common/frame/file_viewer.h"
#include "common/frame/messages.h"
#include "common/station/derived_layer_files.h"
#include "common/station/station_mode.h"
#include "platform/backend.h"
#include "tovrinw/main_dialog.h"

void CTovrinWDlg::OnBnClickedSummary() { ViewFileCopyOf(this, kLayerSummary); }

void CTovrinWDlg::OnBnClickedUploadUserFiles() {
  ReadStationModeOrExit(this);
  if (!SignalHardwarePresent(StationMode)) {
    ShowWarning(this,
                "The requested operation is unavailable when signal-processing hardware "
                "is not present.");
    return;
  }
  platform::Answer answer =
      ShowMessage(this,
                  "Move all layer and position files from E:\\uploads to TovrinW "
                  "system folders?",
                  platform::Buttons::YesNo, platform::Icon::Exclamation, /*defaultButton=*/1);
  if (answer != platform::Answer::Yes) return;
  // Running the batch file is the job, so it goes to the shell; its name is
  // fixed and it runs in the working folder.
  platform::Current().RunAndWait({"/bin/sh", "Upload.bat"});
}

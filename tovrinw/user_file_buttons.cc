#include "tovrinw/user_file_buttons.h"

#include "common/frame/file_viewer.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/station_mode.h"
#include "platform/backend.h"

void ShowLayerSummary(platform::Dialog* owner) {
  WorkString = "LayerSummary.dat";
  ViewFileCopy(owner);
}

void UploadUserFiles(platform::Dialog* owner) {
  if (!ReadStationMode(StationMode)) FailFatally(owner, OpeningErrorText(kStationModeFile));
  if (!SignalHardwarePresent(StationMode)) {
    ShowMessage(owner,
                "The requested operation is unavailable when signal-processing hardware "
                "is not present.",
                platform::Buttons::Ok, platform::Icon::Exclamation);
    return;
  }
  platform::Answer answer =
      ShowMessage(owner,
                  "Move all layer and position files from E:\\uploads to TovrinW "
                  "system folders?",
                  platform::Buttons::YesNo, platform::Icon::Exclamation, /*defaultButton=*/1);
  if (answer != platform::Answer::Yes) return;
  // Running the batch file is the job, so it goes to the shell; its name is
  // fixed and it runs in the working folder.
  platform::Current().RunAndWait({"/bin/sh", "Upload.bat"});
}

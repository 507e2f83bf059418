// Bodies of two small buttons of TovrinW's main dialog that rest on the
// text-file viewer or on an outside batch file: "Summary" and "Upload User
// Files". The dialog's handlers call them with itself as owner.
#ifndef TOVRIN_TOVRINW_USER_FILE_BUTTONS_H_
#define TOVRIN_TOVRINW_USER_FILE_BUTTONS_H_

namespace platform {
class Dialog;
}

// "Summary": shows a copy of the current layer summary, "LayerSummary.dat"
// in the working folder. Nothing is logged.
void ShowLayerSummary(platform::Dialog* owner);

// "Upload User Files": re-reads the station mode into StationMode (a
// missing "DemoStatus.dat" ends the program with exit code 1 after its
// message); refuses in the modes without signal-processing hardware;
// otherwise asks, and on Yes runs "Upload.bat" of the working folder and
// waits for it. Nothing is logged and its exit code is not looked at.
void UploadUserFiles(platform::Dialog* owner);

#endif  // TOVRIN_TOVRINW_USER_FILE_BUTTONS_H_

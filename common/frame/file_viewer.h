// Showing a station file to the operator without handing over the file
// itself: it is copied line by line to "Copy of " + its name + ".txt" in the
// working folder, and the copy is opened in the suite's viewer, Pageturner (or
// printed) without waiting, so the source may be rewritten at once.
#ifndef TOVRIN_COMMON_FRAME_FILE_VIEWER_H_
#define TOVRIN_COMMON_FRAME_FILE_VIEWER_H_

#include <string>

namespace platform {
class Dialog;
}

// The copy's name for a source name, as the viewer makes it: the folder
// part up to the last '/' dropped, a three-character extension put in
// brackets ("x.dat" gives "x(dat)"), then "Copy of " in front and ".txt"
// behind.
std::string FileCopyName(const std::string& source);

// Copies the file named in WorkString and opens the copy in the text
// viewer. Failures are shown (owned by owner, which may be null) and the
// program goes on; a copy that did not reach the disk whole is reported as
// one that cannot be created and is not shown. On return WorkString holds "notepad " + the copy's
// name and CommandBuffer its cut form.
void ViewFileCopy(platform::Dialog* owner);

// WorkString := name, then ViewFileCopy.
void ViewFileCopyOf(platform::Dialog* owner, const std::string& name);

// The same, but the copy is printed; a last line without a line end is
// left out of it.
void PrintFileCopy(platform::Dialog* owner);

#endif  // TOVRIN_COMMON_FRAME_FILE_VIEWER_H_

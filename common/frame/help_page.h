// The help buttons of TovrinW, Plywright, Plypicker and Ionforge: each
// opens its program's page (an ".htm" file in the working folder) with the
// shell's "open" and never waits for the browser.
#ifndef TOVRIN_COMMON_FRAME_HELP_PAGE_H_
#define TOVRIN_COMMON_FRAME_HELP_PAGE_H_

#include <string>

namespace platform {
class Dialog;
}

// The information text shown when a page cannot be opened; name is the
// page as the text names it.
std::string HelpPageMissingText(const std::string& name);

// Opens page; when that fails, shows HelpPageMissingText(nameInText) with
// the program's caption and the information icon. The program goes on
// either way.
void OpenHelpPage(platform::Dialog* owner, const std::string& page, const std::string& nameInText);

// The same, the text naming the page itself.
inline void OpenHelpPage(platform::Dialog* owner, const std::string& page) {
  OpenHelpPage(owner, page, page);
}

#endif  // TOVRIN_COMMON_FRAME_HELP_PAGE_H_

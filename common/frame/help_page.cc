/*
 * Opens a program's help page through the backend's document opener. When that fails, an
 * information box explains where the page can be found.
 */
#include "common/frame/help_page.h"

#include "common/frame/messages.h"
#include "platform/backend.h"

std::string HelpPageMissingText(const std::string& name) {
  // Every program's text points to TovrinW's page, which links them all.
  return "The help file " + name +
         " is located in the TovrinW folder.\n"
         " It can be opened by double-clicking on it in Windows Explorer\n"
         " or by entering its path into the Internet Browser URL window.\n"
         "\n"
         " To get help on multiple topics it is recommended to open TovrinW.htm\n"
         " instead and follow the links.";
}

void OpenHelpPage(platform::Dialog* owner, const std::string& page, const std::string& nameInText) {
  // Only a failed open reaches the box, which takes its caption from MessageCaption through
  // ShowMessage.
  if (platform::Current().OpenDocument(page)) return;
  ShowMessage(owner, HelpPageMissingText(nameInText), platform::Buttons::Ok,
              platform::Icon::Information);
}

// Plywright: edits the current layer set page by page and saves it as a
// new layer file.
#include "common/frame/messages.h"
#include "platform/application.h"
#include "plywright/app.h"

CPlywrightApp theApp;

int main(int argc, char** argv) {
  MessageCaption = "Plywright";
  return platform::RunApplication(argc, argv, [] {
    theApp.InitInstance();
    return 0;
  });
}

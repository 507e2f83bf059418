// Ionpicker: selects the current beam from the K150 cyclotron's beam list.
#include "common/frame/messages.h"
#include "ionpicker/app.h"
#include "platform/application.h"

CIonpickerApp theApp;

int main(int argc, char** argv) {
  MessageCaption = "Ionpicker";
  return platform::RunApplication(argc, argv, [] {
    theApp.InitInstance();
    return 0;
  });
}

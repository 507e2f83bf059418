// Ionforge: defines a user-defined beam from an element search and makes
// it the current beam.
#include "common/frame/messages.h"
#include "ionforge/app.h"
#include "platform/application.h"

CIonforgeApp theApp;

int main(int argc, char** argv) {
  MessageCaption = "Ionforge";
  return platform::RunApplication(argc, argv, [] {
    theApp.InitInstance();
    return 0;
  });
}

// Plypicker: makes one of the user's layer files the current layer set.
#include "common/frame/messages.h"
#include "platform/application.h"
#include "plypicker/app.h"

CPlypickerApp theApp;

int main(int argc, char** argv) {
  MessageCaption = "Plypicker";
  return platform::RunApplication(argc, argv, [] {
    theApp.InitInstance();
    return 0;
  });
}

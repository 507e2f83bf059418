// Tallyman: turns a log's run files into its run summary table.
#include "common/frame/messages.h"
#include "platform/application.h"
#include "tallyman/app.h"

CTallymanApp theApp;

int main(int argc, char** argv) {
  MessageCaption = "Tallyman";
  return platform::RunApplication(argc, argv, [] {
    theApp.InitInstance();
    return 0;
  });
}

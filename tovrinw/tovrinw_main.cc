// TovrinW: the station's main control program.
#include <string>
#include <vector>

#include "common/frame/messages.h"
#include "platform/application.h"
#include "tovrinw/app.h"

CTovrinWApp theApp;

int main(int argc, char** argv) {
  MessageCaption = "Tovrin";
  // Skips argv[0], so InitInstance gets only the arguments after the program's path; with argc 1
  // the list is empty.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return platform::RunApplication(argc, argv, [&] {
    theApp.InitInstance(arguments);
    return 0;
  });
}

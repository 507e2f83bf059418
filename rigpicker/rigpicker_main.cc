// Rigpicker: records which of the station's two hardware sets is present
// and which is emulated, then hands back to TovrinW.
#include "platform/application.h"
#include "rigpicker/app.h"

CRigpickerApp theApp;

int main(int argc, char** argv) {
  return platform::RunApplication(argc, argv, [] {
    theApp.InitInstance();
    return 0;
  });
}

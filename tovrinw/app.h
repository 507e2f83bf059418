// CTovrinWApp, TovrinW's application: it runs the main dialog and ends
// with it.
//
// On the station's desktop TovrinW also registers an automation class
// factory and, started with the switch "/Embedding" or "/Automation", runs
// as an automation server whose object has no methods or properties.
// Nothing in the station relies on that, and Linux has no such service:
// the switches are accepted and the main window opens as for any start.
#ifndef TOVRIN_TOVRINW_APP_H_
#define TOVRIN_TOVRINW_APP_H_

#include <string>
#include <vector>

class CTovrinWApp {
 public:
  // Runs the main dialog until it ends; false always, so the program ends
  // with it. arguments: the command line without the program's name.
  bool InitInstance(const std::vector<std::string>& arguments);

  // Whether a command-line word is the switch "Embedding" or "Automation"
  // after '/' or '-' (letters in any case).
  static bool IsAutomationSwitch(const std::string& argument);

  bool StartedAsAutomationServer() const { return automationServer_; }

 private:
  bool automationServer_ = false;
};

#endif  // TOVRIN_TOVRINW_APP_H_

/*
 * Decides from the command line whether TovrinW was started as an automation server, then runs the
 * main dialog modally; InitInstance returns only after the dialog closes.
 */
#include "tovrinw/app.h"

#include <algorithm>
#include <cctype>

#include "tovrinw/main_dialog.h"

bool CTovrinWApp::IsAutomationSwitch(const std::string& argument) {
  // The sign plus one letter is the shortest accepted word, so "/" and "" are refused before
  // substr is reached.
  if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) return false;
  std::string word = argument.substr(1);
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return word == "embedding" || word == "automation";
}

bool CTovrinWApp::InitInstance(const std::vector<std::string>& arguments) {
  automationServer_ = std::any_of(arguments.begin(), arguments.end(), IsAutomationSwitch);
  CTovrinWDlg dialog;
  dialog.DoModal();
  return false;
}

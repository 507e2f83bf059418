// A script of user actions that drives a real program without a window, for
// end-to-end tests. One action a line; blank lines and lines starting with
// '#' are skipped:
//
//   click <id>            click a button, check box, radio button or picture
//   command <id>          send a command that no control carries
//   text <id> <text>      replace an edit's text with the rest of the line
//   char <id> <code>      type one character (decimal code)
//   select <id> <index>   select a list item
//   spin <id> <step>      an up-down control's arrow: 1 up, -1 down
//   enter | escape | close
//   syscommand <command>
//   tick [count]          let the timers tick count times: each tick is the
//                         next moment a timer is due (headless_backend.h)
//   controls              print every control's id and text on stdout
//   box <answer> [text]   the next message box: answer it (Ok, Cancel, Yes,
//                         No, Abort, Retry, Ignore); with text, it must show
//                         exactly that text ("\n" stands for a line break)
//
// "box" lines are expectations: write them before the action that raises
// the box. Box lines before the first action answer the boxes raised while
// the dialog opens. An answer must be one of the box's buttons, and a run
// that ends with a box line unused fails (application.h has the exit codes).
#ifndef TOVRIN_PLATFORM_HEADLESS_SCRIPT_H_
#define TOVRIN_PLATFORM_HEADLESS_SCRIPT_H_

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Dialog;
class HeadlessBackend;

struct ScriptStep {
  std::string action;
  std::vector<std::string> words;  // the action's arguments
  std::string rest;                // everything after the first argument
  int line = 0;
};

// One line for each control that has an id: the id, a tab and its text
// (a line break in it written as "\n"); a list's items follow its text,
// each after a tab. Lets a test, or anyone, read a whole window without a
// display.
void PrintControls(const Dialog& dialog, std::ostream& out);

// Parses a script; false with a message for a line it cannot read.
bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error);

// Plays a script on a dialog: opens it and performs the steps, stopping
// once it has ended.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  void Run(HeadlessBackend& backend, Dialog& dialog);

  // The box lines among the steps not performed. It holds however the run
  // ended, also when a step ended the program by an exception (a fatal
  // exit), so that a spare line is reported whatever the run's end.
  std::vector<ScriptStep> UnusedBoxLines() const;

 private:
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;  // the first step not performed
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_HEADLESS_SCRIPT_H_

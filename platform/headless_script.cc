/*
 * Turns a text script into ScriptStep records and plays them against a Dialog and a
 * HeadlessBackend. ParseScript checks each line against the table of actions and their least
 * argument counts and stops at the first line it cannot read. PerformStep maps one parsed step
 * onto one Dialog user call, a backend tick, a control dump or a box expectation.
 * ScriptPlayer::Run plays the leading box lines, opens the dialog, then plays the rest until the
 * dialog ends. UnusedBoxLines reads the next_ index that Run leaves behind, so it is meaningful
 * only after Run.
 */
#include "platform/headless_script.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/dialog.h"
#include "platform/headless_backend.h"

namespace platform {

namespace {

// Number of arguments each action needs at least.
const std::map<std::string, size_t>& Actions() {
  // Only these keys are accepted, and words beyond the least count are allowed, so "click 5 6"
  // parses.
  static const std::map<std::string, size_t> actions = {
      {"click", 1}, {"command", 1}, {"text", 1},    {"char", 2},  {"select", 2},
      {"spin", 2},  {"enter", 0},   {"escape", 0},  {"close", 0}, {"syscommand", 1},
      {"tick", 0},  {"box", 1},     {"controls", 0}};
  return actions;
}

bool IsNumber(const std::string& word) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    // stoi throws when the word has no leading digits or is out of int range; used counts the
    // characters it consumed, so "5x" stops at 1 of 2 and is refused, while "-1" passes.
    std::stoi(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size();
}

// "\n" in a script stands for a line break.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the pair backslash-n is replaced; any other backslash, a trailing one included, is
    // copied as is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The line after its first n words and the blank that follows them.
std::string RestAfterWords(const std::string& line, int n) {
  // Traced on "text 7 two words" with n 2: the first pass ends at the blank at 4, the second at
  // the blank at 6, and the result is "two words". Blanks after the first one are kept, and a line
  // of n words or fewer gives "".
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = line.find_first_not_of(' ', pos);
    pos = line.find(' ', pos);
    if (pos == std::string::npos) return "";
  }
  return line.substr(pos + 1);
}

void PerformStep(const ScriptStep& step, HeadlessBackend& backend, Dialog& dialog) {
  const std::string& a = step.action;
  // The stoi calls rely on ParseScript having checked the words. A box's first word is an answer
  // name, not a number, and a wordless tick defaults to 1 below.
  int first = step.words.empty() || a == "box" ? 0 : std::stoi(step.words[0]);
  if (a == "click")
    dialog.UserClick(first);
  else if (a == "command")
    dialog.UserCommand(first);
  else if (a == "text")
    dialog.UserSetText(first, step.rest);
  else if (a == "char")
    dialog.UserChar(first, static_cast<char>(std::stoi(step.words[1])));
  else if (a == "select")
    dialog.UserSelect(first, std::stoi(step.words[1]));
  else if (a == "spin")
    dialog.UserSpin(first, std::stoi(step.words[1]));
  else if (a == "enter")
    dialog.UserEnter();
  else if (a == "escape")
    dialog.UserEscape();
  else if (a == "close")
    dialog.UserClose();
  else if (a == "syscommand")
    dialog.UserSysCommand(first);
  else if (a == "tick")
    backend.Tick(step.words.empty() ? 1 : first);
  else if (a == "controls")
    PrintControls(dialog, std::cout);
  else if (a == "box") {
    ExpectedBox box;
    ParseAnswer(step.words[0], &box.answer);
    // rest skips the action and the answer word, so "box Yes Sure?\nReally" expects "Sure?" and
    // "Really" on two lines.
    if (step.words.size() > 1) box.text = step.rest;
    backend.ExpectBox(box);
  }
}

bool IsBoxLine(const ScriptStep& step) { return step.action == "box"; }

// A text on one line.
std::string Escaped(const std::string& text) {
  std::string out;
  // Only line breaks are rewritten, as the two characters backslash and n; every other character
  // passes through.
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

}  // namespace

void PrintControls(const Dialog& dialog, std::ostream& out) {
  for (const ControlSpec& control : dialog.Controls()) {
    // Controls without an id, such as a label, are left out.
    if (control.id == kNoId) continue;
    const ControlState& state = dialog.State(control.id);
    out << control.id << '\t' << Escaped(state.text);
    for (const std::string& item : state.items) out << '\t' << Escaped(item);
    out << '\n';
  }
  out.flush();
}

bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Dropping a trailing carriage return lets scripts with CRLF line ends parse.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    ScriptStep step;
    step.line = number;
    // Blank lines and lines whose first word starts with '#' are skipped, but number still
    // advances, so ScriptStep::line and error messages count physical lines. A '#' later in a line
    // is an ordinary word.
    if (!(words >> step.action) || step.action[0] == '#') continue;
    for (std::string word; words >> word;) step.words.push_back(word);
    step.rest = Unescape(RestAfterWords(line, 2));
    auto action = Actions().find(step.action);
    Answer answer;
    bool ok = action != Actions().end() && step.words.size() >= action->second;
    // A box checks only its answer, and text checks only its id since the rest is free text. Every
    // other action needs all its words to be numbers, so "click five" fails.
    if (ok && step.action == "box")
      ok = ParseAnswer(step.words[0], &answer);
    else if (ok && step.action == "text")
      ok = IsNumber(step.words[0]);
    else if (ok)
      ok = std::all_of(step.words.begin(), step.words.end(), IsNumber);
    if (!ok) {
      *error = "script line " + std::to_string(number) + " not understood: " + line;
      return false;
    }
    // Steps are appended as they parse, so a failure leaves the earlier lines' steps in the
    // vector.
    steps->push_back(step);
  }
  return true;
}

void ScriptPlayer::Run(HeadlessBackend& backend, Dialog& dialog) {
  // Opening the dialog is the run's first action: the box lines written
  // before any other action answer the boxes its set-up raises.
  size_t firstAction = std::find_if_not(steps_.begin(), steps_.end(), IsBoxLine) - steps_.begin();
  for (; next_ < firstAction; ++next_) PerformStep(steps_[next_], backend, dialog);
  // Open comes after the leading box lines, so their expectations are in place for any box the
  // dialog's set-up raises.
  dialog.Open();
  // Counted before each step runs: a step that ends the program is done.
  while (next_ < steps_.size() && !dialog.Ended()) PerformStep(steps_[next_++], backend, dialog);
}

std::vector<ScriptStep> ScriptPlayer::UnusedBoxLines() const {
  std::vector<ScriptStep> unused;
  // next_ counts a step that threw as performed, so only box lines after it are reported. Before
  // Run, next_ is 0 and every box line is returned.
  std::copy_if(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(),
               std::back_inserter(unused), IsBoxLine);
  return unused;
}

}  // namespace platform

// A backend without windows. Tests (and scripted runs) drive dialogs through
// their User* calls, script every message box they expect, advance timers by
// hand, and see every program start instead of a new process.
#ifndef TOVRIN_PLATFORM_HEADLESS_BACKEND_H_
#define TOVRIN_PLATFORM_HEADLESS_BACKEND_H_

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace platform {

// A message box that nobody expected, or one unlike the expected one.
class UnexpectedMessageBox : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A modal dialog that nobody expected.
class UnexpectedDialog : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The next message box a test expects: what must match, what to answer,
// how many timer ticks arrive while it is open and what the test looks at
// while it is open (after those ticks).
struct ExpectedBox {
  std::optional<std::string> text;
  std::optional<std::string> caption;
  std::optional<Buttons> buttons;
  std::optional<Icon> icon;
  std::optional<int> defaultButton;
  Answer answer = Answer::Ok;
  int ticksWhileOpen = 0;
  std::function<void()> whileOpen;
};

// A local date and time as the clocks report it; tests build fixed times
// with it.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second);

// What a program asked to be started, run or shown.
struct ProcessCall {
  enum class Kind { Start, RunAndWait, OpenDocument, ViewText, PrintText };
  Kind kind;
  std::vector<std::string> argv;
  bool succeeded;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  // A backend that ends with an expected box or dialog still unshown (and
  // no exception on its way out) names them on stderr and aborts the
  // process: a test cannot pass on a box or dialog that never opened.
  ~HeadlessBackend() override;

  // Message boxes.
  void ExpectBox(ExpectedBox box) { expectedBoxes_.push_back(std::move(box)); }
  size_t PendingBoxes() const { return expectedBoxes_.size(); }
  // One line for each expected box not shown yet; the expectations are
  // dropped, so the caller reports them instead of the destructor.
  std::vector<std::string> TakeUnshownBoxes();
  const std::vector<MessageBoxRequest>& ShownBoxes() const { return shownBoxes_; }
  const std::vector<std::string>& Failures() const { return failures_; }

  // Nested modal dialogs (such as an About box): the next one that opens is
  // handed to the queued function, which must end it.
  void ExpectModal(std::function<void(Dialog&)> driver) {
    expectedModals_.push_back(std::move(driver));
  }

  // Timers. Each timer is due at the moment it was set plus whole periods.
  // A tick moves both clocks on to the next moment any timer it may fire
  // is due and fires exactly the timers due then, each once; with no timer
  // running it moves them on by one second and fires nothing. So a tick is
  // a moment, not a period: with timers of 100 and 250 ms, ticks come at
  // 100, 200, 250, 300, 400 and 500 ms (both fire), and "tick 6" in a
  // script, or ticksWhileOpen = 6, reaches 500 ms. With one timer, as in
  // TovrinW, each tick fires it and moves the clocks by its period.
  void Tick(int count = 1);  // every running timer of every dialog
  bool TimerRunning(const Dialog& dialog, int id) const;
  void RefuseTimers(bool refuse) { refuseTimers_ = refuse; }

  // Fakes for the clocks, names and random numbers; the ticks above move
  // the clocks.
  void SetNow(std::time_t now);
  void SetRandomSequence(std::vector<int> values);
  void SetNames(std::string user, std::string computer);

  // Processes are always recorded. Pretend: a start succeeds unless its
  // program (first word, ".exe" dropped, any case) is marked missing; a
  // document, a text to view or print, and the file a program is run on
  // (its first argument, as a batch file for the shell) must exist as a
  // real start needs them. Resolve: as Pretend, and the program must also
  // be found where a real start would look. Real: really started, and fail
  // as the machine decides.
  enum class ProcessMode { Pretend, Resolve, Real };
  void SetProcessMode(ProcessMode mode) { processMode_ = mode; }
  void MarkMissing(const std::string& program);
  void MarkViewerMissing(bool missing) { viewerMissing_ = missing; }
  void MarkDocumentsMissing(bool missing) { documentsMissing_ = missing; }
  const std::vector<ProcessCall>& ProcessCalls() const { return processCalls_; }
  // Command lines of the programs started, words joined by one blank.
  std::vector<std::string> StartedPrograms() const;

  // Backend.
  int RunModal(Dialog& dialog) override;
  Answer ShowMessageBox(Dialog* owner, const MessageBoxRequest& request) override;
  bool SetTimer(Dialog& dialog, int id, int periodMs) override;
  void KillTimer(Dialog& dialog, int id) override;
  std::time_t Now() override { return now_ + static_cast<std::time_t>(clockMs_ / 1000); }
  long long TickCount() override { return ticks_; }
  void Sleep(int ms) override { ticks_ += ms; }
  void SeedRandom(unsigned seed) override;
  int Random() override;
  std::string UserName() override { return userName_; }
  std::string ComputerName() override { return computerName_; }
  bool StartProgram(const std::vector<std::string>& argv) override;
  int RunAndWait(const std::vector<std::string>& argv) override;
  bool OpenDocument(const std::string& path) override;
  bool ViewTextFile(const std::string& path) override;
  bool PrintTextFile(const std::string& path) override;

 private:
  [[noreturn]] void Fail(const std::string& what);
  // One tick of only's timers (nullptr: every dialog's). The ticks under a
  // box fire only its owner's timers; the others skip the moments they
  // missed then, and keep to their own periods.
  void TickOnce(const Dialog* only);
  void MoveClocks(long long ms);
  bool Missing(const std::string& program) const;
  int PretendRun(const std::vector<std::string>& argv) const;
  // A file handed to the desktop's opener, viewer or printer.
  bool HandOverFile(ProcessCall::Kind kind, const std::string& path, bool blocked,
                    const std::function<bool()>& realStart);
  bool Record(ProcessCall::Kind kind, std::vector<std::string> argv, bool succeeded);

  std::deque<ExpectedBox> expectedBoxes_;
  std::vector<MessageBoxRequest> shownBoxes_;
  std::deque<std::function<void(Dialog&)>> expectedModals_;
  std::vector<std::string> failures_;
  struct Timer {
    int periodMs;
    long long dueMs;  // on timerMs_
  };
  std::map<std::pair<Dialog*, int>, Timer> timers_;
  bool refuseTimers_ = false;
  long long timerMs_ = 0;  // time the ticks have moved on; only they move it
  std::time_t now_;
  long long clockMs_ = 0;  // time passed since now_
  long long ticks_ = 0;
  std::vector<int> randomSequence_;
  size_t randomNext_ = 0;
  std::string userName_ = "operator";
  std::string computerName_ = "station";
  std::set<std::string> missing_;
  bool viewerMissing_ = false;
  bool documentsMissing_ = false;
  ProcessMode processMode_ = ProcessMode::Pretend;
  std::vector<ProcessCall> processCalls_;
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_HEADLESS_BACKEND_H_

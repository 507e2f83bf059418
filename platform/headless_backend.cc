/*
 * Implements the windowless backend. Message boxes and nested modal dialogs are matched against
 * queues of expectations filled beforehand. Timers sit in a map keyed by dialog and id and fire
 * only when a tick is asked for. Process requests are recorded, and outside Real mode they are
 * judged only by whether the program or file can be found. A tick moves three counters together:
 * the timer clock, the tick count and the wall-clock offset. An unmet expectation is logged in the
 * failure list and thrown, and the destructor aborts over leftover expectations unless an
 * exception is already unwinding.
 */
#include "platform/headless_backend.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/dialog.h"
#include "platform/process.h"

namespace platform {

namespace {

// The program a command's first word names, for comparisons.
std::string ProgramKey(const std::string& word) {
  std::string key = word;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  // Lower-casing comes first, so "STAGEHAND.EXE" and "Stagehand" both become "stagehand"; the size
  // check leaves a bare ".exe" as it is.
  if (key.size() > 4 && key.compare(key.size() - 4, 4, ".exe") == 0) key.resize(key.size() - 4);
  return key;
}

template <typename T>
bool Matches(const std::optional<T>& expected, const T& actual) {
  // An expectation left unset matches any value; a set one must equal the request exactly.
  return !expected || *expected == actual;
}

// Lists every field of the request, while the version below names only the expectation's set text,
// caption, buttons and icon, plus its answer.
std::string Describe(const MessageBoxRequest& box) {
  return "box \"" + box.text + "\" caption \"" + box.caption + "\" buttons " +
         ToString(box.buttons) + " icon " + ToString(box.icon) + " default " +
         std::to_string(box.defaultButton);
}

std::string Describe(const ExpectedBox& box) {
  std::string text = "box";
  if (box.text) text += " \"" + *box.text + "\"";
  if (box.caption) text += " caption \"" + *box.caption + "\"";
  if (box.buttons) text += std::string(" buttons ") + ToString(*box.buttons);
  if (box.icon) text += std::string(" icon ") + ToString(*box.icon);
  return text + " answered " + ToString(box.answer);
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsButtonOf(Answer answer, Buttons buttons) {
  for (int i = 0; i < ButtonCount(buttons); ++i)
    if (AnswerAt(buttons, i) == answer) return true;
  return false;
}

}  // namespace

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm when = {};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  // A negative tm_isdst lets mktime decide whether summer time applies, so the given wall time is
  // taken as it stands.
  when.tm_isdst = -1;
  return std::mktime(&when);
}

// A fixed, recognisable local time: 5 March 2024, 09:07:03.
HeadlessBackend::HeadlessBackend() : now_(LocalTime(2024, 3, 5, 9, 7, 3)) {}

// Unshown boxes are described one per line through TakeUnshownBoxes; dialogs are only counted,
// since a queued driver carries nothing to describe.
HeadlessBackend::~HeadlessBackend() {
  // While an exception unwinds, the case has failed already.
  if ((expectedBoxes_.empty() && expectedModals_.empty()) || std::uncaught_exceptions() > 0) return;
  for (const std::string& box : TakeUnshownBoxes())
    std::cerr << "expected box never shown: " << box << "\n";
  if (!expectedModals_.empty())
    std::cerr << "expected dialogs never opened: " << expectedModals_.size() << "\n";
  std::abort();
}

// Clearing the queue while reporting means the destructor later finds no boxes left to report.
std::vector<std::string> HeadlessBackend::TakeUnshownBoxes() {
  std::vector<std::string> unshown;
  for (const ExpectedBox& box : expectedBoxes_) unshown.push_back(Describe(box));
  expectedBoxes_.clear();
  return unshown;
}

// The reason is recorded before the throw, so a test can still read Failures() after catching the
// exception.
void HeadlessBackend::Fail(const std::string& what) {
  failures_.push_back(what);
  throw UnexpectedMessageBox(what);
}

int HeadlessBackend::RunModal(Dialog& dialog) {
  if (expectedModals_.empty()) {
    failures_.push_back("unexpected dialog " + dialog.Template().title);
    throw UnexpectedDialog("unexpected dialog " + dialog.Template().title);
  }
  // The driver leaves the queue before it runs, so a dialog it opens in turn meets the next queued
  // driver, not this one.
  auto driver = std::move(expectedModals_.front());
  expectedModals_.pop_front();
  dialog.Open();
  driver(dialog);
  dialog.Destroy();
  // The driver stands in for the user between Open and Destroy; the value returned is whatever
  // result the dialog holds afterwards, such as kIdOk after EndDialog.
  return dialog.Result();
}

Answer HeadlessBackend::ShowMessageBox(Dialog* owner, const MessageBoxRequest& request) {
  // The request is recorded before any check, so ShownBoxes also lists a box that then fails.
  shownBoxes_.push_back(request);
  if (expectedBoxes_.empty()) Fail("unexpected " + Describe(request));
  ExpectedBox expected = expectedBoxes_.front();
  // The expectation is popped at once, so a box shown from a tick handler or whileOpen meets the
  // next one.
  expectedBoxes_.pop_front();
  if (!Matches(expected.text, request.text) || !Matches(expected.caption, request.caption) ||
      !Matches(expected.buttons, request.buttons) || !Matches(expected.icon, request.icon) ||
      !Matches(expected.defaultButton, request.defaultButton)) {
    Fail("unlike the expected box: " + Describe(request) +
         (expected.text ? " (expected text \"" + *expected.text + "\")" : ""));
  }
  // Checks the scripted answer against each button position of the request, so a test cannot
  // return an answer the real box could not give.
  if (!IsButtonOf(expected.answer, request.buttons))
    Fail(std::string("answer ") + ToString(expected.answer) + " is not a button of " +
         Describe(request));
  // Timers keep running under an open box, as on the desktop.
  for (int i = 0; i < expected.ticksWhileOpen; ++i) TickOnce(owner);
  // Runs after the ticks, so it sees the state they left behind.
  if (expected.whileOpen) expected.whileOpen();
  return expected.answer;
}

bool HeadlessBackend::SetTimer(Dialog& dialog, int id, int periodMs) {
  if (refuseTimers_) return false;
  // Set again, a timer starts afresh. A period under a millisecond would
  // never move the clocks.
  int period = std::max(periodMs, 1);
  // Due one period after the current timer clock: set at timerMs_ 1000 with 250 ms, it first fires
  // at 1250.
  timers_[{&dialog, id}] = {period, timerMs_ + period};
  return true;
}

// Erasing an absent key does nothing, so killing a timer twice, or one never set, has no effect.
void HeadlessBackend::KillTimer(Dialog& dialog, int id) { timers_.erase({&dialog, id}); }

bool HeadlessBackend::TimerRunning(const Dialog& dialog, int id) const {
  // The key type holds a non-const pointer; the cast only builds a lookup key and the dialog is
  // not touched.
  return timers_.count({const_cast<Dialog*>(&dialog), id}) > 0;
}

// A count of zero or below does nothing; nullptr lets every dialog's timers fire.
void HeadlessBackend::Tick(int count) {
  for (int i = 0; i < count; ++i) TickOnce(nullptr);
}

// Zeroing the offset makes Now() return exactly now until the next tick; the tick count and timer
// clock keep their values.
void HeadlessBackend::SetNow(std::time_t now) {
  now_ = now;
  clockMs_ = 0;
}

void HeadlessBackend::TickOnce(const Dialog* only) {
  auto mayFire = [only](const auto& key) { return !only || key.first == only; };
  std::optional<long long> next;
  for (const auto& [key, timer] : timers_)
    if (mayFire(key) && (!next || timer.dueMs < *next)) next = timer.dueMs;
  constexpr long long kIdleTickMs = 1000;
  // The step is the earliest due moment among the timers that may fire: with timers due at 1100
  // and 1250 and timerMs_ at 1000, the clocks move 100 ms.
  MoveClocks(next ? *next - timerMs_ : kIdleTickMs);
  // A handler may kill or set timers: fire those due now that still are
  // when their turn comes (a timer set again is due a period later).
  std::vector<std::pair<Dialog*, int>> due;
  // The keys are copied out first, so handlers that insert or erase entries cannot upset this
  // walk.
  for (const auto& [key, timer] : timers_)
    if (mayFire(key) && timer.dueMs == timerMs_) due.push_back(key);
  for (const auto& key : due) {
    auto timer = timers_.find(key);
    if (timer == timers_.end() || timer->second.dueMs != timerMs_) continue;
    // The next due moment is set before the handler runs, so a handler that sets the timer again
    // overwrites it rather than being overwritten.
    timer->second.dueMs += timer->second.periodMs;
    // An ended dialog still has its due moment moved on, but its handler is not called.
    if (!key.first->Ended()) key.first->TimerTick(key.second);
  }
  // Timers this tick could not fire skip the moments they missed.
  for (auto& [key, timer] : timers_)
    if (timer.dueMs <= timerMs_)
      timer.dueMs += ((timerMs_ - timer.dueMs) / timer.periodMs + 1) * timer.periodMs;
}

// A 250 ms step adds 250 to TickCount, and once clockMs_ has gathered 1000 ms, Now() is one second
// later.
void HeadlessBackend::MoveClocks(long long ms) {
  timerMs_ += ms;
  ticks_ += ms;
  clockMs_ += ms;
}

void HeadlessBackend::SetRandomSequence(std::vector<int> values) {
  randomSequence_ = std::move(values);
  randomNext_ = 0;
}

void HeadlessBackend::SeedRandom(unsigned seed) {
  // With a scripted sequence the seed is ignored, so seeding cannot disturb it.
  if (randomSequence_.empty()) Backend::SeedRandom(seed);
}

int HeadlessBackend::Random() {
  if (randomSequence_.empty()) return Backend::Random();
  int value = randomSequence_[randomNext_];
  // Wraps around: with {7, 32767} the third call returns 7 again.
  randomNext_ = (randomNext_ + 1) % randomSequence_.size();
  return value;
}

void HeadlessBackend::SetNames(std::string user, std::string computer) {
  userName_ = std::move(user);
  computerName_ = std::move(computer);
}

void HeadlessBackend::MarkMissing(const std::string& program) {
  // Marking and checking both pass through ProgramKey, so they compare the same form.
  missing_.insert(ProgramKey(program));
}

bool HeadlessBackend::Missing(const std::string& program) const {
  return missing_.count(ProgramKey(program)) > 0;
}

bool HeadlessBackend::Record(ProcessCall::Kind kind, std::vector<std::string> argv,
                             bool succeeded) {
  // Returns the outcome so callers can return Record's result directly.
  processCalls_.push_back({kind, std::move(argv), succeeded});
  return succeeded;
}

std::vector<std::string> HeadlessBackend::StartedPrograms() const {
  std::vector<std::string> started;
  for (const ProcessCall& call : processCalls_) {
    // Only successful starts are listed; failed ones remain in ProcessCalls.
    if (call.kind != ProcessCall::Kind::Start || !call.succeeded) continue;
    std::string line;
    for (const std::string& word : call.argv) line += (line.empty() ? "" : " ") + word;
    started.push_back(line);
  }
  return started;
}

bool HeadlessBackend::StartProgram(const std::vector<std::string>& argv) {
  // Every mode refuses an empty argv or a marked program; Resolve also needs ResolveProgram to
  // find it; Real hands the start to the base backend only if nothing refused it first.
  bool ok = !argv.empty() && !Missing(argv[0]);
  if (ok && processMode_ == ProcessMode::Resolve) ok = ResolveProgram(argv[0]).has_value();
  if (ok && processMode_ == ProcessMode::Real) ok = Backend::StartProgram(argv);
  return Record(ProcessCall::Kind::Start, argv, ok);
}

int HeadlessBackend::PretendRun(const std::vector<std::string>& argv) const {
  if (argv.empty() || Missing(argv[0])) return -1;
  // A first word with a slash must name a regular file; a bare name is looked up only in Resolve
  // mode, so in Pretend mode any unmarked name passes.
  if (argv[0].find('/') != std::string::npos) {
    if (!IsRegularFile(argv[0])) return -1;
  } else if (processMode_ == ProcessMode::Resolve && !ResolveProgram(argv[0])) {
    return -1;
  }
  // The shell's status when it cannot open the batch file it is given.
  constexpr int kCannotOpenStatus = 2;
  // Only the first argument is checked: {"/bin/sh", present} gives 0, {"/bin/sh", missing} gives
  // 2, and a lone word gives 0.
  return argv.size() > 1 && !IsRegularFile(argv[1]) ? kCannotOpenStatus : 0;
}

int HeadlessBackend::RunAndWait(const std::vector<std::string>& argv) {
  int status = processMode_ == ProcessMode::Real ? Backend::RunAndWait(argv) : PretendRun(argv);
  // -1 marks a run that never started, so any other status, even a non-zero one, is recorded as
  // succeeded.
  Record(ProcessCall::Kind::RunAndWait, argv, status != -1);
  return status;
}

bool HeadlessBackend::HandOverFile(ProcessCall::Kind kind, const std::string& path, bool blocked,
                                   const std::function<bool()>& realStart) {
  // A blocked opener fails before any file check; otherwise Real mode calls realStart, and the
  // other modes need only a regular file at path, so a folder fails.
  bool ok = !blocked && (processMode_ == ProcessMode::Real ? realStart() : IsRegularFile(path));
  return Record(kind, {path}, ok);
}

bool HeadlessBackend::OpenDocument(const std::string& path) {
  return HandOverFile(ProcessCall::Kind::OpenDocument, path, documentsMissing_,
                      [&] { return Backend::OpenDocument(path); });
}

bool HeadlessBackend::ViewTextFile(const std::string& path) {
  return HandOverFile(ProcessCall::Kind::ViewText, path, viewerMissing_,
                      [&] { return Backend::ViewTextFile(path); });
}

// Viewing and printing share the viewerMissing_ flag, so MarkViewerMissing fails both.
bool HeadlessBackend::PrintTextFile(const std::string& path) {
  return HandOverFile(ProcessCall::Kind::PrintText, path, viewerMissing_,
                      [&] { return Backend::PrintTextFile(path); });
}

}  // namespace platform

#include "platform/headless_backend.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace platform {
namespace {

// A dialog that counts its timer ticks and asks a question on a click.
class TickingDialog : public Dialog {
 public:
  TickingDialog()
      : Dialog(DialogTemplate{300,
                              "Ticking",
                              100,
                              50,
                              "MS Sans Serif",
                              8,
                              {{5, ControlKind::PushButton, "Ask", {}}}}) {
    OnClicked(5, [this] {
      answer = MessageBox("Go on?", "Caption", Buttons::YesNo, Icon::Exclamation, 1);
    });
  }
  bool OnInitDialog() override { return SetTimer(1, 1000); }
  void OnTimer(int id) override { ticks.push_back(id); }
  std::vector<int> ticks;
  Answer answer = Answer::Ok;
};

class HeadlessBackendTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  ScopedBackend installed{backend};
};

TEST_F(HeadlessBackendTest, TimersTickWhileAScriptedBoxIsOpen) {
  TickingDialog dialog;
  dialog.Open();
  backend.ExpectBox({.text = "Go on?",
                     .caption = "Caption",
                     .buttons = Buttons::YesNo,
                     .icon = Icon::Exclamation,
                     .defaultButton = 1,
                     .answer = Answer::No,
                     .ticksWhileOpen = 3});
  dialog.UserClick(5);
  EXPECT_EQ(dialog.answer, Answer::No);
  EXPECT_EQ(dialog.ticks.size(), 3u);
  backend.Tick(2);
  EXPECT_EQ(dialog.ticks.size(), 5u);
  dialog.KillTimer(1);
  backend.Tick();
  EXPECT_EQ(dialog.ticks.size(), 5u);
}

TEST_F(HeadlessBackendTest, AnUnexpectedBoxFailsTheTest) {
  TickingDialog dialog;
  EXPECT_THROW(dialog.UserClick(5), UnexpectedMessageBox);
  ASSERT_EQ(backend.Failures().size(), 1u);
  EXPECT_NE(backend.Failures()[0].find("Go on?"), std::string::npos);
}

TEST_F(HeadlessBackendTest, ABoxUnlikeTheExpectedOneFails) {
  TickingDialog dialog;
  backend.ExpectBox({.icon = Icon::Error});
  EXPECT_THROW(dialog.UserClick(5), UnexpectedMessageBox);
}

TEST_F(HeadlessBackendTest, AnAnswerThatIsNotAButtonOfTheBoxFails) {
  TickingDialog dialog;
  backend.ExpectBox({.text = "Go on?", .answer = Answer::Ok});
  EXPECT_THROW(dialog.UserClick(5), UnexpectedMessageBox);
  ASSERT_EQ(backend.Failures().size(), 1u);
  EXPECT_NE(backend.Failures()[0].find("answer Ok is not a button of box \"Go on?\""),
            std::string::npos)
      << backend.Failures()[0];
}

TEST(HeadlessBackendEndTest, ABoxExpectedButNeverShownEndsTheCaseNamingIt) {
  EXPECT_DEATH(
      {
        HeadlessBackend backend;
        backend.ExpectBox({.text = "Go on?", .buttons = Buttons::YesNo, .answer = Answer::No});
      },
      "expected box never shown: box \"Go on\\?\" buttons YesNo answered No");
}

TEST(HeadlessBackendEndTest, ADialogExpectedButNeverOpenedEndsTheCase) {
  EXPECT_DEATH(
      {
        HeadlessBackend backend;
        backend.ExpectModal([](Dialog& dialog) { dialog.EndDialog(kIdOk); });
      },
      "expected dialogs never opened: 1");
}

TEST(HeadlessBackendEndTest, UnshownBoxesTakenOrLeftByAFailingCaseEndNothing) {
  HeadlessBackend taken;
  taken.ExpectBox({.text = "Go on?"});
  EXPECT_EQ(taken.TakeUnshownBoxes(), std::vector<std::string>{"box \"Go on?\" answered Ok"});
  EXPECT_EQ(taken.PendingBoxes(), 0u);
  // A case that throws has failed already: its backend does not abort.
  EXPECT_THROW(
      {
        HeadlessBackend left;
        left.ExpectBox({.text = "Go on?"});
        throw std::runtime_error("the case failed");
      },
      std::runtime_error);
}

TEST_F(HeadlessBackendTest, RefusedTimersReportFailure) {
  backend.RefuseTimers(true);
  TickingDialog dialog;
  EXPECT_FALSE(dialog.SetTimer(1, 1000));
}

TEST_F(HeadlessBackendTest, NestedModalDialogsNeedADriver) {
  TickingDialog about;
  EXPECT_THROW(about.DoModal(), UnexpectedDialog);
  TickingDialog second;
  backend.ExpectModal([](Dialog& d) { d.EndDialog(kIdOk); });
  EXPECT_EQ(second.DoModal(), kIdOk);
}

TEST_F(HeadlessBackendTest, WaitTicksAdvancesTheFakeClock) {
  long long start = backend.TickCount();
  WaitTicks(1000);
  EXPECT_EQ(backend.TickCount(), start + 1000);
}

// Each tick moves both clocks on to the next moment a timer is due (one
// second when none runs); SetNow starts the wall clock afresh.
TEST_F(HeadlessBackendTest, EachTickMovesTheClocksByTheTimersPeriod) {
  std::time_t start = backend.Now();
  long long ticks = backend.TickCount();
  backend.Tick();  // no timer: one second
  EXPECT_EQ(backend.Now(), start + 1);
  TickingDialog dialog;
  dialog.Open();  // a timer of 1000 ms
  dialog.SetTimer(2, 500);
  backend.Tick(3);
  EXPECT_EQ(backend.TickCount(), ticks + 1000 + 3 * 500);
  EXPECT_EQ(backend.Now(), start + 2);  // 2.5 s in
  dialog.KillTimer(2);
  backend.Tick();
  EXPECT_EQ(backend.Now(), start + 3);
  backend.SetNow(start);
  EXPECT_EQ(backend.Now(), start);
  backend.ExpectBox({.text = "Go on?", .answer = Answer::No, .ticksWhileOpen = 2});
  dialog.UserClick(5);
  EXPECT_EQ(backend.Now(), start + 2);
}

// A dialog with a fast and a slow timer that notes when each fires.
class TwoTimersDialog : public Dialog {
 public:
  struct Firing {
    int id;
    long long ms;         // on the tick count since the dialog opened
    std::time_t seconds;  // on the wall clock since the dialog opened
    bool operator==(const Firing&) const = default;
    friend void PrintTo(const Firing& f, std::ostream* out) {
      *out << "{" << f.id << ", " << f.ms << ", " << f.seconds << "}";
    }
  };
  explicit TwoTimersDialog(Backend& backend)
      : Dialog(DialogTemplate{.id = 300, .title = "Two timers"}), backend_(backend) {}
  bool OnInitDialog() override {
    openedMs_ = backend_.TickCount();
    openedAt_ = backend_.Now();
    return SetTimer(1, 100) && SetTimer(2, 250);
  }
  void OnTimer(int id) override {
    firings.push_back({id, backend_.TickCount() - openedMs_, backend_.Now() - openedAt_});
  }
  std::vector<Firing> firings;

 private:
  Backend& backend_;
  long long openedMs_ = 0;
  std::time_t openedAt_ = 0;
};

// Each timer fires at its start plus whole periods; a tick is the next
// such moment of any timer and fires exactly the timers due then.
TEST_F(HeadlessBackendTest, EachTimerFiresByItsOwnPeriod) {
  TwoTimersDialog dialog(backend);
  dialog.Open();
  backend.Tick(12);
  using F = TwoTimersDialog::Firing;
  EXPECT_EQ(dialog.firings, (std::vector<F>{{1, 100, 0},
                                            {1, 200, 0},
                                            {2, 250, 0},
                                            {1, 300, 0},
                                            {1, 400, 0},
                                            {1, 500, 0},
                                            {2, 500, 0},
                                            {1, 600, 0},
                                            {1, 700, 0},
                                            {2, 750, 0},
                                            {1, 800, 0},
                                            {1, 900, 0},
                                            {1, 1000, 1},
                                            {2, 1000, 1}}));
  // Alone, the slow timer moves the clocks by its own period.
  dialog.firings.clear();
  dialog.KillTimer(1);
  backend.Tick(2);
  EXPECT_EQ(dialog.firings, (std::vector<F>{{2, 1250, 1}, {2, 1500, 1}}));
  // Set again, a timer counts its periods from then.
  dialog.firings.clear();
  dialog.SetTimer(1, 100);
  backend.Tick(3);
  EXPECT_EQ(dialog.firings, (std::vector<F>{{1, 1600, 1}, {1, 1700, 1}, {2, 1750, 1}}));
}

// The ticks under a box fire only its owner's timers; another dialog's
// timers skip the moments they missed and keep to their own periods.
TEST_F(HeadlessBackendTest, TimersKeptFromFiringUnderABoxSkipTheMomentsTheyMissed) {
  TwoTimersDialog other(backend);
  other.Open();
  TickingDialog owner;  // a timer of one second
  owner.Open();
  backend.ExpectBox({.text = "Go on?", .answer = Answer::No, .ticksWhileOpen = 1});
  owner.UserClick(5);
  EXPECT_EQ(owner.ticks, std::vector<int>{1});
  EXPECT_TRUE(other.firings.empty());
  backend.Tick(2);
  using F = TwoTimersDialog::Firing;
  EXPECT_EQ(other.firings, (std::vector<F>{{1, 1100, 1}, {1, 1200, 1}}));
}

TEST_F(HeadlessBackendTest, RandomSequenceRepeats) {
  backend.SetRandomSequence({7, 32767});
  backend.SeedRandom(42);
  EXPECT_EQ(backend.Random(), 7);
  EXPECT_EQ(backend.Random(), 32767);
  EXPECT_EQ(backend.Random(), 7);
}

TEST_F(HeadlessBackendTest, ProgramStartsAreRecordedAndCanFail) {
  backend.MarkMissing("Stagehand");
  EXPECT_TRUE(backend.StartProgram({"TovrinW.exe"}));
  EXPECT_FALSE(backend.StartProgram({"STAGEHAND.EXE"}));
  EXPECT_EQ(backend.StartedPrograms(), (std::vector<std::string>{"TovrinW.exe"}));
  EXPECT_EQ(backend.ProcessCalls().size(), 2u);
}

// Without real starts, a file handed to the desktop or to a program must
// exist as a real start needs it; only then does the start succeed.
TEST_F(HeadlessBackendTest, FilesHandedOnMustExist) {
  std::string present = ::testing::TempDir() + "headless_present.txt";
  std::ofstream(present) << "x";
  std::string missing = ::testing::TempDir() + "headless_missing.txt";
  std::filesystem::remove(missing);
  EXPECT_TRUE(backend.OpenDocument(present));
  EXPECT_FALSE(backend.OpenDocument(missing));
  EXPECT_TRUE(backend.ViewTextFile(present));
  EXPECT_FALSE(backend.ViewTextFile(missing));
  EXPECT_TRUE(backend.PrintTextFile(present));
  EXPECT_FALSE(backend.PrintTextFile(missing));
  EXPECT_EQ(backend.RunAndWait({"/bin/sh", present}), 0);
  EXPECT_EQ(backend.RunAndWait({"/bin/sh", missing}), 2);  // the shell cannot open it
  EXPECT_EQ(backend.RunAndWait({"/no/such/shell", present}), -1);
  backend.MarkViewerMissing(true);
  EXPECT_FALSE(backend.ViewTextFile(present));
  ASSERT_EQ(backend.ProcessCalls().size(), 10u);
  EXPECT_FALSE(backend.ProcessCalls()[1].succeeded);
  std::filesystem::remove(present);
}

}  // namespace
}  // namespace platform

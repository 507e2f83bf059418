/*
 * Runs QtBackend against a real QApplication. Message box tests queue a single-shot action before
 * the blocking ShowMessageBox call, so the action runs on the box once it is the active modal
 * widget. Modal dialog tests use TickingDialog, whose 5 ms timer drives each step from inside the
 * dialog's own event loop. Fatal exits, screenshots and the missing display end the process, so
 * they run as gtest death tests in a child process.
 */
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/cp1252.h"
#include "platform/dialog.h"
#include "platform/program_exit.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/window_probe.h"
#include "platform/window_backend.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs what a test does to the box that opens next, once it is open.
void WhenBoxOpens(std::function<void(QtMessageBox&)> act) {
  // A zero-delay single shot runs only once an event loop turns, which here is the box's own modal
  // loop inside ShowMessageBox.
  QTimer::singleShot(0, [act] {
    auto* box = dynamic_cast<QtMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    act(*box);
  });
}

std::vector<std::string> ButtonTexts(const QtMessageBox& box) {
  std::vector<std::string> texts;
  for (QAbstractButton* button : box.buttons()) texts.push_back(button->text().toStdString());
  return texts;
}

void PressEscape(QtMessageBox& box) {
  // The key event goes straight to the box, so no window needs to be active.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&box, &escape);
}

class QtBackendTest : public ::testing::Test {
 protected:
  // QtBackend's default constructor uses the running QApplication and owns none, so one must exist
  // before any fixture is built.
  static void SetUpTestSuite() { EnsureQtApplication(); }
  QtBackend backend;
  ScopedBackend installed{backend};
};

TEST_F(QtBackendTest, MessageBoxesShowTheRequestAndAnswerWithTheClickedButton) {
  struct Case {
    MessageBoxRequest request;
    std::vector<std::string> buttons;
    QMessageBox::Icon icon;
    Answer click;
  };
  const Case cases[] = {
      {{"Error opening file Options.dat", "Tovrin", Buttons::Ok, Icon::Error, 0},
       {"OK"},
       QMessageBox::Critical,
       Answer::Ok},
      {{"Click OK to start run #42.", "Tovrin", Buttons::OkCancel, Icon::None, 0},
       {"OK", "Cancel"},
       QMessageBox::NoIcon,
       Answer::Cancel},
      {{"Discard all changes?", "Plywright", Buttons::YesNo, Icon::Exclamation, 1},
       {"&Yes", "&No"},
       QMessageBox::Warning,
       Answer::Yes},
      {{"Previous instance\n\nClick ABORT", "Tovrin", Buttons::AbortRetryIgnore, Icon::Exclamation,
        1},
       {"&Abort", "&Retry", "&Ignore"},
       QMessageBox::Warning,
       Answer::Ignore},
      {{"Suspend the run?", "Tovrin", Buttons::YesNo, Icon::Question, 0},
       {"&Yes", "&No"},
       QMessageBox::Question,
       Answer::No},
      {{"Flux (ions/(cm\xB2s))", "Tovrin", Buttons::Ok, Icon::Information, 0},
       {"OK"},
       QMessageBox::Information,
       Answer::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.text);
    WhenBoxOpens([&](QtMessageBox& box) {
      EXPECT_EQ(box.text(), QString::fromStdString(Cp1252ToUtf8(c.request.text)));
      EXPECT_EQ(box.windowTitle().toStdString(), c.request.caption);
      EXPECT_EQ(box.icon(), c.icon);
      EXPECT_EQ(ButtonTexts(box), c.buttons);
      // The request's defaultButton is an index into the box's buttons in the order they are
      // shown.
      EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()),
                box.buttons()[c.request.defaultButton]);
      // Clicking closes the box, and ShowMessageBox must return the Answer of that button.
      box.ButtonFor(c.click)->click();
    });
    EXPECT_EQ(backend.ShowMessageBox(nullptr, c.request), c.click);
  }
}

TEST_F(QtBackendTest, EscapeAnswersCancelButNeverAQuestionThatNeedsAButton) {
  WhenBoxOpens([](QtMessageBox& box) { PressEscape(box); });
  EXPECT_EQ(backend.ShowMessageBox(nullptr, {"Go?", "Tovrin", Buttons::OkCancel}), Answer::Cancel);
  for (Buttons buttons : {Buttons::YesNo, Buttons::AbortRetryIgnore}) {
    WhenBoxOpens([](QtMessageBox& box) {
      PressEscape(box);
      // Neither Escape nor the close request may close a box whose buttons all need a choice; the
      // box is still visible after events run.
      box.close();
      QApplication::processEvents();
      EXPECT_TRUE(box.isVisible());
      box.ButtonFor(
             AnswerAt(box.buttons().size() == 2 ? Buttons::YesNo : Buttons::AbortRetryIgnore, 1))
          ->click();
    });
    Answer answer = backend.ShowMessageBox(nullptr, {"Sure?", "Tovrin", buttons});
    EXPECT_EQ(answer, AnswerAt(buttons, 1));
  }
}

// Counts the ticks of timer 1 and does what a test asks on each.
class TickingDialog : public Dialog {
 public:
  TickingDialog() : Dialog(DialogTemplate{500, "Ticking", 100, 40}) {}
  bool OnInitDialog() override {
    // Timer 1 ticks every 5 ms from the dialog's start, and each tick drives the test through
    // onTick.
    SetTimer(1, 5);
    return true;
  }
  void OnTimer(int id) override {
    ++ticks;
    if (onTick) onTick(id);
  }
  void OnDestroy() override { destroyed = true; }
  int ticks = 0;
  bool destroyed = false;
  std::function<void(int)> onTick;
};

TEST_F(QtBackendTest, AModalDialogRunsUntilItEndsAndReturnsItsResult) {
  TickingDialog dialog;
  dialog.onTick = [&](int) {
    if (dialog.ticks == 3) dialog.EndDialog(5);
  };
  EXPECT_EQ(dialog.DoModal(), 5);
  // DoModal returns the value given to EndDialog on the third tick. The dialog has been destroyed,
  // and no window is left on the backend's stack.
  EXPECT_EQ(dialog.ticks, 3);
  EXPECT_TRUE(dialog.destroyed);
  EXPECT_EQ(backend.FrontWindow(), nullptr);
}

TEST_F(QtBackendTest, TimersKeepTickingWhileABoxIsOpen) {
  TickingDialog dialog;
  int ticksUnderBox = 0;
  dialog.onTick = [&](int) {
    if (dialog.ticks != 1) return;
    // The box closes once the timer has ticked under it a few times, or
    // after ten seconds when it never does: a fixed wait would make the
    // result depend on how busy the machine is.
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      // Polls every 5 ms and closes the box once the dialog has ticked 5 times, or after 10000 ms.
      if (!box || (dialog.ticks < 5 && waited.elapsed() < 10000)) return;
      ticksUnderBox = dialog.ticks;
      poll.stop();
      box->close();
    });
    poll.start(5);
    // MessageBox blocks in the box's own loop. The count goes on rising only if the dialog's ticks
    // still run under it.
    dialog.MessageBox("Wait", "Tovrin", Buttons::Ok, Icon::None);
    dialog.EndDialog(1);
  };
  dialog.DoModal();
  EXPECT_GT(ticksUnderBox, 3);
}

TEST_F(QtBackendTest, ATimerKilledInItsOwnTickStops) {
  TickingDialog dialog;
  dialog.onTick = [&](int) {
    // The timer is killed inside its own tick. If it kept its 5 ms period, about a dozen more
    // ticks would arrive before the dialog ends 60 ms later, so a count of 1 shows that it
    // stopped.
    dialog.KillTimer(1);
    QTimer::singleShot(60, [&] { dialog.EndDialog(1); });
  };
  dialog.DoModal();
  EXPECT_EQ(dialog.ticks, 1);
}

TEST_F(QtBackendTest, ADialogOpenedFromAHandlerRunsOverTheFirst) {
  TickingDialog outer;
  TickingDialog inner;
  DialogWindow* innerParentFront = nullptr;
  inner.onTick = [&](int) {
    // While the inner dialog runs, the backend's front window is the inner one, whose parent
    // window is the outer dialog's.
    innerParentFront = backend.FrontWindow();
    inner.EndDialog(9);
  };
  int innerResult = 0;
  outer.onTick = [&](int) {
    // Timers keep ticking under a nested dialog, so without this line the outer tick would open
    // the inner dialog again.
    outer.KillTimer(1);
    innerResult = inner.DoModal();
    outer.EndDialog(1);
  };
  outer.DoModal();
  EXPECT_EQ(innerResult, 9);
  EXPECT_NE(innerParentFront, nullptr);
}

// Runs one dialog in a real window, as a program's top level does.
void RunDialog(Dialog& dialog) {
  EnsureQtApplication();
  QtBackend backend;
  ScopedBackend installed(backend);
  dialog.DoModal();
}

// A file of this test run's own in the temporary folder, so that runs side
// by side (the plain and the sanitized build) never share it. A death test's
// child runs the test body again in a new process; it inherits the tag of
// the process that started it.
fs::path OwnTemporaryFile(const std::string& name) {
  // The third argument 0 keeps a tag that is already set: the first process sets it to its pid,
  // and a death test's child inherits that value.
  setenv("TOVRIN_TEST_RUN_TAG", std::to_string(getpid()).c_str(), 0);
  return fs::temp_directory_path() / (std::getenv("TOVRIN_TEST_RUN_TAG") + ("-" + name));
}

void RunDialogThatExitsFatally(const fs::path& marker) {
  TickingDialog dialog;
  dialog.onTick = [](int) { FatalExit(7); };
  // The marker is written only if DoModal returns and the code after it runs, so a marker shows
  // that the exit path ran.
  RunDialog(dialog);
  std::ofstream(marker) << "the exit path ran";
}

TEST(QtBackendExitTest, AFatalExitInAHandlerEndsTheProcessWithItsCodeAndNothingElse) {
  // The threadsafe style runs the death test in a freshly started copy of the test program.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fs::path marker = OwnTemporaryFile("tovrin-exit-path-ran");
  fs::remove(marker);
  EXPECT_EXIT(RunDialogThatExitsFatally(marker), ::testing::ExitedWithCode(7), "");
  EXPECT_FALSE(fs::exists(marker));
}

void RunDialogWithScreenshot(const fs::path& shot) {
  // Set only in the death test's child. The backend arranges the screenshot for the first window
  // it opens.
  setenv("TOVRIN_SCREENSHOT", shot.c_str(), 1);
  Dialog dialog(DialogTemplate{501, "Shot", 120, 60});
  RunDialog(dialog);
}

TEST(QtBackendExitTest, TheScreenshotVariableSavesTheWindowAndEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fs::path shot = OwnTemporaryFile("tovrin-screenshot-test.png");
  fs::remove(shot);
  EXPECT_EXIT(RunDialogWithScreenshot(shot), ::testing::ExitedWithCode(0), "screenshot written to");
  std::ifstream png(shot, std::ios::binary);
  std::string magic(8, '\0');
  png.read(magic.data(), 8);
  // The file must begin with the eight-byte PNG signature.
  EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
  fs::remove(shot);
}

void MakeBackendWithoutDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  // The child exits with 0 only when no backend was made, and the test also expects the "No
  // display" message on stderr.
  std::exit(MakeWindowBackend(argc, argv) ? 1 : 0);
}

TEST(QtBackendExitTest, WithoutADisplayThereIsNoWindowBackend) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(MakeBackendWithoutDisplay(), ::testing::ExitedWithCode(0), "No display");
}

TEST_F(QtBackendTest, NumbersKeepTheCConventionsUnderQt) {
  // The fixture's QtBackend ran PrepareApplication, which sets LC_NUMERIC to "C" after
  // QApplication has taken the locale from the environment.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
}  // namespace platform

#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/guarded_call.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/resource_painter.h"
#include "platform/window_backend.h"

namespace platform {

void PrepareApplication() {
  // The same look on every desktop: layouts are in dialog units, and a
  // style with wider frames would cut the captions.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setWindowIcon(ProgramIcon());
  // Qt takes the locale from the environment; the programs format and
  // parse numbers in the "C" conventions.
  std::setlocale(LC_NUMERIC, "C");
}

QtBackend::QtBackend(std::unique_ptr<QApplication> application)
    : application_(std::move(application)) {
  PrepareApplication();
}

QtBackend::~QtBackend() = default;

DialogWindow* QtBackend::FrontWindow() const {
  return windows_.empty() ? nullptr : windows_.back();
}

int QtBackend::RunModal(Dialog& dialog) {
  DialogWindow window(dialog, FrontWindow());
  windows_.push_back(&window);
  // The window leaves the stack however the dialog ends, a fatal exit that
  // unwinds from its set-up included.
  struct Pop {
    QtBackend* backend;
    const Dialog& dialog;
    ~Pop() {
      backend->KillTimersOf(dialog);
      backend->windows_.pop_back();
    }
  } pop{this, dialog};
  // Arranged before the set-up, so that a box the set-up raises is what
  // the screenshot shows.
  ArrangeScreenshot(window);
  dialog.Open();
  if (!dialog.Ended()) window.exec();
  dialog.Destroy();
  return dialog.Result();
}

Answer QtBackend::ShowMessageBox(Dialog*, const MessageBoxRequest& request) {
  DialogWindow* front = FrontWindow();
  return ShowQtMessageBox(front && front->isVisible() ? front : nullptr, request);
}

namespace {

// A killed timer may be the one whose tick is running: it stops at once and
// is deleted once the event loop is back.
void Retire(std::unique_ptr<QTimer> timer) {
  timer->stop();
  timer.release()->deleteLater();
}

}  // namespace

bool QtBackend::SetTimer(Dialog& dialog, int id, int periodMs) {
  std::unique_ptr<QTimer>& owned = timers_[{&dialog, id}];
  if (!owned) {
    owned = std::make_unique<QTimer>();
    QTimer* timer = owned.get();
    timer->setTimerType(Qt::PreciseTimer);
    // Qt holds a timer back while its own timeout runs; the station's
    // ticks go on under a box that a tick opened, so each tick runs as a
    // queued call and the timer is free again at once.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &dialog, id] {
      QMetaObject::invokeMethod(
          timer,
          [timer, &dialog, id] {
            if (!timer->isActive()) return;  // killed since
            CallGuarded([&] {
              if (!dialog.Ended()) dialog.TimerTick(id);
            });
          },
          Qt::QueuedConnection);
    });
  }
  owned->start(periodMs);
  return true;
}

void QtBackend::KillTimer(Dialog& dialog, int id) {
  auto it = timers_.find({&dialog, id});
  if (it == timers_.end()) return;
  Retire(std::move(it->second));
  timers_.erase(it);
}

void QtBackend::KillTimersOf(const Dialog& dialog) {
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->first.first != &dialog) {
      ++it;
      continue;
    }
    Retire(std::move(it->second));
    it = timers_.erase(it);
  }
}

void QtBackend::ArrangeScreenshot(DialogWindow& window) {
  const char* path = std::getenv("TOVRIN_SCREENSHOT");
  if (!path || !*path || screenshotArranged_) return;
  screenshotArranged_ = true;
  std::string file = path;
  QTimer::singleShot(kScreenshotDelayMs, &window, [file, &window] {
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = &window;
    bool saved = front->grab().save(QString::fromStdString(file), "PNG");
    std::cerr << (saved ? "screenshot written to " : "cannot write the screenshot ") << file
              << "\n";
    EndProcessNow(saved ? 0 : 1);
  });
}

std::unique_ptr<Backend> MakeWindowBackend(int& argc, char** argv) {
  if (!HasDisplay()) {
    std::cerr << "No display: neither DISPLAY nor WAYLAND_DISPLAY is set. Set "
                 "QT_QPA_PLATFORM=offscreen to run without one.\n";
    return nullptr;
  }
  std::unique_ptr<QApplication> application;
  if (!QApplication::instance()) application = std::make_unique<QApplication>(argc, argv);
  return std::make_unique<QtBackend>(std::move(application));
}

}  // namespace platform

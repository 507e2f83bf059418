// Pageturner, the station's text viewer: "Pageturner FILE" shows a copy of
// a station file, or a help page, and "Pageturner --print FILE" prints it
// without asking anything (arguments.h). The programs start it and never
// wait for it.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "pageturner/arguments.h"
#include "pageturner/file_names.h"
#include "pageturner/lp_printer.h"
#include "pageturner/viewer_window.h"
#include "platform/display.h"
#include "platform/process.h"

namespace {

// A failure is always said on stderr, and in a box where there is a screen
// to show one.
int Fail(int& argc, char** argv, const QString& message) {
  std::cerr << message.toStdString() << "\n";
  if (!platform::HasDisplay()) return 1;
  std::unique_ptr<QApplication> application;
  if (!QApplication::instance()) application = std::make_unique<QApplication>(argc, argv);
  QMessageBox::warning(nullptr, platform::kTextViewer, message);
  return 1;
}

void ArrangeScreenshot(QWidget& window) {
  const char* path = std::getenv("TOVRIN_SCREENSHOT");
  if (!path || !*path) return;
  QString file = QString::fromLocal8Bit(path);
  QTimer::singleShot(platform::kScreenshotDelayMs, &window, [file, &window] {
    bool saved = window.grab().save(file, "PNG");
    QApplication::exit(saved ? 0 : 1);
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<pageturner::Arguments> arguments = pageturner::ParseArguments(argc, argv);
  if (!arguments) {
    std::cerr << pageturner::Usage() << "\n";
    return 2;
  }
  const std::string& path = arguments->file;
  if (arguments->print) {
    std::string failure = pageturner::PrintThroughLp(path);
    return failure.empty() ? 0 : Fail(argc, argv, pageturner::DisplayText(failure));
  }
  if (!platform::HasDisplay())
    return Fail(argc, argv, "No display to show " + pageturner::DisplayName(path));
  QApplication application(argc, argv);
  QString error;
  std::unique_ptr<QWidget> window = pageturner::OpenViewerWindow(path, &error);
  if (!window) return Fail(argc, argv, error);
  window->show();
  ArrangeScreenshot(*window);
  return application.exec();
}

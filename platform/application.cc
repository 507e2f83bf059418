#include "platform/application.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/dialog.h"
#include "platform/headless_backend.h"
#include "platform/headless_script.h"
#include "platform/program_exit.h"
#include "platform/window_backend.h"

namespace platform {

namespace {

// Headless backend of a scripted run: the script plays the user of the
// program's dialog, boxes are echoed on stderr, and program starts can be
// written to a file instead of being made.
class ScriptedBackend : public HeadlessBackend {
 public:
  ScriptedBackend(std::vector<ScriptStep> steps, const char* startsFile)
      : steps_(std::move(steps)), startsFile_(startsFile ? startsFile : "") {
    SetProcessMode(startsFile_.empty() ? ProcessMode::Real : ProcessMode::Resolve);
    SetNow(std::time(nullptr));
  }

  int RunModal(Dialog& dialog) override {
    if (topLevelDone_) return HeadlessBackend::RunModal(dialog);
    topLevelDone_ = true;
    RunScript(steps_, *this, dialog);
    if (!dialog.Ended()) {
      std::cerr << "script ended with the dialog still open\n";
      throw ProgramExit(4);
    }
    dialog.Destroy();
    return dialog.Result();
  }

  Answer ShowMessageBox(Dialog* owner, const MessageBoxRequest& request) override {
    std::cerr << "box [" << request.caption << "] " << request.text << "\n";
    return HeadlessBackend::ShowMessageBox(owner, request);
  }

  long long TickCount() override { return Backend::TickCount(); }
  void Sleep(int ms) override { Backend::Sleep(ms); }

  bool StartProgram(const std::vector<std::string>& argv) override {
    bool ok = HeadlessBackend::StartProgram(argv);
    if (ok && !startsFile_.empty()) {
      std::ofstream starts(startsFile_, std::ios::app);
      for (size_t i = 0; i < argv.size(); ++i) starts << (i ? " " : "") << argv[i];
      starts << "\n";
    }
    return ok;
  }

 private:
  std::vector<ScriptStep> steps_;
  std::string startsFile_;
  bool topLevelDone_ = false;
};

std::unique_ptr<Backend> MakeScriptedBackend(const char* scriptFile) {
  std::ifstream in(scriptFile);
  if (!in) {
    std::cerr << "cannot read the script " << scriptFile << "\n";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScriptStep> steps;
  std::string error;
  if (!ParseScript(text.str(), &steps, &error)) {
    std::cerr << error << "\n";
    return nullptr;
  }
  return std::make_unique<ScriptedBackend>(std::move(steps), std::getenv("TOVRIN_HEADLESS_STARTS"));
}

}  // namespace

int RunApplication(int argc, char** argv, const std::function<int()>& body) {
  const char* script = std::getenv("TOVRIN_HEADLESS_SCRIPT");
  std::unique_ptr<Backend> backend =
      script ? MakeScriptedBackend(script) : MakeWindowBackend(argc, argv);
  if (!backend) return 2;
  ScopedBackend installed(*backend);
  try {
    return body();
  } catch (const ProgramExit& exit) {
    return exit.code();
  } catch (const UnexpectedMessageBox& box) {
    std::cerr << box.what() << "\n";
    return 3;
  } catch (const UnexpectedDialog& dialog) {
    std::cerr << dialog.what() << "\n";
    return 3;
  }
}

}  // namespace platform

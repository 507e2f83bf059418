#include "platform/application.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/dialog.h"
#include "platform/headless_backend.h"
#include "platform/headless_script.h"
#include "platform/program_exit.h"
#include "platform/window_backend.h"

namespace platform {

namespace {

// Exit codes of a scripted run that went wrong: an unexpected box or
// dialog, a box line never used.
constexpr int kUnexpectedBoxExit = 3;
constexpr int kUnusedBoxExit = 5;

// Headless backend of a scripted run: the script plays the user of the
// program's dialog, boxes are echoed on stderr, and program starts can be
// written to a file instead of being made.
class ScriptedBackend : public HeadlessBackend {
 public:
  ScriptedBackend(std::vector<ScriptStep> steps, const char* startsFile,
                  std::optional<unsigned> randomSeed, std::optional<std::time_t> startTime)
      : script_(std::move(steps)),
        startsFile_(startsFile ? startsFile : ""),
        randomSeed_(randomSeed) {
    SetProcessMode(startsFile_.empty() ? ProcessMode::Real : ProcessMode::Resolve);
    SetNow(startTime.value_or(std::time(nullptr)));
  }

  int RunModal(Dialog& dialog) override {
    if (topLevelDone_) return HeadlessBackend::RunModal(dialog);
    topLevelDone_ = true;
    script_.Run(*this, dialog);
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

  // The seed from the environment, when given, replaces the program's own,
  // so a run can be repeated exactly.
  void SeedRandom(unsigned seed) override {
    HeadlessBackend::SeedRandom(randomSeed_.value_or(seed));
  }

  long long TickCount() override { return Backend::TickCount(); }
  void Sleep(int ms) override { Backend::Sleep(ms); }

  // The run's exit code, each box line of the script never used named on
  // stderr. Such lines fail a run that ended well (kUnusedBoxExit); a run
  // that ended with a code of its own (a fatal exit, an unexpected box, the
  // dialog left open) keeps it, so that its runner still sees that fault.
  int Finish(int code) {
    std::vector<std::string> unused = TakeUnshownBoxes();
    for (const ScriptStep& step : script_.UnusedBoxLines()) {
      std::string line = "line " + std::to_string(step.line) + ": box";
      for (const std::string& word : step.words) line += " " + word;
      unused.push_back(line);
    }
    for (const std::string& box : unused) std::cerr << "box line unused: " << box << "\n";
    return unused.empty() || code != 0 ? code : kUnusedBoxExit;
  }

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
  ScriptPlayer script_;
  std::string startsFile_;
  std::optional<unsigned> randomSeed_;
  bool topLevelDone_ = false;
};

// The whole number an environment variable holds: true with value left
// empty when the variable is not set, false (named on stderr) when it holds
// anything else.
template <typename Number>
bool WholeNumberFromEnvironment(const char* name, std::optional<Number>* value) {
  const char* text = std::getenv(name);
  if (!text) return true;
  Number number{};
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, number);
  if (error != std::errc() || stop != end || stop == text) {
    std::cerr << name << " is not a whole number: " << text << "\n";
    return false;
  }
  *value = number;
  return true;
}

std::unique_ptr<ScriptedBackend> MakeScriptedBackend(const char* scriptFile) {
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
  // Only a scripted run reads these: a run with a window keeps the real
  // clock and its own seed.
  std::optional<unsigned> seed;
  std::optional<std::time_t> startTime;
  if (!WholeNumberFromEnvironment("TOVRIN_RANDOM_SEED", &seed) ||
      !WholeNumberFromEnvironment("TOVRIN_START_TIME", &startTime))
    return nullptr;
  return std::make_unique<ScriptedBackend>(std::move(steps), std::getenv("TOVRIN_HEADLESS_STARTS"),
                                           seed, startTime);
}

int RunBody(const std::function<int()>& body) {
  try {
    return body();
  } catch (const ProgramExit& exit) {
    return exit.code();
  } catch (const UnexpectedMessageBox& box) {
    std::cerr << box.what() << "\n";
    return kUnexpectedBoxExit;
  } catch (const UnexpectedDialog& dialog) {
    std::cerr << dialog.what() << "\n";
    return kUnexpectedBoxExit;
  }
}

}  // namespace

int RunApplication(int argc, char** argv, const std::function<int()>& body) {
  if (const char* script = std::getenv("TOVRIN_HEADLESS_SCRIPT")) {
    std::unique_ptr<ScriptedBackend> backend = MakeScriptedBackend(script);
    if (!backend) return 2;
    ScopedBackend installed(*backend);
    return backend->Finish(RunBody(body));
  }
  std::unique_ptr<Backend> backend = MakeWindowBackend(argc, argv);
  if (!backend) return 2;
  ScopedBackend installed(*backend);
  return RunBody(body);
}

}  // namespace platform

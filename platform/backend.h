// What the programs need of the desktop: modal dialogs, message boxes,
// timers, clocks, random numbers, names, and starting other programs. One
// backend is current at a time; the headless one serves tests and scripted
// runs, the window one a real desktop.
#ifndef TOVRIN_PLATFORM_BACKEND_H_
#define TOVRIN_PLATFORM_BACKEND_H_

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace platform {

class Dialog;

class Backend {
 public:
  virtual ~Backend() = default;

  // Windows.
  virtual int RunModal(Dialog& dialog) = 0;
  virtual Answer ShowMessageBox(Dialog* owner, const MessageBoxRequest& request) = 0;
  virtual bool SetTimer(Dialog& dialog, int id, int periodMs) = 0;
  virtual void KillTimer(Dialog& dialog, int id) = 0;

  // Clocks, names and random numbers; by default the machine's own.
  virtual std::time_t Now();
  virtual long long TickCount();  // milliseconds of a monotonic clock
  virtual void Sleep(int ms);
  virtual void SeedRandom(unsigned seed);
  virtual int Random();  // uniform in 0..32767
  virtual std::string UserName();
  virtual std::string ComputerName();

  // Other programs; by default really started (see process.h).
  virtual bool StartProgram(const std::vector<std::string>& argv);
  virtual int RunAndWait(const std::vector<std::string>& argv);
  virtual bool OpenDocument(const std::string& path);
  virtual bool ViewTextFile(const std::string& path);
  virtual bool PrintTextFile(const std::string& path);
};

// The backend in use. Programs install one at start; tests install a
// headless one for each case; both through ScopedBackend.
Backend& Current();

// Installs the backend for its lifetime and puts the previous one back.
class ScopedBackend {
 public:
  explicit ScopedBackend(Backend& backend);
  ~ScopedBackend();
  ScopedBackend(const ScopedBackend&) = delete;
  ScopedBackend& operator=(const ScopedBackend&) = delete;

 private:
  Backend* previous_;
};

// Waits until the tick count has moved on by the given milliseconds.
void WaitTicks(int ms);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_BACKEND_H_

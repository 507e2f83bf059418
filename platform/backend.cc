/*
 * Gives Backend's default behaviour from the machine itself: clocks, sleeping, a random sequence,
 * the user and host names, and starting other programs. It also keeps the single current-backend
 * pointer, which ScopedBackend sets and restores. Each ScopedBackend puts back the pointer it
 * found, so they must be destroyed in reverse order of creation. Current throws when no backend is
 * installed.
 */
#include "platform/backend.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/process.h"

namespace platform {

namespace {

Backend* g_current = nullptr;

// One generator is shared by every backend. It is built on first use and keeps its default seed
// until SeedRandom is called.
std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

Backend& Current() {
  if (!g_current) throw std::logic_error("no platform backend installed");
  return *g_current;
}

ScopedBackend::ScopedBackend(Backend& backend) : previous_(g_current) { g_current = &backend; }

ScopedBackend::~ScopedBackend() { g_current = previous_; }

std::time_t Backend::Now() { return std::time(nullptr); }

long long Backend::TickCount() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Backend::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void Backend::SeedRandom(unsigned seed) { Generator().seed(seed); }

int Backend::Random() {
  // Both bounds are inclusive, so there are 32768 possible values.
  std::uniform_int_distribution<int> distribution(0, 32767);
  return distribution(Generator());
}

std::string Backend::UserName() {
  // A user id with no password entry gives an empty name.
  if (const passwd* entry = getpwuid(geteuid())) return entry->pw_name;
  return "";
}

std::string Backend::ComputerName() {
  char name[256] = {};
  // The buffer is zero-filled and gethostname is given one byte less than its size, so the name
  // stays terminated even when it is truncated.
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

bool Backend::StartProgram(const std::vector<std::string>& argv) { return StartDetached(argv); }

int Backend::RunAndWait(const std::vector<std::string>& argv) { return RunAndWaitFor(argv); }

bool Backend::OpenDocument(const std::string& path) { return OpenPageInViewer(path); }

bool Backend::ViewTextFile(const std::string& path) { return ViewWithTextViewer(path); }

bool Backend::PrintTextFile(const std::string& path) { return PrintThroughViewer(path); }

// Loops because Sleep may return early, and each pass sleeps only what is left: with ms = 100 and
// 30 ms already past, it sleeps 70. A ms of zero or less returns at once. Everything goes through
// Current(), so a headless backend's clock decides.
void WaitTicks(int ms) {
  Backend& backend = Current();
  long long end = backend.TickCount() + ms;
  for (long long now = backend.TickCount(); now < end; now = backend.TickCount())
    backend.Sleep(static_cast<int>(end - now));
}

}  // namespace platform

/*
 * Keeps rename counts in state shared by the whole process. The wrapper lets g_left more renames
 * through, then refuses each later one with EIO and counts it; RenamesFailAfter sets the count and
 * restores "all go through" when it is destroyed.
 */
#include "testing/failing_rename.h"

#include <cerrno>

namespace {

int g_left = -1;  // renames that still go through; -1: all
int g_refused = 0;

}  // namespace

extern "C" int __real_rename(const char* from, const char* to);

extern "C" int __wrap_rename(const char* from, const char* to) {
  // Zero left means refuse. A negative count is never decremented, so -1 lets every rename
  // through.
  if (g_left == 0) {
    ++g_refused;
    errno = EIO;
    return -1;
  }
  if (g_left > 0) --g_left;
  return __real_rename(from, to);
}

RenamesFailAfter::RenamesFailAfter(int succeeding) {
  g_left = succeeding;
  g_refused = 0;
}

RenamesFailAfter::~RenamesFailAfter() { g_left = -1; }

int RenamesFailAfter::refused() const { return g_refused; }

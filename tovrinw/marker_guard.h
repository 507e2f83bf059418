// The start-up guards against a program that did not end properly: the
// positioning program leaves "Stagehand.run" and TovrinW "TovrinW.run"
// while they run. A guard looks for its marker five times, a second apart,
// and only then asks the operator.
#ifndef TOVRIN_TOVRINW_MARKER_GUARD_H_
#define TOVRIN_TOVRINW_MARKER_GUARD_H_

#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kPositionerMarker = "Stagehand.run";
constexpr const char* kInstanceMarker = "TovrinW.run";

// Returns once the marker cannot be opened for reading, waiting a second
// (on the platform's clock) between the first five looks. While it stays,
// asks Abort, Retry or Ignore with the text (Retry the default): Abort ends
// the program with exit code 1, Retry looks again at once, Ignore deletes
// the marker and returns.
void MarkerGuard(platform::Dialog* owner, const char* marker, const std::string& text);

#endif  // TOVRIN_TOVRINW_MARKER_GUARD_H_

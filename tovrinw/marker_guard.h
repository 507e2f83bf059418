// The start-up guards against a program that did not end properly: the
// positioning program leaves "Stagehand.run" and TovrinW "TovrinW.run"
// while they run. A guard looks for its marker five times, a second apart,
// and only then asks the operator. A selection program leaves
// "SelectionInProgress.run" (common/station/selection_marker.h) while it
// commits the layers and the beam, whose values are then not to be trusted.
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

// Start-up's warning (exclamation icon) while a selection marker asks for a
// selection (SelectionsLeftToRedo):
// the start-up goes on, since the operator reaches the selection programs
// through TovrinW's buttons, but the beam values it shows may belong to
// another layer set or beam.
void WarnOfIncompleteSelection(platform::Dialog* owner);
// The Run command's check: while a selection marker asks for a selection,
// false after
// the log line and the refusal (error icon), before anything is asked or
// written.
bool NoIncompleteSelection(platform::Dialog* owner);

#endif  // TOVRIN_TOVRINW_MARKER_GUARD_H_

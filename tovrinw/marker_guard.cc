/*
 * Holds start-up back while another program's run marker file exists, and reports selection
 * markers that ask for layers or beam to be selected again. MarkerGuard detects the marker only by
 * trying to open it for reading, waits quietly at first, then asks the operator until the marker
 * goes or is ignored. The two selection checks both build their text from SelectionsLeftToRedo and
 * SelectionsText: one warns and lets start-up go on, the other logs, refuses and tells the Run
 * command to stop.
 */
#include "tovrinw/marker_guard.h"

#include <cstdio>
#include <fstream>

#include "common/frame/messages.h"
#include "common/station/selection_marker.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "platform/program_exit.h"

namespace {

// Number of the first look that asks instead of waiting: looks 1 to 4 each wait a second, so the
// first question comes after four seconds.
constexpr int kQuietLooks = 5;

// A folder of the marker's name is no marker: start-up then fails to create
// the marker itself, with its message.
bool MarkerPresent(const char* marker) { return OpenInputFile(marker).is_open(); }

// "The last selection of the layers did not end properly"
std::string IncompleteSelectionText(const SelectionsToRedo& redo) {
  return "The last selection of " + SelectionsText(redo) + " did not end properly";
}

}  // namespace

void MarkerGuard(platform::Dialog* owner, const char* marker, const std::string& text) {
  for (int looks = 1; MarkerPresent(marker); ++looks) {
    if (looks < kQuietLooks) {
      platform::WaitTicks(1000);
      continue;
    }
    // Retry falls through to the next look at once, with no wait, because looks is already past
    // kQuietLooks.
    platform::Answer answer =
        ShowMessage(owner, text, platform::Buttons::AbortRetryIgnore, platform::Icon::Exclamation,
                    /*defaultButton=*/1);
    if (answer == platform::Answer::Abort) platform::FatalExit(1);
    if (answer == platform::Answer::Ignore) {
      // The result of remove is not checked; the guard returns whether or not the file went.
      std::remove(marker);
      return;
    }
  }
}

void WarnOfIncompleteSelection(platform::Dialog* owner) {
  SelectionsToRedo redo = SelectionsLeftToRedo();
  if (!redo.Any()) return;
  ShowWarning(owner, IncompleteSelectionText(redo) +
                         " - the beam parameters shown may be incorrect. Please select " +
                         SelectionsText(redo) + " again before starting a run.");
}

bool NoIncompleteSelection(platform::Dialog* owner) {
  SelectionsToRedo redo = SelectionsLeftToRedo();
  if (!redo.Any()) return true;
  // The log line and the error box carry the same text, so the log records why the run was
  // refused.
  AppendLogLine(owner, IncompleteSelectionText(redo) + " - run aborted.");
  ShowError(owner, IncompleteSelectionText(redo) + " - run aborted. Please select " +
                       SelectionsText(redo) + " again.");
  return false;
}

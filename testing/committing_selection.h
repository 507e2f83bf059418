// For race tests: another program's selection caught half way through its
// commit. It runs in a child process, which holds the selection marker as
// a running program does, has replaced the first of its committed files
// and waits to replace the others until the test lets it go on.
#ifndef TOVRIN_TESTING_COMMITTING_SELECTION_H_
#define TOVRIN_TESTING_COMMITTING_SELECTION_H_

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/station/selection_marker.h"

namespace platform {
class HeadlessBackend;
}
class WorkingFolder;

// A committed file's name and the content the selection gives it.
using CommittedFiles = std::vector<std::pair<std::string, std::string>>;

class CommittingSelection {
 public:
  // Starts the selection of kind in the working folder and returns once it
  // holds the marker and has replaced files[0] (or has ended on a failure).
  CommittingSelection(SelectionKind kind, const CommittedFiles& files);
  CommittingSelection(const CommittingSelection&) = delete;
  CommittingSelection& operator=(const CommittingSelection&) = delete;
  // Lets the selection finish, as Finish does.
  ~CommittingSelection();

  // Whether the selection waits half way, holding the marker.
  bool Waiting() const { return waiting_; }
  // Lets the selection replace the other files and complete; true when it
  // did.
  bool Finish();

 private:
  pid_t child_ = -1;
  int goOn_ = -1;  // closed to let the child go on
  bool waiting_ = false;
};

// Whether a selection of kind that another program starts now is refused
// with its warning, as it is while this process holds the marker.
bool SelectionRefusedElsewhere(SelectionKind kind);

// Whole selections that no station folder (testing/station_folder.h)
// holds: a 20Ne beam, and the layer set "Other.lay".
CommittedFiles NeonBeamFiles();
CommittedFiles OtherLayerFiles();

// The race of an action against another program's selection of kind
// committing (NeonBeamFiles or OtherLayerFiles), caught half way: action,
// which expects its own boxes (the warning among them) and clicks, must be
// refused with no box left, nothing in folder changed and nothing started;
// the selection, going on, must then leave its files whole and no marker.
void ExpectRefusedDuringCommit(platform::HeadlessBackend& backend, const WorkingFolder& folder,
                               SelectionKind committing, const std::function<void()>& action);

#endif  // TOVRIN_TESTING_COMMITTING_SELECTION_H_

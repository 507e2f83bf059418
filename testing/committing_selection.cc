/*
 * Holds a beam or layer selection half committed in a child process, so tests can see what another
 * program meets meanwhile. The constructor forks; the child takes the selection marker, marks the
 * commit begun, replaces the first file, writes one byte to the waiting pipe and blocks on the
 * go-on pipe. The parent reads that byte to know the child is parked. Finish closes the go-on
 * pipe, letting the child replace the remaining files and complete, then reaps it and reports
 * whether it exited with 0.
 */
#include "testing/committing_selection.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/replace_file.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/child_step.h"
#include "testing/working_folder.h"

namespace {

// The selection itself, in the child: its exit code tells how it ended.
int RunSelection(SelectionKind kind, const CommittedFiles& files, int waiting, int goOn) {
  SelectionMarker marker(kind);
  // Each failing step ends the child with its own code: 2 marker, 3 replacing a file, 4
  // signalling, 5 the pipe.
  if (!marker.Take(nullptr)) return 2;
  marker.CommitBegins();
  if (!ReplaceFileContent(files[0].first, files[0].second)) return 3;
  char stopped = 'w';
  if (write(waiting, &stopped, 1) != 1) return 4;
  char ignored;
  if (read(goOn, &ignored, 1) != 0) return 5;  // only the end of the pipe lets it go on
  for (size_t i = 1; i < files.size(); ++i)
    if (!ReplaceFileContent(files[i].first, files[i].second)) return 3;
  marker.Complete();
  return 0;
}

}  // namespace

CommittingSelection::CommittingSelection(SelectionKind kind, const CommittedFiles& files) {
  int waiting[2];
  int goOn[2];
  if (pipe(waiting) != 0) return;
  if (pipe(goOn) != 0) {
    close(waiting[0]);
    close(waiting[1]);
    return;
  }
  // If fork fails, child_ is negative, so waiting_ stays false and Finish returns false.
  child_ = fork();
  if (child_ == 0) {
    // Each side closes the ends it does not use; if the child kept goOn's write end, its read
    // would never see end of file.
    close(waiting[0]);
    close(goOn[1]);
    // The child exits with 6 when RunSelection throws.
    int code = 6;
    try {
      code = RunSelection(kind, files, waiting[1], goOn[0]);
    } catch (...) {
    }
    // No destructor of the test's objects runs here: the folder is the test's.
    _exit(code);
  }
  close(waiting[1]);
  close(goOn[0]);
  goOn_ = goOn[1];
  char stopped = 0;
  // Because the parent closed waiting's write end above, a child that exits before writing makes
  // this read return 0 instead of blocking.
  waiting_ = child_ > 0 && read(waiting[0], &stopped, 1) == 1;
  close(waiting[0]);
}

CommittingSelection::~CommittingSelection() { Finish(); }

bool CommittingSelection::Finish() {
  // Closing goOn_ before waitpid is what releases the child; reaping first would wait forever.
  if (goOn_ >= 0) close(goOn_);
  goOn_ = -1;
  waiting_ = false;
  if (child_ <= 0) return false;
  int status = 0;
  pid_t ended = waitpid(child_, &status, 0);
  child_ = -1;
  return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A second process tries to take the same kind of marker; this returns true only if the take is
// refused with the exclamation box, while a successful take exits with 8.
bool SelectionRefusedElsewhere(SelectionKind kind) {
  platform::HeadlessBackend elsewhere;
  elsewhere.ExpectBox(
      {.text = "Another selection of the layers or the beam is in progress - request ignored.",
       .icon = platform::Icon::Exclamation});
  auto select = [&elsewhere, kind] {
    platform::ScopedBackend use(elsewhere);
    SelectionMarker selection(kind);
    if (selection.Take(nullptr)) platform::FatalExit(8);
  };
  auto nothingToPrepare = [] { return true; };
  return ExitCodeInChild(elsewhere, nothingToPrepare, select) == 0;
}

CommittedFiles NeonBeamFiles() {
  return {{"CurrentBeamNZAMeV.dat", "60   10   19.9924   299.886\n"},
          {"CurrentBeamDELReB.dat", "60   0   290   3.1   190   299.886   12\n"},
          {"CurrentBeamName.dat", "15.0 MeV/u 20Ne @ K150\n"}};
}

CommittedFiles OtherLayerFiles() {
  return {{"CurrentLayerFileName.dat", "Other.lay\n"},
          {"LayerSummary.dat", "kapton   FIX   25  um\n"},
          {"CurrentLayersReversed.dat", "kapton\n1.42\t1\t0\n6\t12.011\t1\t1\n25\t12.011\t0\n"}};
}

// Holds the other selection's commit open, runs action and checks that it changed no file and
// started nothing; then lets the commit finish and checks each committed file and that the marker
// is gone.
void ExpectRefusedDuringCommit(platform::HeadlessBackend& backend, const WorkingFolder& folder,
                               SelectionKind committing, const std::function<void()>& action) {
  const CommittedFiles files =
      committing == SelectionKind::kBeam ? NeonBeamFiles() : OtherLayerFiles();
  CommittingSelection other(committing, files);
  ASSERT_TRUE(other.Waiting());
  const auto before = folder.Contents();
  action();
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(folder.Contents(), before) << "nothing logged or written";
  EXPECT_TRUE(backend.ProcessCalls().empty());

  ASSERT_TRUE(other.Finish());
  for (const auto& [name, content] : files) EXPECT_EQ(folder.Read(name), content) << name;
  EXPECT_FALSE(folder.Exists(kSelectionMarker));
}

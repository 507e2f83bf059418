#include "common/station/selection_marker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "platform/held_marker.h"
#include "platform/program_exit.h"
#include "testing/ordinary_user.h"
#include "testing/working_folder.h"

// For the failures: the selections asked for, by the marker's words.
void PrintTo(const SelectionsToRedo& redo, std::ostream* out) {
  *out << (redo.layers ? "layers" : "") << (redo.layers && redo.beam ? " " : "")
       << (redo.beam ? "beam" : "") << (redo.Any() ? "" : "none");
}

namespace {

using platform::Icon;
constexpr SelectionsToRedo kNone{};
constexpr SelectionsToRedo kLayers{.layers = true};
constexpr SelectionsToRedo kBeam{.beam = true};
constexpr SelectionsToRedo kBoth{.layers = true, .beam = true};

class SelectionMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameState("Plypicker");
    ResetStationState();
  }
  std::string Marker() const { return folder.Read(kSelectionMarker); }
  bool MarkerThere() const { return folder.Exists(kSelectionMarker); }
  // What a selection that takes the marker over finds in it: a
  // recomputation leaves the marker asking for what it found.
  SelectionsToRedo FoundByTakeOver() {
    SelectionMarker marker(SelectionKind::kBeamRecomputation);
    if (!marker.Take(nullptr)) {
      ADD_FAILURE() << "the marker could not be taken over";
      return {};
    }
    marker.Complete();
    return SelectionsLeftToRedo();
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(SelectionMarkerTest, TheMarkerSaysWhichSelectionsToMakeAgain) {
  EXPECT_EQ(SelectionsLeftToRedo(), kNone) << "no marker";
  const struct {
    std::string content;
    SelectionsToRedo redo;
  } cases[] = {
      {"layers\n", kLayers},
      {"beam\n", kBeam},
      {"layers beam\n", kBoth},
      {"beam layers\r\n", kBoth},
      // Anything else does not say which, so both are asked for.
      {"", kBoth},
      {"layers", kBoth},  // cut before its line end
      {"lay", kBoth},
      {"\n", kBoth},
      {"layers\nbeam\n", kBoth},
      {"layers dust\n", kBoth},
      // A completed selection's marker that could not be removed.
      {"none\n", kNone},
      {"none\r\n", kNone},
      {"none beam\n", kBoth},
      // A hand edit's blanks are read up to 64 bytes, the line end
      // included; a byte more is longer than any marker, and what it says
      // further on is not read.
      {"layers" + std::string(57, ' ') + "\n", kLayers},    // 64 bytes
      {"layers" + std::string(56, ' ') + "\r\n", kLayers},  // 64 bytes
      {"layers" + std::string(58, ' ') + "\n", kBoth},      // 65 bytes
      {"layers" + std::string(57, ' ') + "\n\n", kBoth},    // 64 sound bytes and one more
      {"layers" + std::string(60, ' ') + "\n", kBoth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.content.size()) + " bytes: \"" + c.content + '"');
    folder.Write(kSelectionMarker, c.content);
    EXPECT_EQ(SelectionsLeftToRedo(), c.redo) << "looked at";
    EXPECT_EQ(FoundByTakeOver(), c.redo) << "taken over";
  }
  std::filesystem::remove(kSelectionMarker);
  std::filesystem::create_directory(kSelectionMarker);
  EXPECT_EQ(SelectionsLeftToRedo(), kBoth) << "a folder in its place";
  EXPECT_EQ(SelectionsText(kLayers), "the layers");
  EXPECT_EQ(SelectionsText(kBeam), "the beam");
  EXPECT_EQ(SelectionsText(kBoth), "the layers and the beam");
}

// How a selection ends.
enum class End { kComplete, kReleasedBeforeCommit, kReleasedAfterCommit };

TEST_F(SelectionMarkerTest, ASelectionLeavesOnlyWhatItDidNotMakeWhole) {
  const struct {
    const char* found;  // nullptr: no marker before
    SelectionKind kind;
    End end;
    const char* during;
    const char* after;  // nullptr: no marker after
  } cases[] = {
      {nullptr, SelectionKind::kLayers, End::kComplete, "layers\n", nullptr},
      {nullptr, SelectionKind::kBeam, End::kReleasedBeforeCommit, "beam\n", nullptr},
      {nullptr, SelectionKind::kBeam, End::kReleasedAfterCommit, "beam\n", "beam\n"},
      {"layers\n", SelectionKind::kLayers, End::kComplete, "layers\n", nullptr},
      {"layers\n", SelectionKind::kBeam, End::kComplete, "layers beam\n", "layers\n"},
      {"beam\n", SelectionKind::kLayers, End::kComplete, "layers beam\n", "beam\n"},
      {"beam\n", SelectionKind::kLayers, End::kReleasedBeforeCommit, "layers beam\n", "beam\n"},
      {"beam\n", SelectionKind::kLayers, End::kReleasedAfterCommit, "layers beam\n",
       "layers beam\n"},
      {"", SelectionKind::kBeam, End::kComplete, "layers beam\n", "layers\n"},
      {"", SelectionKind::kBeam, End::kReleasedBeforeCommit, "layers beam\n", "layers beam\n"},
      // TovrinW's recomputation copies back what is committed: it makes
      // no left-over beam whole, but one cut short leaves its own.
      {nullptr, SelectionKind::kBeamRecomputation, End::kComplete, "beam\n", nullptr},
      {"beam\n", SelectionKind::kBeamRecomputation, End::kComplete, "beam\n", "beam\n"},
      {"layers\n", SelectionKind::kBeamRecomputation, End::kComplete, "layers beam\n", "layers\n"},
      {nullptr, SelectionKind::kBeamRecomputation, End::kReleasedBeforeCommit, "beam\n", nullptr},
      {nullptr, SelectionKind::kBeamRecomputation, End::kReleasedAfterCommit, "beam\n", "beam\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.found ? c.found : "(none)") + " -> " + c.during);
    std::filesystem::remove(kSelectionMarker);
    if (c.found) folder.Write(kSelectionMarker, c.found);
    SelectionMarker marker(c.kind);
    ASSERT_TRUE(marker.Take(nullptr));
    EXPECT_EQ(Marker(), c.during);
    if (c.end == End::kReleasedAfterCommit) marker.CommitBegins();
    if (c.end == End::kComplete)
      marker.Complete();
    else
      marker.Release();
    EXPECT_EQ(MarkerThere(), c.after != nullptr);
    if (c.after) {
      EXPECT_EQ(Marker(), c.after);
    }
    // Let go: the next selection takes it over.
    SelectionMarker next(SelectionKind::kLayers);
    EXPECT_TRUE(next.Take(nullptr));
    next.Complete();
  }
}

TEST_F(SelectionMarkerTest, AProgramEndingInTheMiddleLeavesTheMarkerOnlyOnceCommitsBegan) {
  for (bool commitBegun : {false, true}) {
    SCOPED_TRACE(commitBegun);
    folder.Write(kSelectionMarker, "beam\n");
    EXPECT_THROW(
        {
          SelectionMarker marker(SelectionKind::kLayers);
          ASSERT_TRUE(marker.Take(nullptr));
          if (commitBegun) marker.CommitBegins();
          platform::FatalExit(1);
        },
        platform::ProgramExit);
    EXPECT_EQ(Marker(), commitBegun ? "layers beam\n" : "beam\n");
  }
}

TEST_F(SelectionMarkerTest, AMarkerHeldByARunningProgramRefusesTheSelection) {
  platform::HeldMarker running;
  ASSERT_EQ(running.Hold(kSelectionMarker), platform::HeldMarker::Take::kCreated);
  ASSERT_TRUE(running.Write("beam\n"));
  backend.ExpectBox(
      {.text = "Another selection of the layers or the beam is in progress - request ignored.",
       .caption = "Plypicker",
       .buttons = platform::Buttons::Ok,
       .icon = Icon::Exclamation});
  {
    SelectionMarker refused(SelectionKind::kLayers);
    EXPECT_FALSE(refused.Take(nullptr));
    refused.CommitBegins();
    refused.Complete();
  }
  EXPECT_EQ(Marker(), "beam\n");
  EXPECT_TRUE(running.Held());
}

// The bytes this process has read from files so far, as the system counts
// them; -1 where it does not.
long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// A 2 GB marker (sparse) is no marker of ours: it asks for both, and
// neither the look at it nor its take-over reads it whole.
TEST_F(SelectionMarkerTest, AHugeMarkerAsksForBothWithoutBeingReadWhole) {
  folder.Write(kSelectionMarker, "layers\n");
  std::filesystem::resize_file(kSelectionMarker, std::uintmax_t{2} << 30);
  const long long readBefore = BytesReadSoFar();
  EXPECT_EQ(SelectionsLeftToRedo(), kBoth);
  SelectionMarker marker(SelectionKind::kLayers);
  ASSERT_TRUE(marker.Take(nullptr));
  const long long readAfter = BytesReadSoFar();
  marker.Complete();
  EXPECT_EQ(Marker(), "beam\n") << "taken over as asking for both";
  if (readBefore < 0) GTEST_SKIP() << "the system does not count the bytes read";
  EXPECT_LT(readAfter - readBefore, 1 << 20);
}

// A completed selection whose marker cannot be removed (a folder the
// ordinary user may not change) says so, and leaves the marker asking for
// nothing rather than for the selections it made.
TEST_F(SelectionMarkerTest, AMarkerThatCannotBeRemovedIsReportedAndAsksForNothing) {
  namespace fs = std::filesystem;
  const struct {
    const char* found;  // left over: a new marker cannot be made there
    End end;
  } cases[] = {
      {"layers\n", End::kComplete},
      {"none\n", End::kReleasedBeforeCommit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    folder.Write(kSelectionMarker, c.found);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    backend.ExpectBox({.text = "Error deleting file SelectionInProgress.run - please fix the "
                               "problem and restart the program.",
                       .caption = "Plypicker",
                       .icon = Icon::Error});
    EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, folder.path(),
                                     [end = c.end] {
                                       SelectionMarker marker(SelectionKind::kLayers);
                                       if (!marker.Take(nullptr)) platform::FatalExit(8);
                                       if (end == End::kComplete)
                                         marker.Complete();
                                       else
                                         marker.Release();
                                     }),
              0);
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(Marker(), "none\n");
    EXPECT_EQ(SelectionsLeftToRedo(), kNone);
  }
}

TEST_F(SelectionMarkerTest, AMarkerThatCannotBeMadeEndsTheProgram) {
  std::filesystem::create_directory(kSelectionMarker);
  backend.ExpectBox({.text = OpeningErrorText(kSelectionMarker), .icon = Icon::Error});
  SelectionMarker marker(SelectionKind::kBeam);
  EXPECT_THROW(marker.Take(nullptr), platform::ProgramExit);
  EXPECT_TRUE(std::filesystem::is_directory(kSelectionMarker));
}

}  // namespace

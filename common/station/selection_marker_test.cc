#include "common/station/selection_marker.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "platform/held_marker.h"
#include "platform/program_exit.h"
#include "testing/working_folder.h"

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

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(SelectionMarkerTest, TheMarkerSaysWhichSelectionsToMakeAgain) {
  EXPECT_EQ(SelectionsLeftToRedo(), kNone) << "no marker";
  const struct {
    const char* content;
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
  };
  for (const auto& c : cases) {
    folder.Write(kSelectionMarker, c.content);
    EXPECT_EQ(SelectionsLeftToRedo(), c.redo) << '"' << c.content << '"';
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

TEST_F(SelectionMarkerTest, AMarkerThatCannotBeMadeEndsTheProgram) {
  std::filesystem::create_directory(kSelectionMarker);
  backend.ExpectBox({.text = OpeningErrorText(kSelectionMarker), .icon = Icon::Error});
  SelectionMarker marker(SelectionKind::kBeam);
  EXPECT_THROW(marker.Take(nullptr), platform::ProgramExit);
  EXPECT_TRUE(std::filesystem::is_directory(kSelectionMarker));
}

}  // namespace

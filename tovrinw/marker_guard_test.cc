/*
 * Tests MarkerGuard against the headless backend's clock and queued message boxes. No marker means
 * no wait and no box; a staying marker waits four seconds before asking, Retry asks again at once
 * and Ignore deletes it; Abort exits with code 1 and keeps it; a marker that vanishes during the
 * wait ends the guard silently.
 */
#include "tovrinw/marker_guard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/exit_code.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;

constexpr const char* kText = "The positioning program did not end properly.";

class MarkerGuardTest : public TovrinWTest {
 protected:
  void ExpectQuestion(Answer answer) {
    // Queues the box the guard is expected to show, with the answer the backend gives back.
    backend.ExpectBox({.text = kText,
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::AbortRetryIgnore,
                       .icon = platform::Icon::Exclamation,
                       .defaultButton = 1,
                       .answer = answer});
  }
};

TEST_F(MarkerGuardTest, WithoutTheMarkerThereIsNoWaitAndNoQuestion) {
  MarkerGuard(nullptr, "Stagehand.run", kText);
  EXPECT_EQ(backend.TickCount(), 0);
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(MarkerGuardTest, AStayingMarkerIsLookedAtFiveTimesThenRetryAsksAtOnceAndIgnoreDeletes) {
  folder.Write("Stagehand.run", "");
  ExpectQuestion(Answer::Retry);
  ExpectQuestion(Answer::Retry);
  ExpectQuestion(Answer::Ignore);
  MarkerGuard(nullptr, "Stagehand.run", kText);
  // Looks 1 to 4 wait 1000 ticks each, giving 4000; looks 5, 6 and 7 ask without waiting, the last
  // answered Ignore.
  EXPECT_EQ(backend.TickCount(), 4000) << "four waits of a second, none after the first box";
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(folder.Exists("Stagehand.run"));
}

TEST_F(MarkerGuardTest, AbortEndsTheProgramAndKeepsTheMarker) {
  folder.Write("TovrinW.run", "");
  ExpectQuestion(Answer::Abort);
  // Abort ends the program, so the guard runs inside ExitCodeOf, which yields the exit code for
  // the check.
  EXPECT_EQ(ExitCodeOf([] { MarkerGuard(nullptr, "TovrinW.run", kText); }), 1);
  EXPECT_TRUE(folder.Exists("TovrinW.run"));
}

// The positioning program ends during the wait.
class VanishingMarkerBackend : public platform::HeadlessBackend {
 public:
  void Sleep(int ms) override {
    HeadlessBackend::Sleep(ms);
    // Trace: look 1 waits to 1000, look 2 waits to 2000 and the marker is removed, so look 3 finds
    // nothing and the guard returns.
    if (TickCount() >= 2000) std::filesystem::remove("Stagehand.run");
  }
};

TEST_F(MarkerGuardTest, AMarkerThatVanishesWhileWaitingLetsStartUpGoOn) {
  VanishingMarkerBackend vanishing;
  // Installs the vanishing backend for this test's scope, so the guard's waits reach its Sleep.
  platform::ScopedBackend installed(vanishing);
  folder.Write("Stagehand.run", "");
  MarkerGuard(nullptr, "Stagehand.run", kText);
  EXPECT_EQ(vanishing.TickCount(), 2000);
  EXPECT_TRUE(vanishing.ShownBoxes().empty());
}

}  // namespace

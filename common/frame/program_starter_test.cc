/*
 * Tests program starting against a headless backend installed for each test, with the caption
 * reset to "Plypicker" before each.
 */
#include "common/frame/program_starter.h"

#include <gtest/gtest.h>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "platform/headless_backend.h"

namespace {

using platform::Buttons;
using platform::Icon;

class ProgramStarterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFrameState("Plypicker"); }
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(ProgramStarterTest, StartsTheCommandLineThroughTheNameBuffer) {
  WorkString = "TovrinW.exe   ";
  StartProgram(nullptr);
  EXPECT_EQ(backend.StartedPrograms(), (std::vector<std::string>{"TovrinW.exe"}));
  EXPECT_TRUE(backend.ShownBoxes().empty());
  // "TovrinW.exe" has 11 characters, so after its three blanks are trimmed the last kept index is
  // 10.
  EXPECT_EQ(CommandBufferLast, 10);
}

TEST_F(ProgramStarterTest, AFailedStartIsReportedWithTheProgramsCaption) {
  backend.MarkMissing("Stagehand.exe");
  backend.ExpectBox({.text = "Unable to start Stagehand.exe",
                     .caption = "Plypicker",
                     .buttons = Buttons::Ok,
                     .icon = Icon::Exclamation});
  // StartSuccessor puts the name into WorkString, the missing program fails to start, and the
  // expected warning box is shown.
  StartSuccessor(nullptr, "Stagehand.exe");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(backend.StartedPrograms().empty());
}

TEST_F(ProgramStarterTest, AnEmptyCommandLineFails) {
  backend.ExpectBox({.text = "Unable to start ", .icon = Icon::Exclamation});
  WorkString = "";
  StartProgram(nullptr);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  // No process call at all: the empty line is refused before the backend is asked.
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

}  // namespace

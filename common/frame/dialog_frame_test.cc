/*
 * Tests the shared dialog frame against a headless backend installed for each test. It covers the
 * separator, About item and icon that set-up adds, and the About box shown for command 16 whatever
 * its low bits. It also covers other commands being returned as unhandled.
 */
#include "common/frame/dialog_frame.h"

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/resources.h"
#include "testing/about_box.h"

namespace {

constexpr AboutTexts kSampleAbout = {"About Sample", "Sample Version 2024", "&About Sample..."};

using MenuItems = std::vector<std::pair<int, std::string>>;

class FrameTest : public ::testing::Test {
 protected:
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  platform::Dialog dialog{platform::DialogTemplate{102, "Sample", 100, 50}};
};

TEST_F(FrameTest, SetUpAppendsTheAboutItemAfterASeparatorAndSetsTheIcon) {
  SetUpDialogFrame(dialog, kSampleAbout);
  EXPECT_EQ(dialog.SystemMenu(), (MenuItems{{0, ""}, {16, "&About Sample..."}}));
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
}

TEST_F(FrameTest, AnEmptyMenuTextAddsNoItem) {
  SetUpDialogFrame(dialog, AboutTexts{"About X", "X Version 2024", ""});
  EXPECT_TRUE(dialog.SystemMenu().empty());
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
}

TEST_F(FrameTest, TheAboutCommandShowsTheProgramsAboutBox) {
  // The desktop may set the command's lowest four bits.
  for (int command : {16, 16 | 0x3, 16 | 0xF}) {
    // Each command gets a fresh record and its own expected box, so every pass must show one About
    // box.
    ShownAboutBox shown;
    ExpectAboutBox(backend, shown);
    EXPECT_TRUE(HandleAboutCommand(command, kSampleAbout));
    EXPECT_EQ(shown.title, "About Sample");
    EXPECT_EQ(shown.version, "Sample Version 2024");
  }
}

TEST_F(FrameTest, OtherCommandsAreLeftToTheCaller) {
  // Close, minimise, move: the desktop's own commands open no box (the
  // headless backend would throw on an unexpected dialog).
  for (int command : {0xF060, 0xF020, 0xF010, 32, 0})
    EXPECT_FALSE(HandleAboutCommand(command, kSampleAbout)) << command;
}

}  // namespace

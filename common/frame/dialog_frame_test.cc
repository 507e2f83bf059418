#include "common/frame/dialog_frame.h"

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/resources.h"

namespace {

using MenuItems = std::vector<std::pair<int, std::string>>;

class FrameTest : public ::testing::Test {
 protected:
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  platform::Dialog dialog{platform::DialogTemplate{102, "Plypicker", 100, 50}};
};

TEST_F(FrameTest, SetUpAppendsTheAboutItemAfterASeparatorAndSetsTheIcon) {
  SetUpDialogFrame(dialog, kPlypickerAbout);
  EXPECT_EQ(dialog.SystemMenu(), (MenuItems{{0, ""}, {16, "&About Plypicker..."}}));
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
    std::string title, version;
    backend.ExpectModal([&](platform::Dialog& about) {
      title = about.Template().title;
      version = about.GetItemText(kAboutVersionId);
      about.UserClick(platform::kIdOk);
    });
    EXPECT_TRUE(HandleAboutCommand(command, kRigpickerAbout));
    EXPECT_EQ(title, "About Rigpicker");
    EXPECT_EQ(version, "Rigpicker Version 2024");
  }
}

TEST_F(FrameTest, OtherCommandsAreLeftToTheCaller) {
  // Close, minimise, move: the desktop's own commands open no box (the
  // headless backend would throw on an unexpected dialog).
  for (int command : {0xF060, 0xF020, 0xF010, 32, 0})
    EXPECT_FALSE(HandleAboutCommand(command, kTovrinWAbout)) << command;
}

}  // namespace

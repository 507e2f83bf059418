#include "common/frame/about_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/resources.h"

namespace {

using platform::ControlKind;

TEST(AboutDialogTest, EachProgramGetsItsOwnTitleAndVersionLine) {
  struct Case {
    AboutTexts texts;
    std::string title;
    std::string version;
  };
  const Case cases[] = {
      {kTovrinWAbout, "About TovrinW", "Tovrin Version 2024"},
      {kPlywrightAbout, "About Plywright", "Plywright Version 2024"},
      {kPlypickerAbout, "About Plypicker", "Plypicker Version 2024"},
      {kIonforgeAbout, "About Ionforge", "Ionforge Version 2024"},
      {kIonpickerAbout, "About Ionpicker", "Ionpicker Version 2024"},
      {kTallymanAbout, "About Tallyman", "Tallyman Version 2024"},
      {kRigpickerAbout, "About Rigpicker", "Rigpicker Version 2024"},
  };
  for (const Case& c : cases) {
    CAboutDlg about(c.texts);
    EXPECT_EQ(about.Template().id, 100);
    EXPECT_EQ(about.Template().title, c.title);
    EXPECT_EQ(about.GetItemText(kAboutVersionId), c.version);
  }
}

TEST(AboutDialogTest, ShowsTheProgramIconAndAnOkButtonTakenByEnter) {
  CAboutDlg about(kTovrinWAbout);
  bool hasIcon = false;
  for (const platform::ControlSpec& declared : about.Controls())
    hasIcon |= declared.kind == ControlKind::Picture && declared.bitmap == platform::kProgramIcon;
  EXPECT_TRUE(hasIcon);
  const platform::ControlSpec& ok = about.Declaration(platform::kIdOk);
  EXPECT_EQ(ok.kind, ControlKind::PushButton);
  EXPECT_EQ(ok.caption, "OK");
  EXPECT_TRUE(ok.style & platform::kDefaultButton);
}

TEST(AboutDialogTest, OkOrEnterClosesIt) {
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  for (bool byEnter : {false, true}) {
    CAboutDlg about(kIonpickerAbout);
    backend.ExpectModal([byEnter](platform::Dialog& dialog) {
      if (byEnter)
        dialog.UserEnter();
      else
        dialog.UserClick(platform::kIdOk);
      EXPECT_TRUE(dialog.Ended());
    });
    EXPECT_EQ(about.DoModal(), platform::kIdOk);
  }
}

}  // namespace

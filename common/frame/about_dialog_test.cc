/*
 * Checks the About box built from two programs' texts. It covers the template id, title and
 * version line, the program-icon picture and the default OK button. It also checks that a modal
 * run closed by OK or by Enter ends with the OK id.
 */
#include "common/frame/about_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/resources.h"

namespace {

using platform::ControlKind;

// Two programs' texts, as each program passes its own.
constexpr AboutTexts kFirstProgram = {"About First", "First Version 2024", "&About First..."};
constexpr AboutTexts kSecondProgram = {"About Second", "Second Version 1.0", "&About Second..."};

TEST(AboutDialogTest, EachProgramGetsItsOwnTitleAndVersionLine) {
  for (const AboutTexts& texts : {kFirstProgram, kSecondProgram}) {
    CAboutDlg about(texts);
    EXPECT_EQ(about.Template().id, 100);
    EXPECT_EQ(about.Template().title, texts.title);
    EXPECT_EQ(about.GetItemText(kAboutVersionId), texts.version);
  }
}

TEST(AboutDialogTest, ShowsTheProgramIconAndAnOkButtonTakenByEnter) {
  CAboutDlg about(kFirstProgram);
  bool hasIcon = false;
  // The picture has no id, so the declared controls are searched for a picture showing the program
  // icon.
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
    CAboutDlg about(kSecondProgram);
    // The headless backend calls this while DoModal runs, acting as the user; Enter takes the
    // default button, so both ways return kIdOk.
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

// For the programs' tests of their About item: what the About box showed.
#ifndef TOVRIN_TESTING_ABOUT_BOX_H_
#define TOVRIN_TESTING_ABOUT_BOX_H_

#include <gtest/gtest.h>

#include <string>

#include "common/frame/about_dialog.h"
#include "common/frame/dialog_frame.h"
#include "platform/dialog.h"
#include "platform/headless_backend.h"

struct ShownAboutBox {
  std::string title;
  std::string version;
};

// The next modal dialog is taken for the About box: its title and version
// line are recorded in shown, and its OK button closes it.
inline void ExpectAboutBox(platform::HeadlessBackend& backend, ShownAboutBox& shown) {
  backend.ExpectModal([&shown](platform::Dialog& about) {
    shown = {about.Template().title, about.GetItemText(kAboutVersionId)};
    about.UserClick(platform::kIdOk);
  });
}

// Chooses the dialog's About item: the box shows title and version, OK
// closes it, and the dialog stays open.
inline void ExpectAboutItemShows(platform::HeadlessBackend& backend, platform::Dialog& dialog,
                                 const std::string& title, const std::string& version) {
  ShownAboutBox shown;
  ExpectAboutBox(backend, shown);
  dialog.UserSysCommand(kAboutCommand);
  EXPECT_EQ(shown.title, title);
  EXPECT_EQ(shown.version, version);
  EXPECT_FALSE(dialog.Ended());
}

#endif  // TOVRIN_TESTING_ABOUT_BOX_H_

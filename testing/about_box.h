// For the programs' tests of their About item: what the About box showed.
#ifndef TOVRIN_TESTING_ABOUT_BOX_H_
#define TOVRIN_TESTING_ABOUT_BOX_H_

#include <string>

#include "common/frame/about_dialog.h"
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

#endif  // TOVRIN_TESTING_ABOUT_BOX_H_

// For tests of the programs' application classes: the dialog that the
// application runs, seen and ended at once on the headless backend.
#ifndef TOVRIN_TESTING_OPENED_DIALOG_H_
#define TOVRIN_TESTING_OPENED_DIALOG_H_

#include <string>

#include "platform/dialog.h"
#include "platform/headless_backend.h"

struct OpenedDialog {
  int templateId = 0;
  std::string title;
};

// The next modal dialog is recorded in opened and ended with result.
inline void ExpectOneDialog(platform::HeadlessBackend& backend, OpenedDialog& opened,
                            int result = platform::kIdCancel) {
  backend.ExpectModal([&opened, result](platform::Dialog& dialog) {
    opened = {dialog.Template().id, dialog.Template().title};
    dialog.EndDialog(result);
  });
}

#endif  // TOVRIN_TESTING_OPENED_DIALOG_H_

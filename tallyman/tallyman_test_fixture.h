// What Tallyman's dialog tests share: a headless desktop, an empty working
// folder, the dialog, and a fresh program state under Tallyman's caption.
#ifndef TOVRIN_TALLYMAN_TALLYMAN_TEST_FIXTURE_H_
#define TOVRIN_TALLYMAN_TALLYMAN_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/state/common_state.h"
#include "platform/headless_backend.h"
#include "tallyman/main_dialog.h"
#include "tallyman/main_dialog_template.h"
#include "testing/dialog_checks.h"
#include "testing/working_folder.h"

class TallymanTest : public ::testing::Test {
 protected:
  TallymanTest() { ResetCommonState("Tallyman"); }

  // The next box: its text, Tallyman's caption, and the buttons and icon
  // of a question or an error.
  void ExpectQuestion(const std::string& text, platform::Answer answer) {
    backend.ExpectBox({.text = text,
                       .caption = "Tallyman",
                       .buttons = platform::Buttons::YesNo,
                       .icon = platform::Icon::Question,
                       .answer = answer});
  }
  void ExpectError(const std::string& text) {
    backend.ExpectBox({.text = text,
                       .caption = "Tallyman",
                       .buttons = platform::Buttons::Ok,
                       .icon = platform::Icon::Error});
  }

  // The files the viewer was asked to show, by the names of their copies.
  std::vector<std::string> Viewed() const {
    std::vector<std::string> copies;
    for (const platform::ProcessCall& call : backend.ProcessCalls()) {
      EXPECT_EQ(call.kind, platform::ProcessCall::Kind::ViewText);
      copies.insert(copies.end(), call.argv.begin(), call.argv.end());
    }
    return copies;
  }

  const std::vector<std::string>& Items(int list) const { return dialog.State(list).items; }
  int IndexOf(int list, const std::string& name) const {
    int index = ListIndexOf(dialog, list, name);
    if (index < 0) ADD_FAILURE() << name << " is not listed";
    return index;
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  CTallymanDlg dialog;
};

#endif  // TOVRIN_TALLYMAN_TALLYMAN_TEST_FIXTURE_H_

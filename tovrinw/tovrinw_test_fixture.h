// What the main dialog's tests share: a headless desktop, a temporary
// working folder, the program's caption and a fresh program state, and
// short forms for the boxes and log lines the tests look for.
#ifndef TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_
#define TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/common_state.h"
#include "common/station/station_mode.h"
#include "platform/headless_backend.h"
#include "testing/working_folder.h"
#include "tovrinw/station_state.h"

class TovrinWTest : public ::testing::Test {
 protected:
  TovrinWTest() {
    ResetCommonState("Tovrin");
    ResetTovrinWState();
  }

  // A box with the program's caption and OK only.
  void ExpectOkBox(const std::string& text, platform::Icon icon) {
    backend.ExpectBox(
        {.text = text, .caption = "Tovrin", .buttons = platform::Buttons::Ok, .icon = icon});
  }
  void ExpectError(const std::string& text) { ExpectOkBox(text, platform::Icon::Error); }

  // The user log "run2024" in the working folder (station mode 3).
  void UseLog() { folder.Write("CurrentLogFileName.dat", "run2024\n"); }
  // Its messages, without their 22-character time stamps.
  std::vector<std::string> LogMessages(const std::string& log = "run2024") const {
    std::istringstream in(folder.Read(log));
    std::vector<std::string> messages;
    for (std::string line; std::getline(in, line);)
      messages.push_back(line.size() >= 22 ? line.substr(22) : "(short) " + line);
    return messages;
  }

  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  WorkingFolder folder;
};

#endif  // TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_

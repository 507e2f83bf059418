// What the main dialog's tests share: a headless desktop, a temporary
// working folder, the program's caption and a fresh program state.
#ifndef TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_
#define TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_

#include <gtest/gtest.h>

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

  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  WorkingFolder folder;
};

#endif  // TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_

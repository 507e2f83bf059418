// What Rigpicker's dialog tests share: a headless desktop, a working folder
// with a station mode file, and the program's fresh state.
#ifndef TOVRIN_RIGPICKER_RIGPICKER_TEST_FIXTURE_H_
#define TOVRIN_RIGPICKER_RIGPICKER_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include "common/state/common_state.h"
#include "platform/headless_backend.h"
#include "testing/working_folder.h"

class RigpickerTest : public ::testing::Test {
 protected:
  // The caption starts out empty: Rigpicker sets its own when it opens.
  RigpickerTest() {
    ResetCommonState("");
    folder.Write("DemoStatus.dat", "1");
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

#endif  // TOVRIN_RIGPICKER_RIGPICKER_TEST_FIXTURE_H_

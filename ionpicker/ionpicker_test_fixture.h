// What Ionpicker's dialog tests share: a headless desktop, a temporary
// station folder with the demo's K150 beam list and the program's fresh
// state.
#ifndef TOVRIN_IONPICKER_IONPICKER_TEST_FIXTURE_H_
#define TOVRIN_IONPICKER_IONPICKER_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/station/station_mode.h"
#include "platform/headless_backend.h"
#include "testing/demo_files.h"
#include "testing/station_folder.h"

class IonpickerTest : public ::testing::Test {
 protected:
  IonpickerTest() {
    ResetProgramGlobals("Ionpicker", 0);
    WriteBeamProgramStation(folder);
    CopyK150BeamList(folder);
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

#endif  // TOVRIN_IONPICKER_IONPICKER_TEST_FIXTURE_H_

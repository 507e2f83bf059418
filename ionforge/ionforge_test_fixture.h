// What Ionforge's dialog tests share: a headless desktop, a temporary
// station folder with the demo's element files, a current listed beam and
// a bare silicon device, and the program's fresh state.
#ifndef TOVRIN_IONFORGE_IONFORGE_TEST_FIXTURE_H_
#define TOVRIN_IONFORGE_IONFORGE_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "testing/demo_files.h"
#include "testing/station_folder.h"

class IonforgeTest : public ::testing::Test {
 protected:
  IonforgeTest() {
    ResetProgramGlobals("Ionforge", 0);
    WriteBeamProgramStation(folder);
    CopyElementFiles(folder);
    // As Ionpicker leaves it when it hands over.
    folder.Write("UpdateHistory.dat", "0\n");
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

#endif  // TOVRIN_IONFORGE_IONFORGE_TEST_FIXTURE_H_

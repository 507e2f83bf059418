// What Ionforge's dialog tests share: a headless desktop, a temporary
// station folder with the demo's element files, a current listed beam and
// a bare silicon device, and the program's fresh state.
#ifndef TOVRIN_IONFORGE_IONFORGE_TEST_FIXTURE_H_
#define TOVRIN_IONFORGE_IONFORGE_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_backend.h"
#include "testing/demo_files.h"
#include "testing/station_folder.h"

class IonforgeTest : public ::testing::Test {
 protected:
  IonforgeTest() {
    ResetProgramGlobals("Ionforge", 0);
    WriteStationFiles(folder, StationSetup{});
    CopyElementFiles(folder);
    WriteBeam(folder, 54, 18, 39.9624, 375.647, "9.40 MeV/u 40Ar @ K150");
    // Only the committed files are the current beam; Ionforge writes the
    // ".tmp" files.
    std::filesystem::remove("CurrentBeamNZAMeV.tmp");
    std::filesystem::remove("CurrentBeamName.tmp");
    WriteLayerSet(folder, "Stack.lay", {ElementLayer("silicon", 14, 28.0855, 2.33, 0)}, false);
    // As Ionpicker leaves it when it hands over.
    folder.Write("UpdateHistory.dat", "0\n");
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

#endif  // TOVRIN_IONFORGE_IONFORGE_TEST_FIXTURE_H_

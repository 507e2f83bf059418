// What Ionpicker's dialog tests share: a headless desktop, a temporary
// station folder with the demo's K150 beam list and the program's fresh
// state.
#ifndef TOVRIN_IONPICKER_IONPICKER_TEST_FIXTURE_H_
#define TOVRIN_IONPICKER_IONPICKER_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/station/station_mode.h"
#include "platform/headless_backend.h"
#include "testing/demo_files.h"
#include "testing/station_folder.h"

// The argon of the demo list, 9.4 MeV/u: button 4.
constexpr double kArgonMass = 39.9624;
constexpr double kArgonLowEnergy = 375.647;

class IonpickerTest : public ::testing::Test {
 protected:
  IonpickerTest() {
    ResetProgramGlobals("Ionpicker", 0);
    WriteStationFiles(folder, StationSetup{});
    CopyK150BeamList(folder);
    WriteBeam(folder, 54, 18, kArgonMass, kArgonLowEnergy, "9.40 MeV/u 40Ar @ K150");
    // Only the committed files are the current beam; Ionpicker writes the
    // ".tmp" files.
    std::filesystem::remove("CurrentBeamNZAMeV.tmp");
    std::filesystem::remove("CurrentBeamName.tmp");
    WriteLayerSet(folder, "Stack.lay", {ElementLayer("silicon", 14, 28.0855, 2.33, 0)}, false);
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

#endif  // TOVRIN_IONPICKER_IONPICKER_TEST_FIXTURE_H_

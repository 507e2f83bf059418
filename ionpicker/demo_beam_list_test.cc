// The demo folder that scripts/make_demo_folder.sh makes holds the same
// K150 beam list as the tests use.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/process.h"
#include "testing/k150_beam_list.h"

namespace {

TEST(DemoBeamListTest, TheDemoFolderHoldsTheTestsBeamList) {
  WorkingFolder folder;
  setenv("TOVRIN_STATION_DATA", TOVRIN_STATION_DATA, 1);
  std::string demo = (folder.path() / "demo").string();
  ASSERT_EQ(
      platform::RunAndWaitFor({"/bin/sh", TOVRIN_SOURCE_DIR "/scripts/make_demo_folder.sh", demo}),
      0);
  EXPECT_EQ(folder.Read("demo/ListOfBeamNamesK150.dat"), kK150BeamNames);
  EXPECT_EQ(folder.Read("demo/ListOfBeamZAMeVdataK150.dat"), kK150BeamRecords);
}

}  // namespace

// The demo folder that scripts/make_demo_folder.sh makes holds the same
// K150 beam list as the tests use.
#include <gtest/gtest.h>


#include "testing/demo_folder.h"
#include "testing/k150_beam_list.h"

namespace {

TEST(DemoBeamListTest, TheDemoFolderHoldsTheTestsBeamList) {
  WorkingFolder folder;
  ASSERT_FALSE(MakeDemoFolder(folder).empty());
  EXPECT_EQ(folder.Read("demo/ListOfBeamNamesK150.dat"), kK150BeamNames);
  EXPECT_EQ(folder.Read("demo/ListOfBeamZAMeVdataK150.dat"), kK150BeamRecords);
}

}  // namespace

// The demo folder that scripts/make_demo_folder.sh makes holds the same
// element files as the tests use.
#include <gtest/gtest.h>

#include "testing/demo_folder.h"
#include "testing/element_files.h"

namespace {

TEST(DemoElementFilesTest, TheDemoFolderHoldsTheTestsElementFiles) {
  WorkingFolder folder;
  ASSERT_FALSE(MakeDemoFolder(folder).empty());
  EXPECT_EQ(folder.Read("demo/ChemicalElementIdentifiers.dat"), ElementIdentifiersText());
  EXPECT_EQ(folder.Read("demo/ChemicalElementSymbols.dat"), ElementSymbolsText());
  EXPECT_EQ(folder.Read("demo/ChemicalElementNames.dat"), ElementNamesText());
}

}  // namespace

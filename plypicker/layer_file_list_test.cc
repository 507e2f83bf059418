/*
 * Tests the layer file listing in a working folder. It checks which names count, that subfolders
 * are not searched, and that a missing folder or a plain file in its place lists nothing.
 */
#include "plypicker/layer_file_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/working_folder.h"

namespace {

using Names = std::vector<std::string>;

// The listing has no order, so results are sorted before they are compared.
Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(LayerFileListTest, ListsTheLayerFilesOfTheFolderWhateverTheExtensionsCase) {
  WorkingFolder folder;
  for (const char* name : {"a.lay", "B.LAY", "c.Lay", ".lay", "with blank.lay", "d.layer",
                           "e.lay.txt", "flay", "g.la", "sub/inner.lay", "users/u.lay"})
    folder.Write(name, "");
  // A folder named like a layer file must not be listed.
  folder.Write("dir.lay/x", "");
  EXPECT_EQ(Sorted(LayerFileNames("")),
            (Names{".lay", "B.LAY", "a.lay", "c.Lay", "with blank.lay"}));
  EXPECT_EQ(LayerFileNames("users/"), Names{"u.lay"});
}

TEST(LayerFileListTest, AFolderThatIsNotThereListsNothing) {
  WorkingFolder folder;
  EXPECT_TRUE(LayerFileNames("users/").empty());
  folder.Write("users", "a plain file");
  EXPECT_TRUE(LayerFileNames("users/").empty());
}

}  // namespace

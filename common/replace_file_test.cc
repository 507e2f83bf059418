#include "common/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/file_size_limit.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ReplaceFileTest, TheNewContentReplacesTheOldByteForByteAndNothingIsLeftBeside) {
  WorkingFolder folder;
  folder.Write("Value.dat", "old content that is longer\n");
  ASSERT_TRUE(ReplaceFileContent("Value.dat", "-12.5"));
  EXPECT_EQ(folder.Read("Value.dat"), "-12.5");
  ASSERT_TRUE(ReplaceFileContent("Fresh.dat", "3\t-2\n"));
  EXPECT_EQ(folder.Read("Fresh.dat"), "3\t-2\n");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

TEST(ReplaceFileTest, AFolderInThePlaceOfTheFileIsRefusedAndKept) {
  WorkingFolder folder;
  folder.Write("Value.dat/inside", "kept");
  EXPECT_FALSE(ReplaceFileContent("Value.dat", "1\n"));
  EXPECT_EQ(folder.Read("Value.dat/inside"), "kept");
  EXPECT_FALSE(folder.Exists("Value.dat.new"));
}

TEST(ReplaceFileTest, AFileInAMissingFolderIsRefused) {
  WorkingFolder folder;
  EXPECT_FALSE(ReplaceFileContent("missing/Value.dat", "1\n"));
}

// A write that fails half way (a file size limit, as a full disk would)
// leaves the old content whole.
TEST(ReplaceFileTest, AFailedWriteLeavesTheOldContent) {
  WorkingFolder folder;
  folder.Write("Value.dat", "10");
  platform::HeadlessBackend backend;
  EXPECT_EQ(
      ExitCodeUnderFileSizeLimit(backend, 16,
                                 [] {
                                   if (!ReplaceFileContent("Value.dat", std::string(100000, '7')))
                                     platform::FatalExit(1);
                                 }),
      1)
      << "the failed write was reported as success";
  EXPECT_EQ(folder.Read("Value.dat"), "10");
  EXPECT_FALSE(folder.Exists(StagingFileName("Value.dat")));
}

}  // namespace

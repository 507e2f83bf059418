#include "common/replace_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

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

// A write that fails half way (here a file size limit, as a full disk
// would) leaves the old content whole.
TEST(ReplaceFileTest, AFailedWriteLeavesTheOldContent) {
  WorkingFolder folder;
  folder.Write("Value.dat", "10");
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(ReplaceFileContent("Value.dat", std::string(100000, '7')) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed write was reported as success";
  EXPECT_EQ(folder.Read("Value.dat"), "10");
  EXPECT_FALSE(folder.Exists("Value.dat.new"));
}

}  // namespace

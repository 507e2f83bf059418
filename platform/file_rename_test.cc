/*
 * Tests renaming without replacing, each case in a fresh temporary folder. A rename to a free name
 * moves the content. A taken name of any kind (file, folder or dangling link) leaves both sides
 * untouched. Other failures report kFailed and change nothing. The fixture makes its folder with
 * mkdtemp and removes it, with everything in it, when the case ends.
 */
#include "platform/file_rename.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class FileRenameTest : public ::testing::Test {
 protected:
  FileRenameTest() {
    std::string pattern = (fs::temp_directory_path() / "tovrin-rename-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the buffer itself, so pattern.data() gives it
    // writable storage.
    folder = mkdtemp(pattern.data());
  }
  ~FileRenameTest() override { fs::remove_all(folder); }

  std::string Path(const char* name) const { return (folder / name).string(); }
  void Write(const char* name, const char* text) const { std::ofstream(Path(name)) << text; }
  std::string Read(const char* name) const {
    std::stringstream text;
    text << std::ifstream(Path(name)).rdbuf();
    return text.str();
  }

  fs::path folder;
};

TEST_F(FileRenameTest, RenamesToAFreeName) {
  Write("staged", "layers");
  EXPECT_EQ(RenameWithoutReplacing(Path("staged"), Path("new.lay")), RenameResult::kRenamed);
  EXPECT_FALSE(fs::exists(Path("staged")));
  EXPECT_EQ(Read("new.lay"), "layers");
}

TEST_F(FileRenameTest, NeverReplacesWhatIsThere) {
  Write("staged", "layers");
  Write("old.lay", "kept");
  fs::create_directory(Path("folder.lay"));
  fs::create_symlink(Path("nowhere"), Path("link.lay"));
  for (const char* taken : {"old.lay", "folder.lay", "link.lay"}) {
    EXPECT_EQ(RenameWithoutReplacing(Path("staged"), Path(taken)), RenameResult::kTargetExists)
        << taken;
  }
  EXPECT_EQ(Read("old.lay"), "kept");
  EXPECT_EQ(Read("staged"), "layers");
  EXPECT_FALSE(fs::exists(Path("nowhere")));
}

TEST_F(FileRenameTest, OtherFailuresLeaveEverythingAsItWas) {
  Write("staged", "layers");
  EXPECT_EQ(RenameWithoutReplacing(Path("missing"), Path("new.lay")), RenameResult::kFailed);
  EXPECT_EQ(RenameWithoutReplacing(Path("staged"), Path("no/such/folder.lay")),
            RenameResult::kFailed);
  EXPECT_EQ(Read("staged"), "layers");
}

}  // namespace
}  // namespace platform

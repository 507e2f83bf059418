#include "common/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/failing_rename.h"
#include "testing/file_size_limit.h"
#include "testing/ordinary_user.h"
#include "testing/outside_file.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

fs::perms Mode(const std::string& name) { return fs::status(name).permissions(); }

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

// A rename that fails (a disk that errs) keeps the old content and leaves
// no staging file behind.
TEST(ReplaceFileTest, AFailedRenameKeepsTheOldContentAndNoStagingFile) {
  WorkingFolder folder;
  folder.Write("Value.dat", "10\n");
  RenamesFailAfter failing(0);
  EXPECT_FALSE(ReplaceFileContent("Value.dat", "20\n"));
  EXPECT_EQ(failing.refused(), 1);
  EXPECT_EQ(folder.Read("Value.dat"), "10\n");
  EXPECT_FALSE(folder.Exists(StagingFileName("Value.dat")));
}

// A content is staged beside its file, which keeps its own until the
// staged file is renamed over it; one that could never be renamed there
// (a folder at the name) is not written at all.
TEST(StageFileContentTest, StagesBesideTheFileAndNeverBesideAFolder) {
  WorkingFolder folder;
  folder.Write("Table.txt", "old\n");
  ASSERT_TRUE(StageFileContent("Table.txt", [](std::ostream& out) { out << "new\n"; }));
  EXPECT_EQ(folder.Read("Table.txt"), "old\n");
  EXPECT_EQ(folder.Read("Table.txt.new"), "new\n");
  ASSERT_TRUE(RenameStagedFile("Table.txt"));
  EXPECT_EQ(folder.Read("Table.txt"), "new\n");
  EXPECT_FALSE(folder.Exists("Table.txt.new"));

  folder.Write("Folder.txt/inside", "kept");
  bool called = false;
  EXPECT_FALSE(StageFileContent("Folder.txt", [&](std::ostream&) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_FALSE(folder.Exists("Folder.txt.new"));
}

// A file that cannot be created is not handed to the writer; one the disk
// could not take whole is reported.
TEST(WriteFileAnewTest, FalseWhenTheFileIsNotWrittenWhole) {
  WorkingFolder folder;
  fs::create_directory("Out.tmp");
  bool called = false;
  EXPECT_FALSE(WriteFileAnew("Out.tmp", [&](std::ostream&) { called = true; }));
  EXPECT_FALSE(called);
  fs::remove("Out.tmp");
  platform::HeadlessBackend backend;
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 16,
                                       [] {
                                         if (!WriteFileAnew("Out.tmp", [](std::ostream& out) {
                                               out << std::string(100000, '7');
                                             }))
                                           platform::FatalExit(1);
                                       }),
            1);
  ASSERT_TRUE(WriteFileAnew("Out.tmp", [](std::ostream& out) { out << "whole\n"; }));
  EXPECT_EQ(folder.Read("Out.tmp"), "whole\n");
}

// A link left at the staging name (or put there) would carry the content
// to its target, outside the folder, and the rename would then make the
// file itself that link.
TEST(ReplaceFileTest, WhatStandsAtTheStagingNameIsRemovedNeverWrittenThrough) {
  enum class Left { kLink, kDanglingLink, kFile };
  for (Left left : {Left::kLink, Left::kDanglingLink, Left::kFile}) {
    SCOPED_TRACE(static_cast<int>(left));
    WorkingFolder folder;
    OutsideFile outside;
    folder.Write("Value.dat", "old");
    if (left == Left::kLink) outside.LinkAt("Value.dat.new");
    if (left == Left::kDanglingLink) outside.DanglingLinkAt("Value.dat.new");
    if (left == Left::kFile) folder.Write("Value.dat.new", "left by a kill");
    ASSERT_TRUE(ReplaceFileContent("Value.dat", "new"));
    EXPECT_TRUE(outside.Untouched());
    EXPECT_TRUE(IsPlainFile("Value.dat"));
    EXPECT_EQ(folder.Read("Value.dat"), "new");
    EXPECT_FALSE(fs::exists(fs::symlink_status("Value.dat.new")));
  }
}

// A file written in its own place is made anew just the same.
TEST(ReplaceFileTest, AFileCreatedAnewReplacesALinkAtItsName) {
  WorkingFolder folder;
  OutsideFile outside;
  outside.LinkAt("Staged.tmp");
  std::ofstream out = CreateFileAnew("Staged.tmp");
  ASSERT_TRUE(out.is_open());
  out << "staged";
  out.close();
  EXPECT_TRUE(outside.Untouched());
  EXPECT_TRUE(IsPlainFile("Staged.tmp"));
  EXPECT_EQ(folder.Read("Staged.tmp"), "staged");
}

// A link that stays at the name after the remove (here one in a folder the
// user may not change) stands for one put there between the remove and
// the open: the open is exclusive, so it fails instead of following it.
TEST(ReplaceFileTest, ALinkThatOutlivesTheRemoveIsNeverFollowed) {
  WorkingFolder folder;
  folder.Write("Target.dat", "target");
  fs::create_directory("Locked");
  fs::create_symlink("../Target.dat", "Locked/Staged.tmp");
  fs::permissions("Locked", fs::perms::owner_read | fs::perms::owner_exec);
  platform::HeadlessBackend backend;
  EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, folder.path(),
                                   [] {
                                     if (CreateFileAnew("Locked/Staged.tmp")) return;
                                     platform::FatalExit(1);
                                   }),
            1)
      << "the file was opened through the link";
  EXPECT_EQ(folder.Read("Target.dat"), "target");
  fs::permissions("Locked", fs::perms::owner_all);  // for the folder's removal
}

TEST(ReplaceFileTest, AFolderAtTheStagingNameRefusesTheReplacement) {
  WorkingFolder folder;
  folder.Write("Value.dat", "old");
  folder.Write("Value.dat.new/inside", "kept");
  EXPECT_FALSE(ReplaceFileContent("Value.dat", "new"));
  EXPECT_EQ(folder.Read("Value.dat"), "old");
  EXPECT_EQ(folder.Read("Value.dat.new/inside"), "kept");
  fs::create_directory("Empty.tmp");
  EXPECT_FALSE(CreateFileAnew("Empty.tmp")) << "an empty folder is not cleared away either";
  EXPECT_TRUE(fs::is_directory("Empty.tmp"));
}

// A file an ordinary user cannot write is refused as a write in place would
// refuse it, and stays as it was.
TEST(ReplaceFileTest, AReadOnlyFileIsNotReplaced) {
  WorkingFolder folder;
  folder.Write("Value.dat", "old");
  folder.Write("Staged.tmp", "old staged");
  fs::permissions("Value.dat", fs::perms::owner_read | fs::perms::group_read);
  fs::permissions("Staged.tmp", fs::perms::owner_read);
  platform::HeadlessBackend backend;
  EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, folder.path(),
                                   [] {
                                     if (ReplaceFileContent("Value.dat", "new")) return;
                                     if (CreateFileAnew("Staged.tmp")) return;
                                     platform::FatalExit(1);
                                   }),
            1)
      << "a read-only file was replaced";
  EXPECT_EQ(folder.Read("Value.dat"), "old");
  EXPECT_EQ(Mode("Value.dat"), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(folder.Read("Staged.tmp"), "old staged");
  EXPECT_FALSE(folder.Exists("Value.dat.new"));
}

// Modes no default (whatever the umask) gives: the replaced file keeps its
// own, as it would after a write in place.
TEST(ReplaceFileTest, TheReplacedFileKeepsItsMode) {
  using fs::perms;
  for (perms mode : {perms::owner_read | perms::owner_write | perms::group_write,
                     perms::owner_read | perms::owner_write | perms::others_read}) {
    WorkingFolder folder;
    folder.Write("Value.dat", "old");
    folder.Write("Staged.tmp", "old staged");
    fs::permissions("Value.dat", mode);
    fs::permissions("Staged.tmp", mode);
    ASSERT_TRUE(ReplaceFileContent("Value.dat", "new"));
    EXPECT_EQ(Mode("Value.dat"), mode);
    ASSERT_TRUE(CreateFileAnew("Staged.tmp"));
    EXPECT_EQ(Mode("Staged.tmp"), mode);
  }
}

}  // namespace

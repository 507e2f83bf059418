/*
 * Checks HeldMarker against real files in a fresh temporary folder for each test, made with
 * mkdtemp and removed in the fixture's destructor. Between them the tests hold a new marker
 * against a second taker in the same process and take over a file let go with its content. They
 * also read only what is asked, remove a marker, fail a removal, kill a holding child process, and
 * refuse links and folders.
 */
#include "platform/held_marker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Take = HeldMarker::Take;

class HeldMarkerTest : public ::testing::Test {
 protected:
  HeldMarkerTest() {
    std::string pattern = (fs::temp_directory_path() / "tovrin-marker-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern must be a writable string.
    folder = mkdtemp(pattern.data());
    path = (folder / "Work.run").string();
  }
  ~HeldMarkerTest() override { fs::remove_all(folder); }

  // Reads the file by its path through a separate stream, showing what is on disk whatever any
  // marker holds.
  std::string Read() const {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }

  fs::path folder;
  std::string path;
};

TEST_F(HeldMarkerTest, AMarkerIsMadeAndHeldAgainstEveryOtherTaker) {
  HeldMarker first;
  ASSERT_EQ(first.Hold(path), Take::kCreated);
  EXPECT_TRUE(first.Held());
  EXPECT_EQ(Read(), "");
  ASSERT_TRUE(first.Write("layers beam\n"));
  // Write truncates before writing, so the shorter second content replaces the first whole.
  ASSERT_TRUE(first.Write("beam\n"));  // replaced, not appended
  EXPECT_EQ(first.Read(64), "beam\n");

  // A lock belongs to its open file, so a second take in this very process
  // is refused as another program's would be.
  HeldMarker second;
  // flock's lock belongs to the open file, so the second object's own open is refused.
  EXPECT_EQ(second.Hold(path), Take::kHeldElsewhere);
  EXPECT_FALSE(second.Held());
  EXPECT_EQ(Read(), "beam\n");
}

TEST_F(HeldMarkerTest, AMarkerLetGoStaysAndIsTakenOverWithItsContent) {
  {
    HeldMarker ended;
    ASSERT_EQ(ended.Hold(path), Take::kCreated);
    ASSERT_TRUE(ended.Write("layers\n"));
  }  // its program ended without removing it
  EXPECT_EQ(Read(), "layers\n");
  HeldMarker next;
  EXPECT_EQ(next.Hold(path), Take::kTakenOver);
  EXPECT_EQ(next.Read(64), "layers\n");
  next.Release();
  EXPECT_TRUE(fs::exists(path));
  // After Release the file is still there, and the same object can hold it again.
  EXPECT_EQ(next.Hold(path), Take::kTakenOver);
}

TEST_F(HeldMarkerTest, ReadingTakesOnlyWhatIsAskedFor) {
  HeldMarker marker;
  ASSERT_EQ(marker.Hold(path), Take::kCreated);
  ASSERT_TRUE(marker.Write("layers beam\n"));
  EXPECT_EQ(marker.Read(6), "layers");
  EXPECT_EQ(marker.Read(0), "");
  // A 2 GB file (sparse): only the bytes asked for are read.
  ASSERT_EQ(truncate(path.c_str(), off_t{1} << 31), 0);
  EXPECT_EQ(marker.Read(13), std::string("layers beam\n") + '\0');
}

TEST_F(HeldMarkerTest, RemovingFreesTheName) {
  HeldMarker first;
  ASSERT_EQ(first.Hold(path), Take::kCreated);
  // Remove unlinks while still holding, so the next Hold finds nothing and creates anew.
  EXPECT_TRUE(first.Remove());
  EXPECT_FALSE(first.Held());
  EXPECT_FALSE(fs::exists(path));
  HeldMarker second;
  EXPECT_EQ(second.Hold(path), Take::kCreated);
}

TEST_F(HeldMarkerTest, AMarkerThatCannotBeRemovedStaysHeld) {
  HeldMarker marker;
  ASSERT_EQ(marker.Hold(path), Take::kCreated);
  // Its name swapped for a folder: the unlink of a file's name fails on it.
  const std::string moved = path + ".moved";
  // The open descriptor follows the renamed file, and unlinking the path now fails on the folder.
  fs::rename(path, moved);
  fs::create_directory(path);
  EXPECT_FALSE(marker.Remove());
  EXPECT_TRUE(marker.Held()) << "for its holder to rewrite";
  EXPECT_TRUE(fs::is_directory(path));
  // Write still reaches the moved file through the descriptor kept open.
  EXPECT_TRUE(marker.Write("none\n"));
  marker.Release();
}

TEST_F(HeldMarkerTest, AKilledHoldersMarkerIsLeftOver) {
  // The pipe makes the parent wait until the child reports whether it took the marker.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HeldMarker held;
    char taken = held.Hold(path) == Take::kCreated ? 'y' : 'n';
    if (write(ready[1], &taken, 1) != 1) _exit(1);
    // pause keeps the child, and so its lock, alive until the kill.
    pause();
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  EXPECT_EQ(taken, 'y');
  HeldMarker other;
  EXPECT_EQ(other.Hold(path), Take::kHeldElsewhere) << "its holder still runs";
  kill(child, SIGKILL);
  // Waiting for the child ensures its descriptors, and with them the lock, are gone before the
  // retry.
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(other.Hold(path), Take::kTakenOver) << "the kill let the lock go";
}

TEST_F(HeldMarkerTest, NeverFollowsALinkNorTakesWhatIsNoFile) {
  const std::string target = (folder / "target").string();
  // A dangling link makes the exclusive create fail as existing, and the second open refuses the
  // link, so nothing is made at the target.
  fs::create_symlink(target, path);
  HeldMarker marker;
  EXPECT_EQ(marker.Hold(path), Take::kFailed);
  EXPECT_FALSE(fs::exists(target)) << "a dangling link is not followed";
  std::ofstream(target) << "kept";
  EXPECT_EQ(marker.Hold(path), Take::kFailed);
  fs::remove(path);

  fs::create_directory(path);
  // Opening a folder for writing fails, so Hold reports kFailed.
  EXPECT_EQ(marker.Hold(path), Take::kFailed);
  // A missing parent folder fails the first open with ENOENT while created is still true, so Hold
  // fails instead of retrying.
  EXPECT_EQ(marker.Hold((folder / "no" / "such.run").string()), Take::kFailed);
  EXPECT_FALSE(marker.Held());
  EXPECT_FALSE(marker.Write("x"));
  std::stringstream text;
  text << std::ifstream(target).rdbuf();
  // The link's target keeps its content through every failed take.
  EXPECT_EQ(text.str(), "kept");
}

}  // namespace
}  // namespace platform

/*
 * Tests WriteFileAnewOrExit with a fresh working folder and a headless backend per test and
 * "Plywright" as caption: one replaced content, and three failures that must each end with exit
 * code 1 and the expected error box.
 */
#include "common/frame/written_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/frame_reset.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/file_size_limit.h"
#include "testing/working_folder.h"

namespace {

using platform::Icon;

class WrittenFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFrameState("Plywright"); }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(WrittenFileTest, TheContentReplacesWhatStoodAtTheName) {
  folder.Write("Out.tmp", "a longer content left behind\n");
  // The shorter content must not leave the tail of the old one, because the file is created anew
  // and not overwritten in place.
  WriteFileAnewOrExit(nullptr, "Out.tmp", [](std::ostream& out) { out << "1   2"; });
  EXPECT_EQ(folder.Read("Out.tmp"), "1   2");
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// A file that cannot be created is never written to; one the disk could not
// take whole is reported the same way.
TEST_F(WrittenFileTest, AFileNotWrittenWholeEndsTheProgramWithItsOpeningError) {
  const std::string usual =
      "Error opening file Out.tmp - please fix the problem and restart the program.";
  struct Case {
    const char* what;
    bool folderAtName;
    std::function<void()> step;
    std::string box;
  } cases[] = {
      {"a folder at the name", true,
       [] {
         // A writer called would end the program with another code.
         WriteFileAnewOrExit(nullptr, "Out.tmp", [](std::ostream&) { platform::FatalExit(5); });
       },
       usual},
      {"a full disk", false,
       [] {
         WriteFileAnewOrExit(nullptr, "Out.tmp",
                             [](std::ostream& out) { out << std::string(100000, '7'); });
       },
       usual},
      {"a failure text of its own", false,
       [] {
         WriteFileAnewOrExit(nullptr, "Out.tmp", "Error opening Out.tmp",
                             [](std::ostream& out) { out << std::string(100000, '7'); });
       },
       "Error opening Out.tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder and backend, so a box expected by one case cannot be met by
    // another.
    WorkingFolder here;
    if (c.folderAtName) std::filesystem::create_directory("Out.tmp");
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    desk.ExpectBox({.text = c.box, .caption = "Plywright", .icon = Icon::Error});
    // The size limit keeps the 100000 characters from landing whole, and the folder case fails at
    // creation; each must end with code 1, never the writer's 5.
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(desk, 16, c.step), 1);
  }
}

}  // namespace

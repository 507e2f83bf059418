// What of a file the view gets: a large file its first whole lines, a very
// long line in pieces.
#include "pageturner/file_start.h"

#include <gtest/gtest.h>

#include "testing/working_folder.h"

namespace {

using pageturner::BreakLongLines;
using pageturner::FileStart;
using pageturner::ReadFileStart;

TEST(FileStartTest, AFileWithinTheLimitIsReadWhole) {
  WorkingFolder folder;
  folder.Write("Copy of x(dat).txt", "one\ntwo\nno line end");
  std::optional<FileStart> start = ReadFileStart("Copy of x(dat).txt", 22);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->bytes, "one\ntwo\nno line end");
  EXPECT_FALSE(start->cut);
  EXPECT_EQ(start->fileSize, 19u);
}

TEST(FileStartTest, ALargerFileIsCutAfterItsLastWholeLineWithinTheLimit) {
  WorkingFolder folder;
  folder.Write("lines.txt", "one\ntwo\nthree\nfour\n");
  folder.Write("one line.txt", std::string(30, 'x'));
  struct Case {
    const char* name;
    size_t limit;
    const char* shown;
  } cases[] = {
      {"lines.txt", 12, "one\ntwo\n"},  // "three" would be cut in half
      {"lines.txt", 14, "one\ntwo\nthree\n"},
      {"lines.txt", 18, "one\ntwo\nthree\n"},  // one byte short of the whole
      {"one line.txt", 10, "xxxxxxxxxx"},      // no line end to cut at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
    std::optional<FileStart> start = ReadFileStart(c.name, c.limit);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->bytes, c.shown);
    EXPECT_TRUE(start->cut);
    EXPECT_EQ(start->fileSize, std::filesystem::file_size(c.name));
  }
}

TEST(FileStartTest, ANameThatIsNoReadableFileReadsNothing) {
  WorkingFolder folder;
  folder.Write("folder/.keep", "");
  EXPECT_FALSE(ReadFileStart("folder"));
  EXPECT_FALSE(ReadFileStart("gone.txt"));
}

TEST(FileStartTest, LongLinesAreShownInPieces) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"abcd\nabcde\nab", "abcd\nabcd\ne\nab"},
      {"abcdefghij", "abcd\nefgh\nij"},
      {"abcd", "abcd"},
      {"\n\n", "\n\n"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLongLines(c.text, 4), c.shown) << c.text;
}

TEST(FileStartTest, TheNoticeSaysHowMuchIsShownOfHowMuch) {
  FileStart start{.bytes = std::string(3'999'950, 'x'), .fileSize = 3ull << 30, .cut = true};
  EXPECT_EQ(pageturner::CutNotice(start),
            "Pageturner shows only the first 4 MB of this file (3222 MB in all).");
}

}  // namespace

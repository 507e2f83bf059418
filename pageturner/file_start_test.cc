// What of a file the view gets: a large file its first whole lines, a very
// long line in pieces.
#include "pageturner/file_start.h"

#include <gtest/gtest.h>

#include "testing/working_folder.h"

namespace {

using pageturner::BreakLongLines;
using pageturner::FileStart;
using pageturner::ReadFileStart;

// The limit of 22 is above the file's 19 bytes, so the last line, though it has no line end, stays
// and nothing is cut.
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
    // fileSize is the whole file's size even when only its start is kept.
    EXPECT_EQ(start->fileSize, std::filesystem::file_size(c.name));
  }
}

TEST(FileStartTest, ANameThatIsNoReadableFileReadsNothing) {
  WorkingFolder folder;
  // Writing folder/.keep makes "folder" a directory, which is not a regular file.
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
  // With longest 4, "abcde" becomes "abcd\ne", while a line of exactly 4 characters, empty lines
  // and empty text stay as they are.
  for (const Case& c : cases) EXPECT_EQ(BreakLongLines(c.text, 4), c.shown) << c.text;
}

TEST(FileStartTest, TheNoticeSaysHowMuchIsShownOfHowMuchToOneDecimal) {
  // Megabytes of 1,000,000 bytes, rounded to the nearest tenth.
  struct Case {
    size_t shown;
    uintmax_t size;
    const char* notice;
  } cases[] = {
      {3'999'950, 3ull << 30, "the first 4.0 MB of this file (3221.2 MB in all)"},
      {3'999'950, 5'242'936, "the first 4.0 MB of this file (5.2 MB in all)"},
      {3'900'000, 5'000'001, "the first 3.9 MB of this file (5.0 MB in all)"},
      {3'949'999, 5'049'999, "the first 3.9 MB of this file (5.0 MB in all)"},
      {3'950'000, 5'050'000, "the first 4.0 MB of this file (5.1 MB in all)"},
      {49'999, 4'000'000'000'000, "the first 0.0 MB of this file (4000000.0 MB in all)"},
  };
  // Megabytes counts tenths as bytes / 100,000, plus one when the rest is at least 50,000. So
  // 3,999,950 gives 40 tenths ("4.0"), 3,949,999 gives 39 ("3.9"), 3,950,000 gives 40, and 3 << 30
  // = 3,221,225,472 gives 32,212 ("3221.2").
  for (const Case& c : cases) {
    // Only the length of bytes matters to the notice, so they are filled with 'x'.
    FileStart start{.bytes = std::string(c.shown, 'x'), .fileSize = c.size, .cut = true};
    EXPECT_EQ(pageturner::CutNotice(start), std::string("Pageturner shows only ") + c.notice + ".")
        << c.size;
  }
}

}  // namespace

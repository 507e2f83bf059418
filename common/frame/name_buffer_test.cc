/*
 * Checks CopyWorkStringToBuffer over a table of texts: each expected buffer text, last index, and
 * a WorkString left as it was.
 */
#include "common/frame/name_buffer.h"

#include <gtest/gtest.h>

namespace {

TEST(NameBufferTest, CutsAndTrims) {
  struct Case {
    std::string work;
    std::string buffer;
    // Expected CommandBufferLast; "   " expects 0 since the first character is never trimmed.
    int last;
  } cases[] = {
      {"TovrinW.exe", "TovrinW.exe", 10},
      {"Options.dat   ", "Options.dat", 10},
      {"   ", " ", 0},
      {"", "", 0},
      {"x", "x", 0},
      {"  lead", "  lead", 5},
      {"tab\t", "tab\t", 3},
      {std::string(200, 'a'), std::string(127, 'a'), 126},
      {std::string(121, 'b') + "      " + std::string(73, 'c'), std::string(121, 'b'), 120},
  };
  // The last case is cut at 127 characters (121 'b's, six blanks), then its blanks are trimmed,
  // leaving index 120.
  for (const Case& c : cases) {
    // Leftovers of an earlier, longer name must not show through.
    WorkString = std::string(127, 'z');
    CopyWorkStringToBuffer();
    WorkString = c.work;
    CopyWorkStringToBuffer();
    EXPECT_EQ(std::string(CommandBuffer), c.buffer) << "'" << c.work << "'";
    EXPECT_EQ(CommandBufferLast, c.last) << "'" << c.work << "'";
    EXPECT_EQ(WorkString, c.work) << "WorkString stays as it was";
  }
}

}  // namespace

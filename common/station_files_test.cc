/*
 * Tests ReadCyclotronInUse over file contents. Only a first integer of 150 gives 150, and any
 * other first value gives 500. A file without a leading number keeps the value held, folded the
 * same way. A missing file returns false and leaves the value untouched.
 */
#include "common/station_files.h"

#include <gtest/gtest.h>

#include "testing/working_folder.h"

namespace {

TEST(StationFilesTest, TheCyclotronIs150OrElse500) {
  struct Case {
    std::string content;
    int before;
    int expected;
  };
  const Case cases[] = {
      {"150\n", 0, 150}, {"500\n", 150, 500}, {"0", 150, 500},
      {"999 150", 150, 500}, {"  150\r\n", 500, 150},
      // Without a number the value held stays, made 150 or 500.
      {"", 150, 150}, {"K150", 0, 500},
  };
  for (const Case& c : cases) {
    WorkingFolder folder;
    folder.Write("CyclotronInUse.dat", c.content);
    int cyclotron = c.before;
    EXPECT_TRUE(ReadCyclotronInUse(cyclotron)) << c.content;
    EXPECT_EQ(cyclotron, c.expected) << c.content;
  }
}

TEST(StationFilesTest, AMissingCyclotronFileIsReportedAndChangesNothing) {
  WorkingFolder folder;
  int cyclotron = 150;
  EXPECT_FALSE(ReadCyclotronInUse(cyclotron));
  EXPECT_EQ(cyclotron, 150);
}

}  // namespace

#include "common/calc/stopping_coefficients.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/working_folder.h"

namespace {

class StoppingCoefficientsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ElementCoefficientTable = {};
    GasCoefficientTable = {};
  }
  WorkingFolder folder;
};

// count numbers 1, 2, 3 ... separated by blanks and, every `perLine`
// numbers, a line end.
std::string Numbers(int count, int perLine, int first = 1) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::to_string(first + i) + ((i + 1) % perLine ? " " : "\r\n");
  return text;
}

const std::string kHeader = "any text 1 2 3\n-------- 4.5\n";

TEST_F(StoppingCoefficientsTest, FillsTheColumnsOfEachFileRowByRow) {
  // Line breaks between numbers do not matter: scoef.95a is written 10 to a
  // line here, the others 7 and 5.
  folder.Write("scoef.95a", kHeader + Numbers(93 * 16, 10));
  folder.Write("scoef.95b", kHeader + Numbers(93 * 38, 7, 100000));
  folder.Write("scoefgas.95", kHeader + Numbers(24 * 11, 5, 900000));
  EXPECT_EQ(LoadStoppingCoefficients(), "") << "every table read whole";
  EXPECT_EQ(ElementCoefficientTable[1][1], 1);
  EXPECT_EQ(ElementCoefficientTable[1][16], 16);
  EXPECT_EQ(ElementCoefficientTable[2][1], 17);
  EXPECT_EQ(ElementCoefficientTable[93][16], 93 * 16);
  EXPECT_EQ(ElementCoefficientTable[1][17], 100000);
  EXPECT_EQ(ElementCoefficientTable[1][54], 100037);
  EXPECT_EQ(ElementCoefficientTable[93][54], 100000 + 93 * 38 - 1);
  EXPECT_EQ(GasCoefficientTable[1][1], 900000);
  EXPECT_EQ(GasCoefficientTable[24][11], 900000 + 24 * 11 - 1);
  EXPECT_EQ(ElementCoefficientTable[0][0], 0) << "row and column 0 are not filled";
}

TEST_F(StoppingCoefficientsTest, AMissingFileIsReportedAndLeavesItsPartAsItWas) {
  folder.Write("scoef.95b", kHeader + Numbers(93 * 38, 38));
  ElementCoefficientTable[5][3] = -7;
  GasCoefficientTable[2][2] = -8;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadStoppingCoefficients(), "scoef.95a");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nscoef.95a not found.\n\nscoefgas.95 not found.\n");
  EXPECT_EQ(ElementCoefficientTable[5][3], -7);
  EXPECT_EQ(GasCoefficientTable[2][2], -8);
  EXPECT_EQ(ElementCoefficientTable[1][17], 1) << "the file that exists is read";
}

TEST_F(StoppingCoefficientsTest, ReadingStopsAtTheFirstNumberThatCannotBeRead) {
  ElementCoefficientTable[1][4] = -1;
  ElementCoefficientTable[1][5] = -1;
  ElementCoefficientTable[2][1] = -1;
  folder.Write("scoef.95a", kHeader + "1 2 3 x 5 6\n");
  folder.Write("scoefgas.95", "only one header line\n");
  GasCoefficientTable[1][1] = -2;
  EXPECT_EQ(LoadStoppingCoefficients(), "scoef.95a");
  EXPECT_EQ(ElementCoefficientTable[1][3], 3);
  EXPECT_EQ(ElementCoefficientTable[1][4], -1);
  EXPECT_EQ(ElementCoefficientTable[1][5], -1);
  EXPECT_EQ(ElementCoefficientTable[2][1], -1);
  EXPECT_EQ(GasCoefficientTable[1][1], -2);
}

TEST_F(StoppingCoefficientsTest, AFileShortOfItsTableIsNamed) {
  folder.Write("scoef.95a", kHeader + Numbers(93 * 16, 16));
  folder.Write("scoefgas.95", kHeader + Numbers(24 * 11, 11));
  struct Case {
    const char* what;
    std::string content;  // of scoef.95b
  } cases[] = {
      {"empty", ""},
      {"cut after its headers", kHeader},
      {"one number short", kHeader + Numbers(93 * 38 - 1, 38)},
      {"infinity in place of a number", kHeader + "inf " + Numbers(93 * 38 - 1, 38)},
  };
  for (const Case& c : cases) {
    folder.Write("scoef.95b", c.content);
    EXPECT_EQ(LoadStoppingCoefficients(), "scoef.95b") << c.what;
  }
  std::filesystem::remove("scoef.95b");
  std::filesystem::create_directory("scoef.95b");
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadStoppingCoefficients(), "scoef.95b") << "a folder in its place";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nscoef.95b not found.\n");
}

TEST_F(StoppingCoefficientsTest, ReadsTheStationsPublishedSet) {
  folder.CopyStationData();
  EXPECT_EQ(LoadStoppingCoefficients(), "");
  EXPECT_EQ(ElementCoefficientTable[1][1], 1);
  EXPECT_EQ(ElementCoefficientTable[92][1], 92);
  EXPECT_DOUBLE_EQ(ElementCoefficientTable[1][9], 1.28116e-02);
  // The grid row: ionisation fractions 0 to 2, energies 0 to 10000 keV/u.
  EXPECT_EQ(ElementCoefficientTable[kGridRow][22], 0);
  EXPECT_EQ(ElementCoefficientTable[kGridRow][39], 2);
  EXPECT_EQ(ElementCoefficientTable[kGridRow][41], 0);
  EXPECT_EQ(ElementCoefficientTable[kGridRow][54], 10000);
  EXPECT_EQ(GasCoefficientTable[1][1], 1);
  EXPECT_EQ(GasCoefficientTable[24][1], 54);
}

// Loads of the same files give the same tables, whatever happened to the
// tables in between; a file whose text changed is read anew, even with its
// size and time unchanged; a file that went away or lost its table is
// reported at every load, and read again when it is back.
TEST_F(StoppingCoefficientsTest, EveryLoadReflectsTheFilesAsTheyAreNow) {
  folder.CopyStationData();
  ASSERT_EQ(LoadStoppingCoefficients(), "");
  const ElementCoefficientRows published = ElementCoefficientTable;
  const GasCoefficientRows publishedGas = GasCoefficientTable;
  ElementCoefficientTable = {};
  GasCoefficientTable = {};
  EXPECT_EQ(LoadStoppingCoefficients(), "");
  EXPECT_EQ(ElementCoefficientTable, published) << "the same text gives the same numbers";
  EXPECT_EQ(GasCoefficientTable, publishedGas);

  // The same length and time, one digit changed: 1 becomes 7.
  const std::string text = folder.Read("scoefgas.95");
  const auto time = std::filesystem::last_write_time("scoefgas.95");
  std::string changed = text;
  changed[changed.find(" 1 ") + 1] = '7';
  folder.Write("scoefgas.95", changed);
  std::filesystem::last_write_time("scoefgas.95", time);
  EXPECT_EQ(LoadStoppingCoefficients(), "");
  EXPECT_NE(GasCoefficientTable, publishedGas);
  EXPECT_EQ(ElementCoefficientTable, published);

  std::filesystem::remove("scoefgas.95");
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadStoppingCoefficients(), "scoefgas.95");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nscoefgas.95 not found.\n");

  folder.Write("scoefgas.95", text.substr(0, text.size() / 2));
  EXPECT_EQ(LoadStoppingCoefficients(), "scoefgas.95") << "cut in half";
  folder.Write("scoefgas.95", text);
  EXPECT_EQ(LoadStoppingCoefficients(), "");
  EXPECT_EQ(GasCoefficientTable, publishedGas);
}

TEST(GasIndexTest, CountsTheGasElementsInTheirOrder) {
  struct Case {
    int z;
    int index;
  } cases[] = {{1, 1},  {2, 2},  {7, 3}, {8, 4}, {10, 5}, {18, 6},
               {36, 7}, {54, 8}, {6, 0}, {0, 0}, {86, 0}, {-7, 0}};
  for (const Case& c : cases) EXPECT_EQ(GasIndex(c.z), c.index) << "Z " << c.z;
}

}  // namespace

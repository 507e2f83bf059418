#include "common/calc/stopping_coefficients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

const std::string kHeader = "any text 1 2 3\n-------- 4.5\n";

// The atomic number each row of a file begins with; 0 for none.
int RowMark(const CoefficientFile& file, int row) {
  if (file.mark == CoefficientRowMark::kAtomicNumber) return row <= 92 ? row : 0;
  if (file.mark == CoefficientRowMark::kGasElement) {
    const int gases[] = {1, 2, 7, 8, 10, 18, 36, 54};
    return gases[(row - 1) % 8];
  }
  return -1;
}

// Table entry (row, column) of the made files: the mark where the row has
// one, otherwise row * 100 + column, which rises along every row (so the
// grids of scoef.95b rise).
double Entry(const CoefficientFile& file, int row, int column) {
  if (column == 1 && RowMark(file, row) >= 0) return RowMark(file, row);
  return row * 100 + column;
}

// The rows of a made file, each a line of its numbers.
std::vector<std::string> Rows(const CoefficientFile& file) {
  std::vector<std::string> rows;
  for (int row = 1; row <= file.rows; ++row) {
    std::string line;
    for (int column = file.firstColumn; column <= file.lastColumn; ++column)
      line += " " + std::to_string(static_cast<long>(Entry(file, row, column)));
    rows.push_back(line);
  }
  return rows;
}

// A station file's lines, without their line ends; lines[0] and lines[1]
// are the headings, lines[1 + row] the row.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& lineEnd = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

std::string Text(const std::vector<std::string>& rows, const std::string& lineEnd = "\n") {
  return kHeader + Joined(rows, lineEnd);
}

const CoefficientFile* const kFiles[] = {&kStoppingCoefficientsA, &kStoppingCoefficientsB,
                                         &kGasStoppingCoefficients};

void WriteMadeFiles(const WorkingFolder& folder) {
  for (const CoefficientFile* file : kFiles) folder.Write(file->name, Text(Rows(*file)));
}

// Whether every entry of the file's part of the tables is the made one.
template <typename Table>
bool HoldsMadeEntries(const Table& table, const CoefficientFile& file) {
  for (int row = 1; row <= file.rows; ++row)
    for (int column = file.firstColumn; column <= file.lastColumn; ++column)
      if (table[row][column] != Entry(file, row, column)) return false;
  return true;
}

TEST_F(StoppingCoefficientsTest, FillsTheColumnsOfEachFileRowByRow) {
  WriteMadeFiles(folder);
  EXPECT_EQ(LoadStoppingCoefficients(), "") << "every table read whole";
  EXPECT_TRUE(HoldsMadeEntries(ElementCoefficientTable, kStoppingCoefficientsA));
  EXPECT_TRUE(HoldsMadeEntries(ElementCoefficientTable, kStoppingCoefficientsB));
  EXPECT_TRUE(HoldsMadeEntries(GasCoefficientTable, kGasStoppingCoefficients));
  EXPECT_EQ(ElementCoefficientTable[2][1], 2);
  EXPECT_EQ(ElementCoefficientTable[2][16], 216);
  EXPECT_EQ(ElementCoefficientTable[2][17], 217);
  EXPECT_EQ(ElementCoefficientTable[93][54], 9354);
  EXPECT_EQ(GasCoefficientTable[11][1], 7);
  EXPECT_EQ(ElementCoefficientTable[0][0], 0) << "row and column 0 are not filled";

  // White space of any kind between the numbers, CR LF line ends, a plus
  // sign and lines after the table change nothing.
  SetUp();
  std::vector<std::string> rows = Rows(kStoppingCoefficientsA);
  rows[0] = "\t+1\t 102.0 \v1.03e2" + rows[0].substr(rows[0].find(" 104"));
  folder.Write("scoef.95a", Text(rows, "\r\n") + "\nnotes after the table\n");
  EXPECT_EQ(LoadStoppingCoefficients(), "");
  EXPECT_TRUE(HoldsMadeEntries(ElementCoefficientTable, kStoppingCoefficientsA));
}

TEST_F(StoppingCoefficientsTest, AMissingFileIsReportedAndLeavesItsPartAsItWas) {
  folder.Write("scoef.95b", Text(Rows(kStoppingCoefficientsB)));
  ElementCoefficientTable[5][3] = -7;
  GasCoefficientTable[2][2] = -8;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadStoppingCoefficients(), "scoef.95a");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nscoef.95a not found.\n\nscoefgas.95 not found.\n");
  EXPECT_EQ(ElementCoefficientTable[5][3], -7);
  EXPECT_EQ(GasCoefficientTable[2][2], -8);
  EXPECT_TRUE(HoldsMadeEntries(ElementCoefficientTable, kStoppingCoefficientsB))
      << "the file that exists is read";
}

// A row is taken whole or not at all: the rows before the first that does
// not fit are filled, that one and every later one keep what they held.
TEST_F(StoppingCoefficientsTest, ReadingStopsAtTheFirstRowThatDoesNotFit) {
  WriteMadeFiles(folder);
  std::vector<std::string> rows = Rows(kStoppingCoefficientsA);
  rows[1] = "2 202 203 x";
  folder.Write("scoef.95a", Text(rows));
  folder.Write("scoefgas.95", "only one header line\n");
  ElementCoefficientTable[2][1] = -1;
  ElementCoefficientTable[2][3] = -1;
  ElementCoefficientTable[3][1] = -1;
  GasCoefficientTable[1][1] = -2;
  EXPECT_EQ(LoadStoppingCoefficients(), "scoef.95a");
  EXPECT_EQ(ElementCoefficientTable[1][1], 1);
  EXPECT_EQ(ElementCoefficientTable[1][16], 116);
  EXPECT_EQ(ElementCoefficientTable[2][1], -1);
  EXPECT_EQ(ElementCoefficientTable[2][3], -1);
  EXPECT_EQ(ElementCoefficientTable[3][1], -1);
  EXPECT_EQ(GasCoefficientTable[1][1], -2);
}

// Each file must hold its own table: its rows in order, each with its
// number of columns and its mark. Another file's table in its place gives
// wrong stopping (a range of 106648 um where 225.7 is right), so it is
// named like a cut file.
TEST_F(StoppingCoefficientsTest, AFileThatDoesNotHoldItsOwnTableIsNamed) {
  folder.CopyStationData();
  std::map<std::string, std::string> published;
  for (const CoefficientFile* file : kFiles) published[file->name] = folder.Read(file->name);
  auto stationText = [&](const char* name) { return published[name]; };
  // The published scoef.95b with its grid row first: its rows carry no
  // atomic number, but the last row is then an element's, whose screening
  // lengths fall.
  std::string gridFirst = published["scoef.95b"];
  const size_t gridRow = gridFirst.rfind('\n', gridFirst.size() - 2) + 1;
  const size_t firstRow = gridFirst.find('\n', gridFirst.find('\n') + 1) + 1;
  gridFirst.insert(firstRow, gridFirst.substr(gridRow));
  gridFirst.erase(gridFirst.rfind('\n', gridFirst.size() - 2) + 1);
  auto changed = [](const CoefficientFile& file, auto change) {
    std::vector<std::string> rows = Rows(file);
    change(rows);
    return Text(rows);
  };
  const CoefficientFile& a = kStoppingCoefficientsA;
  const CoefficientFile& b = kStoppingCoefficientsB;
  const CoefficientFile& gas = kGasStoppingCoefficients;
  struct Case {
    const char* what;
    const CoefficientFile& file;
    std::string content;
  } cases[] = {
      {"scoef.95b's table", a, stationText("scoef.95b")},
      {"scoefgas.95's table", a, stationText("scoefgas.95")},
      {"scoef.95a's table", b, stationText("scoef.95a")},
      {"scoefgas.95's table", b, stationText("scoefgas.95")},
      {"scoef.95a's table", gas, stationText("scoef.95a")},
      {"scoef.95b's table", gas, stationText("scoef.95b")},
      {"empty", b, ""},
      {"cut after its headers", b, kHeader},
      {"one number short", b, changed(b, [](auto& r) { r[92].erase(r[92].rfind(' ')); })},
      {"one number more", a, changed(a, [](auto& r) { r[40] += " 1"; })},
      // The grid row still rises, shifted by one: only the number left over
      // on the last line tells.
      {"one number more", b, changed(b, [](auto& r) { r[40] += " 1"; })},
      {"one number more in its last row", a, changed(a, [](auto& r) { r[92] += " 1"; })},
      {"one number more in its last row", b, changed(b, [](auto& r) { r[92] += " 9355"; })},
      {"one number more in its last row", gas, changed(gas, [](auto& r) { r[23] += " 1"; })},
      {"rows out of order", a, changed(a, [](auto& r) { std::swap(r[30], r[31]); })},
      {"gas rows out of order", gas, changed(gas, [](auto& r) { std::swap(r[17], r[18]); })},
      {"its grid row first", b, gridFirst},
      {"a screening grid that falls", b,
       changed(b, [](auto& r) { r[92].replace(r[92].find(" 9323"), 5, " 9399"); })},
      {"an energy grid that stands still", b,
       changed(b, [](auto& r) { r[92].replace(r[92].find(" 9342"), 5, " 9341"); })},
      {"infinity in place of a number", b, changed(b, [](auto& r) { r[0].replace(0, 4, " inf"); })},
      {"not a number", gas,
       changed(gas, [](auto& r) { r[5].replace(r[5].find(" 604"), 4, " nan"); })},
      {"a number beyond double", a,
       changed(a,
               [](auto& r) {
                 r[7] += " 1e999";
                 r[7].erase(r[7].find(" 816"), 4);
               })},
      {"a number with a tail", a,
       changed(a, [](auto& r) { r[2].replace(r[2].find(" 303"), 4, " 3.0x"); })},
      {"a number in hexadecimal", gas,
       changed(gas, [](auto& r) { r[0].replace(r[0].find(" 102"), 4, " 0x66"); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file.name) + " holding " + c.what);
    WriteMadeFiles(folder);
    folder.Write(c.file.name, c.content);
    ElementCoefficientTable = {};
    GasCoefficientTable = {};
    EXPECT_EQ(LoadStoppingCoefficients(), c.file.name);
    for (const CoefficientFile* other : kFiles) {
      if (other == &c.file) continue;
      if (other == &gas)
        EXPECT_TRUE(HoldsMadeEntries(GasCoefficientTable, *other)) << other->name;
      else
        EXPECT_TRUE(HoldsMadeEntries(ElementCoefficientTable, *other)) << other->name;
    }
  }
  std::filesystem::remove("scoef.95b");
  std::filesystem::create_directory("scoef.95b");
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadStoppingCoefficients(), "scoef.95b") << "a folder in its place";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nscoef.95b not found.\n");
}

// The published files are read to the very doubles a formatted extraction
// gives, number by number, so every result computed from them stays the
// same to the last bit.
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

  auto extracted = [&](const CoefficientFile& file, auto& table) {
    std::istringstream in(folder.Read(file.name));
    std::string heading;
    std::getline(in, heading);
    std::getline(in, heading);
    for (int row = 1; row <= file.rows; ++row)
      for (int column = file.firstColumn; column <= file.lastColumn; ++column) {
        double number = 0;
        ASSERT_TRUE(in >> number) << file.name;
        ASSERT_EQ(std::memcmp(&number, &table[row][column], sizeof number), 0)
            << file.name << " row " << row << " column " << column;
      }
  };
  extracted(kStoppingCoefficientsA, ElementCoefficientTable);
  extracted(kStoppingCoefficientsB, ElementCoefficientTable);
  extracted(kGasStoppingCoefficients, GasCoefficientTable);
}

// Where the n-th number (from 1) of a line begins and ends.
std::pair<size_t, size_t> NumberSpan(const std::string& line, int n) {
  size_t begin = 0;
  size_t end = 0;
  for (int i = 0; i < n; ++i) {
    begin = line.find_first_not_of(' ', end);
    end = std::min(line.find(' ', begin), line.size());
  }
  return {begin, end};
}

std::string BrokenAfter(const std::string& line, int n) {
  std::string broken = line;
  return broken.insert(NumberSpan(line, n).second, "\n");
}

// The published files read to the same doubles, bit for bit, whatever line
// breaks stand between their numbers.
TEST_F(StoppingCoefficientsTest, LineBreaksBetweenTheNumbersChangeNothing) {
  folder.CopyStationData();
  ASSERT_EQ(LoadStoppingCoefficients(), "");
  const ElementCoefficientRows published = ElementCoefficientTable;
  const GasCoefficientRows publishedGas = GasCoefficientTable;
  std::map<std::string, std::vector<std::string>> lines;
  for (const CoefficientFile* file : kFiles) lines[file->name] = Lines(folder.Read(file->name));
  using Strings = std::vector<std::string>;
  struct Form {
    const char* what;
    std::function<std::string(Strings)> text;
  } forms[] = {
      {"a row over two lines",
       [](Strings l) {
         l[12] = BrokenAfter(l[12], 5);
         return Joined(l);
       }},
      {"every row over two lines, the last too",
       [](Strings l) {
         for (size_t i = 2; i < l.size(); ++i) l[i] = BrokenAfter(l[i], 1);
         return Joined(l);
       }},
      {"an empty line between two rows",
       [](Strings l) {
         l.insert(l.begin() + 7, "");
         return Joined(l);
       }},
      {"a line of blanks between each two rows",
       [](Strings l) {
         for (size_t i = 3; i < l.size(); i += 2) l.insert(l.begin() + i, " \t ");
         return Joined(l);
       }},
      {"two rows on one line",
       [](Strings l) {
         l[4] += " " + l[5];
         l.erase(l.begin() + 5);
         return Joined(l);
       }},
      {"the whole table on one line",
       [](Strings l) {
         for (size_t i = 3; i < l.size(); ++i) l[2] += " " + l[i];
         l.resize(3);
         return Joined(l);
       }},
      {"CR LF line ends", [](Strings l) { return Joined(l, "\r\n"); }},
      {"no line end after the last row",
       [](Strings l) {
         std::string text = Joined(l);
         text.pop_back();
         return text;
       }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.what);
    for (const CoefficientFile* file : kFiles)
      folder.Write(file->name, form.text(lines[file->name]));
    ElementCoefficientTable = {};
    GasCoefficientTable = {};
    EXPECT_EQ(LoadStoppingCoefficients(), "");
    EXPECT_EQ(std::memcmp(&ElementCoefficientTable, &published, sizeof published), 0);
    EXPECT_EQ(std::memcmp(&GasCoefficientTable, &publishedGas, sizeof publishedGas), 0);
  }
}

// One number missing from any row shifts the numbers after it: a later
// row's mark, the grids or the numbers running out show it, and the file is
// named as one that does not hold its table, which the computation reports
// as a file it cannot open.
TEST_F(StoppingCoefficientsTest, AFileWithOneNumberMissingIsNamed) {
  folder.CopyStationData();
  std::map<std::string, std::string> published;
  for (const CoefficientFile* file : kFiles) published[file->name] = folder.Read(file->name);
  struct Case {
    const CoefficientFile& file;
    int row;
    int number;  // from 1, of the row's numbers
  } cases[] = {
      {kStoppingCoefficientsA, 1, 1},    {kStoppingCoefficientsA, 46, 9},
      {kStoppingCoefficientsA, 92, 2},   {kStoppingCoefficientsA, 93, 16},
      {kStoppingCoefficientsB, 1, 1},    {kStoppingCoefficientsB, 46, 20},
      {kStoppingCoefficientsB, 93, 38},  {kGasStoppingCoefficients, 1, 2},
      {kGasStoppingCoefficients, 12, 6}, {kGasStoppingCoefficients, 24, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file.name) + " row " + std::to_string(c.row) + " number " +
                 std::to_string(c.number));
    for (const CoefficientFile* file : kFiles) folder.Write(file->name, published[file->name]);
    std::vector<std::string> lines = Lines(published[c.file.name]);
    std::string& row = lines[1 + c.row];
    const auto [begin, end] = NumberSpan(row, c.number);
    row.erase(begin, end - begin);
    folder.Write(c.file.name, Joined(lines));
    EXPECT_EQ(LoadStoppingCoefficients(), c.file.name);
  }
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

  // The same length and time, one digit changed: 1.53256E-02 becomes
  // 7.53256E-02.
  const std::string text = folder.Read("scoefgas.95");
  const auto time = std::filesystem::last_write_time("scoefgas.95");
  std::string changed = text;
  changed[changed.find(" 1.53256E-02") + 1] = '7';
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

#include "common/calc/stopping_coefficients.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_io.h"

ElementCoefficientRows ElementCoefficientTable{};
GasCoefficientRows GasCoefficientTable{};

namespace {

// What a coefficient file held at its last whole read: its text and its
// numbers in reading order. A file with the same text again is not parsed
// again (a computation loads all three, and a range table is computed at
// every beam change); any change of text, however made, is parsed.
struct ParsedFile {
  std::string text;
  std::vector<double> numbers;
};

// The whole text of a file that is open.
std::string ReadWhole(std::ifstream& in) {
  std::string text;
  char chunk[16384];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, in.gcount());
  return text;
}

// A coefficient file read into its part of a table; a file that cannot be
// opened is reported on standard output.
template <typename Rows>
bool ReadCoefficientFile(const char* name, Rows& rows, int rowCount, int firstColumn,
                         int lastColumn) {
  static std::map<std::string, ParsedFile> parsed;
  std::ifstream file = OpenInputFile(name);
  if (!file) {
    std::printf("\n%s not found.\n", name);
    std::fflush(stdout);
    return false;
  }
  std::string text = ReadWhole(file);
  // Passes each entry of the file's part of the table, in reading order.
  auto forEachEntry = [&](auto visit) {
    for (int row = 1; row <= rowCount; ++row)
      for (int column = firstColumn; column <= lastColumn; ++column) visit(rows[row][column]);
  };
  auto last = parsed.find(name);
  if (last != parsed.end() && last->second.text == text) {
    auto number = last->second.numbers.begin();
    forEachEntry([&](double& entry) { entry = *number++; });
    return true;
  }
  std::istringstream in(text);
  if (!ReadCoefficientRows(in, rows, rowCount, firstColumn, lastColumn)) return false;
  std::vector<double> numbers;
  forEachEntry([&](double entry) { numbers.push_back(entry); });
  parsed[name] = {std::move(text), std::move(numbers)};
  return true;
}

}  // namespace

std::string LoadStoppingCoefficients() {
  std::string incomplete;
  auto note = [&](bool whole, const char* name) {
    if (!whole && incomplete.empty()) incomplete = name;
  };
  note(ReadCoefficientFile("scoef.95a", ElementCoefficientTable, kGridRow, 1, kFirstFileLastColumn),
       "scoef.95a");
  note(ReadCoefficientFile("scoef.95b", ElementCoefficientTable, kGridRow, kFirstFileLastColumn + 1,
                           kElementColumns),
       "scoef.95b");
  note(ReadCoefficientFile("scoefgas.95", GasCoefficientTable, kGasRows, 1, kGasColumns),
       "scoefgas.95");
  return incomplete;
}

int GasIndex(int z) {
  static constexpr int kGasElements[kGasElementCount] = {1, 2, 7, 8, 10, 18, 36, 54};
  for (int i = 0; i < kGasElementCount; ++i)
    if (kGasElements[i] == z) return i + 1;
  return 0;
}

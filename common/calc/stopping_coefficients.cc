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

// Fills rows 1..rowCount, columns firstColumn..lastColumn, from the file's
// numbers after its two header lines. The entry whose number cannot be read
// and every later one keep what they held. True when the whole table was
// read.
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
  // Passes each entry in reading order to fill, until it returns false.
  auto fillEntries = [&](auto fill) {
    for (int row = 1; row <= rowCount; ++row)
      for (int column = firstColumn; column <= lastColumn; ++column)
        if (!fill(rows[row][column])) return false;
    return true;
  };
  auto last = parsed.find(name);
  if (last != parsed.end() && last->second.text == text) {
    auto number = last->second.numbers.begin();
    return fillEntries([&](double& entry) {
      entry = *number++;
      return true;
    });
  }
  std::istringstream in(text);
  std::string header;
  ReadLine(in, header);
  ReadLine(in, header);
  std::vector<double> numbers;
  bool whole = fillEntries([&](double& entry) {
    if (!ReadValue(in, entry)) return false;
    numbers.push_back(entry);
    return true;
  });
  if (whole) parsed[name] = {std::move(text), std::move(numbers)};
  return whole;
}

}  // namespace

std::string LoadStoppingCoefficients() {
  std::string incomplete;
  auto note = [&](bool whole, const char* name) {
    if (!whole && incomplete.empty()) incomplete = name;
  };
  note(ReadCoefficientFile("scoef.95a", ElementCoefficientTable, kGridRow, 1, 16), "scoef.95a");
  note(ReadCoefficientFile("scoef.95b", ElementCoefficientTable, kGridRow, 17, kElementColumns),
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

#include "common/calc/stopping_coefficients.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "common/text_io.h"

ElementCoefficientRows ElementCoefficientTable{};
GasCoefficientRows GasCoefficientTable{};

namespace {

constexpr int kGasElements[kGasElementCount] = {1, 2, 7, 8, 10, 18, 36, 54};
// The widest row of the three files: that of "scoef.95b".
constexpr int kMostRowNumbers = kElementColumns - kFirstFileLastColumn;

// What a coefficient file held at its last whole read: its text and its
// numbers in reading order. A file with the same text again is not parsed
// again (a computation loads all three, and a range table is computed at
// every beam change); any change of text, however made, is parsed.
struct ParsedFile {
  std::string text;
  std::vector<double> numbers;
};

// The white space within a line; '\r' ends the lines of a CR LF file.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The white space between numbers, line ends included, as a stream's
// extraction skips it.
bool IsSpace(char c) { return c == '\n' || IsBlank(c); }

// The next line from at on, without its line end; at moves past it. False
// at the end of the text.
bool NextLine(std::string_view text, size_t& at, std::string_view& line) {
  if (at >= text.size()) return false;
  size_t end = text.find('\n', at);
  if (end == text.npos) end = text.size();
  line = text.substr(at, end - at);
  at = end + 1;
  return true;
}

// Reads the next number from at on, on whatever line it stands, and moves
// at past it. False at the end of the text and at a token that is not a
// whole finite decimal number. from_chars gives the same doubles as a
// stream's extraction, correctly rounded, without a stream's cost; it takes
// no plus sign of its own.
bool NextNumber(std::string_view text, size_t& at, double& value) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  if (at >= text.size()) return false;
  const char* start = text.data() + at;
  const char* end = text.data() + text.size();
  if (*start == '+' && end - start > 1 && start[1] != '-') ++start;
  auto [next, error] = std::from_chars(start, end, value);
  if (error != std::errc() || (next != end && !IsSpace(*next)) || !std::isfinite(value))
    return false;
  at = next - text.data();
  return true;
}

// Whether nothing but blanks follows at on its line.
bool EndsItsLine(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at >= text.size() || text[at] == '\n';
}

// Whether values[first..last] rise from each to the next.
bool Rises(const double* values, int first, int last) {
  for (int i = first; i < last; ++i)
    if (!(values[i] < values[i + 1])) return false;
  return true;
}

// Whether a row read whole carries its file's mark (see CoefficientRowMark);
// values[0] is the row's number of column file.firstColumn.
bool RowIsMarked(const CoefficientFile& file, int row, const double* values) {
  switch (file.mark) {
    case CoefficientRowMark::kAtomicNumber:
      return !HasCoefficients(row) || values[0] == row;
    case CoefficientRowMark::kGasElement:
      return values[0] == kGasElements[(row - 1) % kGasElementCount];
    case CoefficientRowMark::kRisingGrids: {
      const int f = file.firstColumn;
      return row != file.rows || (Rises(values, kScreeningGridFirst - f, kScreeningGridLast - f) &&
                                  Rises(values, kEnergyGridFirst - f, kEnergyGridLast - f));
    }
  }
  return false;
}

// A coefficient file read into its part of a table; a file that cannot be
// opened is reported on standard output.
template <typename Rows>
bool ReadCoefficientFile(const CoefficientFile& file, Rows& rows) {
  static std::map<std::string, ParsedFile> parsed;
  std::ifstream in = OpenInputFile(file.name);
  if (!in) {
    std::printf("\n%s not found.\n", file.name);
    std::fflush(stdout);
    return false;
  }
  std::string text = ReadRemainingText(in);
  // Passes each entry of the file's part of the table, in reading order.
  auto forEachEntry = [&](auto visit) {
    for (int row = 1; row <= file.rows; ++row)
      for (int column = file.firstColumn; column <= file.lastColumn; ++column)
        visit(rows[row][column]);
  };
  auto last = parsed.find(file.name);
  if (last != parsed.end() && last->second.text == text) {
    auto number = last->second.numbers.begin();
    forEachEntry([&](double& entry) { entry = *number++; });
    return true;
  }
  if (!ReadCoefficientRows(text, file, rows)) return false;
  std::vector<double> numbers;
  forEachEntry([&](double entry) { numbers.push_back(entry); });
  parsed[file.name] = {std::move(text), std::move(numbers)};
  return true;
}

}  // namespace

bool ParseCoefficientRows(std::string_view text, const CoefficientFile& file,
                          const std::function<double*(int row)>& rowStart) {
  const int count = file.lastColumn - file.firstColumn + 1;
  if (count < 1 || count > kMostRowNumbers) return false;
  size_t at = 0;
  std::string_view line;
  for (int heading = 0; heading < 2; ++heading)
    if (!NextLine(text, at, line)) return false;
  for (int row = 1; row <= file.rows; ++row) {
    // Taken whole or not at all.
    double values[kMostRowNumbers];
    for (int i = 0; i < count; ++i)
      if (!NextNumber(text, at, values[i])) return false;
    if (!RowIsMarked(file, row, values)) return false;
    // A number more on the table's last line would be one more than its
    // rows hold; the lines after it are not read.
    if (row == file.rows && !EndsItsLine(text, at)) return false;
    std::copy(values, values + count, rowStart(row));
  }
  return true;
}

std::string LoadStoppingCoefficients() {
  std::string incomplete;
  auto note = [&](bool whole, const char* name) {
    if (!whole && incomplete.empty()) incomplete = name;
  };
  note(ReadCoefficientFile(kStoppingCoefficientsA, ElementCoefficientTable),
       kStoppingCoefficientsA.name);
  note(ReadCoefficientFile(kStoppingCoefficientsB, ElementCoefficientTable),
       kStoppingCoefficientsB.name);
  note(ReadCoefficientFile(kGasStoppingCoefficients, GasCoefficientTable),
       kGasStoppingCoefficients.name);
  return incomplete;
}

int GasIndex(int z) {
  for (int i = 0; i < kGasElementCount; ++i)
    if (kGasElements[i] == z) return i + 1;
  return 0;
}

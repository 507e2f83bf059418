#include "ionforge/element_files.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "common/calc/stopping_coefficients.h"
#include "common/frame/messages.h"
#include "common/station/station_files.h"
#include "common/text_io.h"

namespace {

std::ifstream OpenOrExit(platform::Dialog* owner, const char* name) {
  std::ifstream in = OpenInputFile(name);
  if (!in) FailFatally(owner, OpeningErrorText(name));
  return in;
}

std::string FirstWord(const std::string& line, size_t limit) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  return word.substr(0, limit);
}

}  // namespace

std::vector<ElementMatch> SearchElementIdentifiers(platform::Dialog* owner,
                                                   const std::string& text) {
  std::ifstream in = OpenOrExit(owner, kElementIdentifiersFile);
  std::vector<ElementMatch> matches;
  for (int z = 1; z <= kElementCount; ++z) {
    std::string line;
    if (!ReadLine(in, line)) line.clear();
    line = line.substr(0, kIdentifierLineLimit);
    if (line.find(text) != std::string::npos) matches.push_back({z, line});
  }
  return matches;
}

std::string LookUpElementMass(platform::Dialog* owner, int z) {
  std::ifstream in = OpenOrExit(owner, kElementCoefficientsFile);
  if (!HasCoefficients(z)) return "";
  // A table that is not whole, or not laid out as this file's own, is a
  // broken data file, not a mass to ask the operator for: reported as the
  // file that cannot be opened.
  auto rows = std::make_unique<ElementCoefficientRows>();
  if (!ReadCoefficientRows(ReadRemainingText(in), kStoppingCoefficientsA, *rows))
    FailFatally(owner, OpeningErrorText(kElementCoefficientsFile));
  // Row z: the atomic number, the mass number, then the mass.
  return FormatDefault((*rows)[z][3]);
}

std::string LookUpElementSymbol(platform::Dialog* owner, int z) {
  return FirstWord(FileLineOrExit(owner, kElementSymbolsFile, z), kSymbolLimit);
}

std::string LookUpElementName(platform::Dialog* owner, int z) {
  return FirstWord(FileLineOrExit(owner, kElementNamesFile, z), kNameLimit);
}

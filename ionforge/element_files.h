// The element files Ionforge reads: "ChemicalElementIdentifiers.dat",
// searched and listed, "ChemicalElementSymbols.dat" and
// "ChemicalElementNames.dat", each with line Z for the element of atomic
// number Z (1 to 92), and the masses of the coefficient table "scoef.95a".
//
// The files are meant to stay within fixed limits: identifier lines of at
// most 79 characters, symbols of at most 3 and names of at most 15. Text
// beyond a limit is cut and a missing line reads as empty, so that nothing
// of one entry or field runs into another.
#ifndef TOVRIN_IONFORGE_ELEMENT_FILES_H_
#define TOVRIN_IONFORGE_ELEMENT_FILES_H_

#include <string>
#include <vector>

namespace platform {
class Dialog;
}

constexpr const char* kElementIdentifiersFile = "ChemicalElementIdentifiers.dat";
constexpr const char* kElementSymbolsFile = "ChemicalElementSymbols.dat";
constexpr const char* kElementNamesFile = "ChemicalElementNames.dat";
constexpr const char* kElementCoefficientsFile = "scoef.95a";

// Atomic numbers 1 to kElementCount have a line in each file.
constexpr int kElementCount = 92;
constexpr size_t kIdentifierLineLimit = 79;
constexpr size_t kSymbolLimit = 3;
constexpr size_t kNameLimit = 15;

struct ElementMatch {
  int z;
  std::string line;  // the identifier line as the list shows it
};

// The identifier lines that contain text (exactly, in the same case), in
// order of atomic number; an empty text is in every line. A file that
// cannot be opened shows its opening error and ends the program with exit
// code 1, as do the look-ups below.
std::vector<ElementMatch> SearchElementIdentifiers(platform::Dialog* owner,
                                                   const std::string& text);

// The mass in u of element z (1 to 92), the third number of its row in
// "scoef.95a" (which follows two heading lines), as "%g". A file that does
// not hold its whole table counts as one that cannot be opened, as for the
// range calculator.
std::string LookUpElementMass(platform::Dialog* owner, int z);

// The first word of line z of the symbols or names file, cut to its limit;
// empty when the line is missing or blank.
std::string LookUpElementSymbol(platform::Dialog* owner, int z);
std::string LookUpElementName(platform::Dialog* owner, int z);

#endif  // TOVRIN_IONFORGE_ELEMENT_FILES_H_

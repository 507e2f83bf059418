// The three element files of the demo folder (scripts/make_demo_folder.sh
// writes the same), for tests of Ionforge: line Z of each belongs to the
// element of atomic number Z, 1 to 92.
#ifndef TOVRIN_TESTING_ELEMENT_FILES_H_
#define TOVRIN_TESTING_ELEMENT_FILES_H_

#include <string>

#include "testing/working_folder.h"

// "ChemicalElementIdentifiers.dat": "20 Ca (calcium)" on line 20.
std::string ElementIdentifiersText();
// "ChemicalElementSymbols.dat": "Ca" on line 20.
std::string ElementSymbolsText();
// "ChemicalElementNames.dat": "calcium" on line 20.
std::string ElementNamesText();

void WriteElementFiles(const WorkingFolder& folder);

#endif  // TOVRIN_TESTING_ELEMENT_FILES_H_

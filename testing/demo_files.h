// Station files of the demo folder that tests use as they are, copied from
// scripts/demo-files/ (which scripts/make_demo_folder.sh copies too).
#ifndef TOVRIN_TESTING_DEMO_FILES_H_
#define TOVRIN_TESTING_DEMO_FILES_H_

#include "testing/working_folder.h"

// The K150 beam list for Ionpicker: "ListOfBeamNamesK150.dat", each name
// behind a four-character index, and "ListOfBeamZAMeVdataK150.dat", records
// of index, Z, A (u) and total E (MeV); 20 of each, 9.4 MeV/u for buttons 1
// to 12 and 15 MeV/u for 13 to 20, lines and records 7 and 18 standing for
// the hidden "N/A" buttons.
void CopyK150BeamList(const WorkingFolder& folder);

// The element files for Ionforge, line Z of each for atomic number Z, 1 to
// 92: "ChemicalElementIdentifiers.dat" ("20 Ca (calcium)" on line 20),
// "ChemicalElementSymbols.dat" ("Ca") and "ChemicalElementNames.dat"
// ("calcium").
void CopyElementFiles(const WorkingFolder& folder);

#endif  // TOVRIN_TESTING_DEMO_FILES_H_

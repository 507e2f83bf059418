// The K150 beam list of the demo folder (scripts/make_demo_folder.sh
// writes the same two files), for tests of Ionpicker: 20 name lines and 20
// records, 9.4 MeV/u for buttons 1 to 12 and 15 MeV/u for 13 to 20; lines
// and records 7 and 18 stand for the hidden "N/A" buttons.
#ifndef TOVRIN_TESTING_K150_BEAM_LIST_H_
#define TOVRIN_TESTING_K150_BEAM_LIST_H_

#include "testing/working_folder.h"

// "ListOfBeamNamesK150.dat": each name behind a four-character index.
extern const char* const kK150BeamNames;
// "ListOfBeamZAMeVdataK150.dat": index, Z, A (u), total E (MeV).
extern const char* const kK150BeamRecords;

void WriteK150BeamList(const WorkingFolder& folder);

#endif  // TOVRIN_TESTING_K150_BEAM_LIST_H_

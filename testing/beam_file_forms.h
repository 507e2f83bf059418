// The forms a sound committed beam file may take besides the commit's own
// (its line and an LF): another station's line ends, a hand edit, another
// cyclotron's beam program. One table for every reader of the beam files.
#ifndef TOVRIN_TESTING_BEAM_FILE_FORMS_H_
#define TOVRIN_TESTING_BEAM_FILE_FORMS_H_

#include <sstream>
#include <string>

#include "common/station/beam_files.h"
#include "common/text_io.h"
#include "testing/working_folder.h"

// Line 1 holds the fields, then trailingBlanks, then lineEnd.
struct BeamFileForm {
  const char* what;
  const char* trailingBlanks;
  const char* lineEnd;
};
inline constexpr BeamFileForm kBeamFileForms[] = {
    {"LF", "", "\n"},
    {"CR LF", "", "\r\n"},
    {"no line end", "", ""},
    {"trailing blanks", "   ", "\n"},
    {"trailing blanks, CR LF", "  ", "\r\n"},
    {"trailing blanks, no line end", "  ", ""},
};

// Writes each committed beam file that the folder holds
// ("CurrentBeamNZAMeV.dat", "CurrentBeamDELReB.dat", "CurrentBeamName.dat")
// again in form, with the line it holds.
inline void WriteCommittedBeamFilesIn(const WorkingFolder& folder, const BeamFileForm& form) {
  for (const char* base : {kBeamDefinitionBase, kBeamResultBase, kBeamNameBase}) {
    const std::string name = CommittedBeamFile(base);
    if (!folder.Exists(name)) continue;
    std::istringstream in(folder.Read(name));
    std::string line;
    ReadLine(in, line);
    folder.Write(name, line + form.trailingBlanks + form.lineEnd);
  }
}

// What a copy of line 1 of a file in form holds (the layer programs' copy
// back, the commit): the line with its blanks, and an LF.
inline std::string CopiedBeamLine(const std::string& line, const BeamFileForm& form) {
  return line + form.trailingBlanks + "\n";
}

#endif  // TOVRIN_TESTING_BEAM_FILE_FORMS_H_

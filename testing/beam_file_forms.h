// The forms a sound committed beam file may take besides the commit's own
// (its line and an LF): another station's line ends, a hand edit, an editor
// that saves a byte order mark, another cyclotron's beam program. One table
// for every reader of the beam files.
#ifndef TOVRIN_TESTING_BEAM_FILE_FORMS_H_
#define TOVRIN_TESTING_BEAM_FILE_FORMS_H_

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "common/station/beam_files.h"
#include "common/text_io.h"
#include "testing/working_folder.h"

// A file of numbers holds before, its line with fieldBreak in place of the
// blanks between its first two fields, then trailingBlanks and lineEnd; a
// name file its line, trailingBlanks and lineEnd, since a name is a line.
// Either starts with a UTF-8 byte order mark when the form has one.
struct BeamFileForm {
  const char* what;
  const char* before;
  const char* fieldBreak;
  const char* trailingBlanks;
  const char* lineEnd;
  bool byteOrderMark = false;
};
inline constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr BeamFileForm kBeamFileForms[] = {
    {"LF", "", "   ", "", "\n"},
    {"CR LF", "", "   ", "", "\r\n"},
    {"no line end", "", "   ", "", ""},
    {"trailing blanks", "", "   ", "   ", "\n"},
    {"trailing blanks, CR LF", "", "   ", "  ", "\r\n"},
    {"trailing blanks, no line end", "", "   ", "  ", ""},
    {"numbers over two lines", "", "\n", "", "\n"},
    {"numbers over two lines, CR LF, no line end", "", "  \r\n  ", "", ""},
    {"an empty line before the numbers", "\r\n", "   ", "", "\r\n"},
    {"a byte order mark", "", "   ", "", "\n", true},
    {"a byte order mark, CR LF, no line end", "", "   ", "  ", "", true},
    {"a byte order mark, numbers over two lines, CR LF", "", "\r\n", "", "\r\n", true},
    {"a byte order mark, an empty line before the numbers", "\n", "   ", "", "\n", true},
};

// Forms that no reader takes: the byte order mark is an editor's mark at
// the start of the file, and one that begins a later line is part of the
// number it stands before. Only the files of numbers have these forms.
inline constexpr BeamFileForm kRefusedBeamFileForms[] = {
    {"numbers over two lines, the second beginning with a byte order mark", "", "\n\xEF\xBB\xBF",
     "", "\n"},
};

// The content of base's file in form, for line, the file's one line in the
// commit's own form (without its line end).
inline std::string BeamFileIn(const char* base, const std::string& line, const BeamFileForm& form) {
  const std::string mark = form.byteOrderMark ? kByteOrderMark : "";
  if (std::string_view(base) == kBeamNameBase)
    return mark + line + form.trailingBlanks + form.lineEnd;
  std::string numbers = line;
  const size_t blanks = numbers.find(' ');
  numbers.replace(blanks, numbers.find_first_not_of(' ', blanks) - blanks, form.fieldBreak);
  return mark + form.before + numbers + form.trailingBlanks + form.lineEnd;
}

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
    folder.Write(name, BeamFileIn(base, line, form));
  }
}

// What a copy of base's file in form holds (the layer programs' copy back,
// the commit): its record as it stands, without a byte order mark, with LFs
// for its line ends and an LF after it.
inline std::string CopiedBeamRecord(const char* base, const std::string& line,
                                    const BeamFileForm& form) {
  BeamFileForm unmarked = form;
  unmarked.byteOrderMark = false;
  std::string copied = BeamFileIn(base, line, unmarked);
  copied.erase(std::remove(copied.begin(), copied.end(), '\r'), copied.end());
  return copied.ends_with('\n') ? copied : copied + "\n";
}

#endif  // TOVRIN_TESTING_BEAM_FILE_FORMS_H_

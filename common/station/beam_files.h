// The current beam as the beam programs hand it over: the beam definition
// ("CurrentBeamNZAMeV") and the beam name ("CurrentBeamName"), each as a
// ".tmp" file written by a beam program and a ".dat" file committed after
// the beam has been carried to the device, with the beam-at-target record
// ("CurrentBeamDELReB") that the computation commits beside them.
#ifndef TOVRIN_COMMON_STATION_BEAM_FILES_H_
#define TOVRIN_COMMON_STATION_BEAM_FILES_H_

#include <string>
#include <vector>

class SelectionMarker;
namespace platform {
class Dialog;
}

constexpr const char* kBeamDefinitionBase = "CurrentBeamNZAMeV";
constexpr const char* kBeamNameBase = "CurrentBeamName";
constexpr const char* kBeamResultBase = "CurrentBeamDELReB";

// The file a beam program stages ("<base>.tmp") and the one committed from
// it ("<base>.dat").
std::string StagedBeamFile(const char* base);
std::string CommittedBeamFile(const char* base);

// Which of its two files a reader takes: the one staged or the one
// committed.
enum class BeamFileCopy { kStaged, kCommitted };
std::string BeamFileName(const char* base, BeamFileCopy copy);

// Widths of the name field: Ionpicker pads to 22, Ionforge to 14.
constexpr int kIonpickerNameWidth = 22;
constexpr int kIonforgeNameWidth = 14;

struct BeamDefinition {
  int number = 0;     // 51..70 for listed beams, 0 for user-defined ones
  int z = 0;          // atomic number of the ion
  double mass = 0;    // u
  double energy = 0;  // total kinetic energy, MeV
};

// Write the ".tmp" files, each created anew (never through a link left at
// its name); a file that cannot be created or written whole shows its
// opening message and ends the program with exit code 1.
void WriteBeamDefinition(platform::Dialog* owner, int number, int z, double mass, double energy);
void WriteBeamName(platform::Dialog* owner, const std::string& name, int width);

// A "CurrentBeamDELReB" file's fields, in the file's order.
struct BeamAtTargetResult {
  int beamNumber = 0;
  double degraderEffectiveThickness = 0;  // um
  double energyAtDut = 0;                 // MeV
  double nominalLet = 0;                  // MeV cm2/mg
  double nominalRange = 0;                // um
  double energyAfterDegrader = 0;         // MeV
  double highestLetEnergy = 0;            // MeV
};

// The readers take their file's record in its layout, whole or not at
// all: the definition's four fields (two whole numbers, then two numbers)
// and the result's seven (a whole number, then six numbers), each a whole
// token of its type ("nan", "1e999" and "2.5" for a whole number are not),
// separated by any white space, line breaks included, with no token after
// the last on its line; or the name, line 1, not blank, padding included.
// A line may end with an LF, a CR LF or the end of the file; the lines after
// the record are not read. A file that does not hold its layout (empty, a
// word where a number belongs, fields missing, a field too many) is as
// broken as one that cannot be opened: false, and the values keep what
// they held.
bool ReadBeamDefinition(BeamFileCopy copy, BeamDefinition& beam);
bool ReadBeamAtTargetResult(BeamFileCopy copy, BeamAtTargetResult& result);
bool ReadBeamName(BeamFileCopy copy, std::string& name);
// The same; a file that cannot be read so shows its opening error and ends
// the program with exit code 1.
void ReadBeamDefinitionOrExit(platform::Dialog* owner, BeamFileCopy copy, BeamDefinition& beam);
void ReadBeamAtTargetResultOrExit(platform::Dialog* owner, BeamFileCopy copy,
                                  BeamAtTargetResult& result);
void ReadBeamNameOrExit(platform::Dialog* owner, BeamFileCopy copy, std::string& name);

// " @ K150" or " @ K500" behind a name, by the cyclotron in use.
std::string CyclotronSuffix(int cyclotron);
// Ionforge's name: energy per nucleon, " MeV/u ", the symbol, the suffix.
std::string UserDefinedBeamName(double energyPerNucleon, const std::string& symbol, int cyclotron);

// Copies the record of each committed ".dat" beam file (its line 1 when the
// file is one line, as the commit writes it), with an LF, back into its
// ".tmp" file ("CurrentBeamNZAMeV", "CurrentBeamDELReB", "CurrentBeamName"
// in this order), so that the beam is carried to the
// device again for new layers. A file that cannot be opened, or does not
// hold its layout (as the readers above take it), shows its message and
// ends the program with exit code 1.
void CopyBeamFilesBack(platform::Dialog* owner);

// A file that the beam computation replaces besides the beam files, and
// the text that reports it when it cannot be replaced.
struct ReplacedFile {
  std::string name;
  std::string failure;
};

// Copies the record of the three beam ".tmp" files (line 1 of the files the
// beam programs write) into their ".dat" files, so that a new beam or layer
// set takes effect for every program at once; the files of alongside, which
// the computation has staged beside them (StageFileContent), are renamed
// into place after them. Each file is replaced whole, so a kill leaves its
// old content or its new one, and keeps its permissions. The commit belongs
// to the selection that holds marker.
//
// Every file the commit replaces is looked at, and every ".dat" copy staged,
// before the first is renamed into place, and only then is the marker told
// that the commit begins: a ".dat" file that cannot be replaced (read-only,
// a folder) or whose copy does not reach the disk whole shows its opening
// error and then says that the selection failed; a file of alongside shows
// its failure text; a ".tmp" file that cannot be opened its opening error;
// and nothing is committed. A rename that fails after that (the commit is
// then incomplete) shows the same messages, a ".dat" file's saying that the
// selection is incomplete. Each failure ends the program with exit code 1
// and leaves no staging file of the commit behind.
void CommitBeamFiles(platform::Dialog* owner, SelectionMarker& marker,
                     const std::vector<ReplacedFile>& alongside = {});

// Looks, before a layer selection commits its first layer file, at every
// file that carrying the committed beam through the new layers replaces, in
// the order it replaces them: the three ".tmp" files the copy back writes,
// others (the files the computation writes besides) and the three ".dat"
// files. The first that cannot be replaced (CanBeReplaced: read-only, a
// folder) gets the message it would get there (a ".dat" file the commit's
// two, saying that the selection failed) and the program ends with exit
// code 1.
void CheckBeamFilesReplaceableOrExit(platform::Dialog* owner,
                                     const std::vector<ReplacedFile>& others);

enum class CopyRecordResult { kCopied, kSourceFailed, kTargetFailed };

// Copies the record of base's file in from (as the readers above take it:
// the name's line 1, the lines through the last of the numbers, without
// the line end after it), followed by an LF, to base's other file, whose
// content it replaces whole through ReplaceFileContent. kSourceFailed when
// from's file cannot be opened; kTargetFailed when the other cannot be
// replaced: a folder, a read-only file, or a copy that did not reach the
// disk whole.
CopyRecordResult CopyBeamRecord(const char* base, BeamFileCopy from);

#endif  // TOVRIN_COMMON_STATION_BEAM_FILES_H_

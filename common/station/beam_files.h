// The current beam as the beam programs hand it over: the beam definition
// ("CurrentBeamNZAMeV") and the beam name ("CurrentBeamName"), each as a
// ".tmp" file written by a beam program and a ".dat" file committed after
// the beam has been carried to the device.
#ifndef TOVRIN_COMMON_STATION_BEAM_FILES_H_
#define TOVRIN_COMMON_STATION_BEAM_FILES_H_

#include <string>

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

// The four fields of a beam definition file; false when it cannot be
// opened. Fields the file does not hold keep their values.
bool ReadBeamDefinition(const std::string& file, BeamDefinition& beam);
// Line 1 of a beam name file, padding included; false when it cannot be
// opened.
bool ReadBeamName(const std::string& file, std::string& name);
// The same; a file that cannot be opened shows its opening error and ends
// the program with exit code 1.
void ReadBeamDefinitionOrExit(platform::Dialog* owner, const std::string& file,
                              BeamDefinition& beam);
void ReadBeamNameOrExit(platform::Dialog* owner, const std::string& file, std::string& name);

// " @ K150" or " @ K500" behind a name, by the cyclotron in use.
std::string CyclotronSuffix(int cyclotron);
// Ionforge's name: energy per nucleon, " MeV/u ", the symbol, the suffix.
std::string UserDefinedBeamName(double energyPerNucleon, const std::string& symbol, int cyclotron);

// Copies line 1 of each committed ".dat" beam file, with a line end, back
// into its ".tmp" file ("CurrentBeamNZAMeV", "CurrentBeamDELReB",
// "CurrentBeamName" in this order), so that the beam is carried to the
// device again for new layers. A file that cannot be opened shows its
// message and ends the program with exit code 1.
void CopyBeamFilesBack(platform::Dialog* owner);

// Copies line 1 of the three beam ".tmp" files into their ".dat" files, so
// that a new beam or layer set takes effect for every program at once. Each
// ".dat" file is replaced whole, so a kill leaves its old line or its new
// one. A file that cannot be opened or replaced shows its messages and ends
// the program.
void CommitBeamFiles(platform::Dialog* owner);

enum class CopyLineResult { kCopied, kSourceFailed, kTargetFailed };

// Copies line 1 of from (up to its line end or the end of the file),
// followed by a line end, to to, whose content it replaces whole
// through ReplaceFileContent. kTargetFailed when to cannot be replaced: a
// folder, a read-only file, or a copy that did not reach the disk whole.
CopyLineResult CopyFirstLine(const std::string& from, const std::string& to);

#endif  // TOVRIN_COMMON_STATION_BEAM_FILES_H_

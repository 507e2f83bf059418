#include "common/station/beam_files.h"

#include <fstream>

#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/text_io.h"
#include "platform/dialog.h"

std::string StagedBeamFile(const char* base) { return std::string(base) + ".tmp"; }

std::string CommittedBeamFile(const char* base) { return std::string(base) + ".dat"; }

void WriteBeamDefinition(platform::Dialog* owner, int number, int z, double mass, double energy) {
  std::ofstream out = CreateFileAnew(StagedBeamFile(kBeamDefinitionBase));
  if (!out) FailFatally(owner, OpeningErrorText(StagedBeamFile(kBeamDefinitionBase)));
  out << number << "   " << z << "   " << FormatDefault(mass) << "   " << FormatDefault(energy);
  if (!CloseWrittenFile(out))
    FailFatally(owner, OpeningErrorText(StagedBeamFile(kBeamDefinitionBase)));
}

void WriteBeamName(platform::Dialog* owner, const std::string& name, int width) {
  std::ofstream out = CreateFileAnew(StagedBeamFile(kBeamNameBase));
  if (!out) FailFatally(owner, OpeningErrorText(StagedBeamFile(kBeamNameBase)));
  std::string padded = name;
  if (static_cast<int>(padded.size()) < width) padded.resize(width, ' ');
  out << padded << "\n";
  if (!CloseWrittenFile(out)) FailFatally(owner, OpeningErrorText(StagedBeamFile(kBeamNameBase)));
}

bool ReadBeamDefinition(const std::string& file, BeamDefinition& beam) {
  std::ifstream in = OpenInputFile(file);
  if (!in) return false;
  // A failed read fails the stream, so the fields after it stay as well.
  ReadValue(in, beam.number);
  ReadValue(in, beam.z);
  ReadValue(in, beam.mass);
  ReadValue(in, beam.energy);
  return true;
}

bool ReadBeamName(const std::string& file, std::string& name) {
  std::ifstream in = OpenInputFile(file);
  if (!in) return false;
  std::string line;
  name = ReadLine(in, line) ? line : "";
  return true;
}

void ReadBeamDefinitionOrExit(platform::Dialog* owner, const std::string& file,
                              BeamDefinition& beam) {
  if (!ReadBeamDefinition(file, beam)) FailFatally(owner, OpeningErrorText(file));
}

void ReadBeamNameOrExit(platform::Dialog* owner, const std::string& file, std::string& name) {
  if (!ReadBeamName(file, name)) FailFatally(owner, OpeningErrorText(file));
}

std::string CyclotronSuffix(int cyclotron) {
  return StringPrintf(" @ K%3d", cyclotron == 150 ? 150 : 500);
}

std::string UserDefinedBeamName(double energyPerNucleon, const std::string& symbol, int cyclotron) {
  return StringPrintf("%#.3g", energyPerNucleon) + " MeV/u " + symbol + CyclotronSuffix(cyclotron);
}

CopyLineResult CopyFirstLine(const std::string& from, const std::string& to) {
  std::ifstream in = OpenInputFile(from);
  if (!in) return CopyLineResult::kSourceFailed;
  std::string line;
  ReadLine(in, line);
  // Replaced whole: a kill during the copy leaves the old line, never an
  // empty file.
  return ReplaceFileContent(to, line + "\n") ? CopyLineResult::kCopied
                                             : CopyLineResult::kTargetFailed;
}

void CommitBeamFiles(platform::Dialog* owner) {
  for (const char* base : {kBeamDefinitionBase, kBeamResultBase, kBeamNameBase}) {
    switch (CopyFirstLine(StagedBeamFile(base), CommittedBeamFile(base))) {
      case CopyLineResult::kSourceFailed:
        FailFatally(owner, OpeningErrorText(StagedBeamFile(base)));
      case CopyLineResult::kTargetFailed:
        // Two boxes end the program: no tick may run under the first.
        if (owner) owner->KillTimers();
        ShowError(owner, OpeningErrorText(CommittedBeamFile(base), "."));
        FailFatally(owner,
                    base == kBeamDefinitionBase
                        ? "The beam selection process failed or remained incomplete - some "
                          "beam parameters may be incorrect. Please fix the problem, restart "
                          "the program, and try again."
                        : "The beam selection process is incomplete - some beam parameters "
                          "will be incorrect. Please fix the problem and restart the program.",
                    platform::Icon::Exclamation);
      case CopyLineResult::kCopied:
        break;
    }
  }
}

void CopyBeamFilesBack(platform::Dialog* owner) {
  for (const char* base : {kBeamDefinitionBase, kBeamResultBase, kBeamNameBase}) {
    switch (CopyFirstLine(CommittedBeamFile(base), StagedBeamFile(base))) {
      case CopyLineResult::kSourceFailed:
        FailFatally(owner, OpeningErrorText(CommittedBeamFile(base)));
      case CopyLineResult::kTargetFailed:
        FailFatally(owner, OpeningErrorText(StagedBeamFile(base)));
      case CopyLineResult::kCopied:
        break;
    }
  }
}

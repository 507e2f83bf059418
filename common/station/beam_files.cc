#include "common/station/beam_files.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "common/frame/messages.h"
#include "common/frame/written_file.h"
#include "common/replace_file.h"
#include "common/station/selection_marker.h"
#include "common/text_io.h"
#include "platform/dialog.h"

namespace {

// Line 1 of the file, without its line end if it has one; none when the
// file cannot be opened or is empty. Only line 1 is read: it is all that the
// commit and the copy back carry on.
std::optional<std::string> BeamFileLine(const char* base, BeamFileCopy copy) {
  std::ifstream in = OpenInputFile(BeamFileName(base, copy));
  std::string line;
  if (!in || !ReadLine(in, line)) return std::nullopt;
  return line;
}

// Every field from the line's tokens in order, each a whole value of its
// type, and no token left over.
template <typename... Fields>
bool ReadWholeFields(const std::string& line, Fields&... fields) {
  std::istringstream in(line);
  std::string extra;
  return (ReadWholeValue(in, fields) && ...) && !(in >> extra);
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Whether the committed file of base holds its layout, as its reader takes
// it.
bool CommittedFileWhole(const char* base) {
  std::string_view which = base;
  BeamDefinition beam;
  BeamAtTargetResult result;
  std::string name;
  if (which == kBeamDefinitionBase) return ReadBeamDefinition(BeamFileCopy::kCommitted, beam);
  if (which == kBeamResultBase) return ReadBeamAtTargetResult(BeamFileCopy::kCommitted, result);
  return ReadBeamName(BeamFileCopy::kCommitted, name);
}

// The committed file of base cannot be replaced: its opening error, then
// what the commit left, and the program ends. Before any file changed the
// selection failed; after that it is incomplete.
[[noreturn]] void FailBeamCommit(platform::Dialog* owner, const char* base, bool anyCommitted) {
  // Two boxes end the program: no tick may run under the first.
  if (owner) owner->KillTimers();
  ShowError(owner, OpeningErrorText(CommittedBeamFile(base), "."));
  FailFatally(owner,
              anyCommitted ? "The beam selection process is incomplete - some beam parameters "
                             "will be incorrect. Please fix the problem and restart the program."
                           : "The beam selection process failed or remained incomplete - some "
                             "beam parameters may be incorrect. Please fix the problem, restart "
                             "the program, and try again.",
              platform::Icon::Exclamation);
}

}  // namespace

std::string StagedBeamFile(const char* base) { return std::string(base) + ".tmp"; }

std::string CommittedBeamFile(const char* base) { return std::string(base) + ".dat"; }

std::string BeamFileName(const char* base, BeamFileCopy copy) {
  return copy == BeamFileCopy::kStaged ? StagedBeamFile(base) : CommittedBeamFile(base);
}

void WriteBeamDefinition(platform::Dialog* owner, int number, int z, double mass, double energy) {
  WriteFileAnewOrExit(owner, StagedBeamFile(kBeamDefinitionBase), [&](std::ostream& out) {
    out << number << "   " << z << "   " << FormatDefault(mass) << "   " << FormatDefault(energy);
  });
}

void WriteBeamName(platform::Dialog* owner, const std::string& name, int width) {
  std::string padded = name;
  if (static_cast<int>(padded.size()) < width) padded.resize(width, ' ');
  WriteFileAnewOrExit(owner, StagedBeamFile(kBeamNameBase),
                      [&](std::ostream& out) { out << padded << "\n"; });
}

bool ReadBeamDefinition(BeamFileCopy copy, BeamDefinition& beam) {
  std::optional<std::string> line = BeamFileLine(kBeamDefinitionBase, copy);
  BeamDefinition read;
  if (!line || !ReadWholeFields(*line, read.number, read.z, read.mass, read.energy)) return false;
  beam = read;
  return true;
}

bool ReadBeamAtTargetResult(BeamFileCopy copy, BeamAtTargetResult& result) {
  std::optional<std::string> line = BeamFileLine(kBeamResultBase, copy);
  BeamAtTargetResult read;
  if (!line || !ReadWholeFields(*line, read.beamNumber, read.degraderEffectiveThickness,
                                read.energyAtDut, read.nominalLet, read.nominalRange,
                                read.energyAfterDegrader, read.highestLetEnergy))
    return false;
  result = read;
  return true;
}

bool ReadBeamName(BeamFileCopy copy, std::string& name) {
  // Every name the beam programs write ends in the cyclotron's suffix, so
  // only a file that lost its text leaves the line blank.
  std::optional<std::string> line = BeamFileLine(kBeamNameBase, copy);
  if (!line || IsBlank(*line)) return false;
  name = *line;
  return true;
}

void ReadBeamDefinitionOrExit(platform::Dialog* owner, BeamFileCopy copy, BeamDefinition& beam) {
  if (!ReadBeamDefinition(copy, beam))
    FailFatally(owner, OpeningErrorText(BeamFileName(kBeamDefinitionBase, copy)));
}

void ReadBeamAtTargetResultOrExit(platform::Dialog* owner, BeamFileCopy copy,
                                  BeamAtTargetResult& result) {
  if (!ReadBeamAtTargetResult(copy, result))
    FailFatally(owner, OpeningErrorText(BeamFileName(kBeamResultBase, copy)));
}

void ReadBeamNameOrExit(platform::Dialog* owner, BeamFileCopy copy, std::string& name) {
  if (!ReadBeamName(copy, name))
    FailFatally(owner, OpeningErrorText(BeamFileName(kBeamNameBase, copy)));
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

void CommitBeamFiles(platform::Dialog* owner, SelectionMarker& marker) {
  // A commit that stopped at its second or third file would leave beam
  // files of two beams, so every file it replaces is looked at first.
  for (const char* base : {kBeamDefinitionBase, kBeamResultBase, kBeamNameBase})
    if (!CanBeReplaced(CommittedBeamFile(base))) FailBeamCommit(owner, base, false);
  marker.CommitBegins();
  for (const char* base : {kBeamDefinitionBase, kBeamResultBase, kBeamNameBase}) {
    switch (CopyFirstLine(StagedBeamFile(base), CommittedBeamFile(base))) {
      case CopyLineResult::kSourceFailed:
        FailFatally(owner, OpeningErrorText(StagedBeamFile(base)));
      case CopyLineResult::kTargetFailed:
        FailBeamCommit(owner, base, base != kBeamDefinitionBase);
      case CopyLineResult::kCopied:
        break;
    }
  }
}

void CopyBeamFilesBack(platform::Dialog* owner) {
  for (const char* base : {kBeamDefinitionBase, kBeamResultBase, kBeamNameBase}) {
    if (!CommittedFileWhole(base)) FailFatally(owner, OpeningErrorText(CommittedBeamFile(base)));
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

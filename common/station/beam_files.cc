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

// The beam files in the order they are copied.
constexpr const char* kBeamBases[] = {kBeamDefinitionBase, kBeamResultBase, kBeamNameBase};

// How many white-space separated fields a file of base holds: 0 for the
// name, which is a whole line.
size_t FieldCount(const char* base) {
  std::string_view which = base;
  return which == kBeamDefinitionBase ? 4 : which == kBeamResultBase ? 7 : 0;
}

size_t TokenCount(const std::string& line) {
  std::istringstream in(line);
  size_t count = 0;
  for (std::string token; in >> token;) ++count;
  return count;
}

// The file's record, without the line end after it: the name's line 1, or
// the lines from the start through the one that holds the last of the
// numbers, which a reader takes as white-space separated tokens wherever
// the line breaks fall (a hand edit may wrap them), joined by LFs. Lines
// after it are not read; a leading byte order mark is no part of it. None
// when the file cannot be opened.
std::optional<std::string> BeamFileRecord(const char* base, BeamFileCopy copy) {
  std::ifstream in = OpenInputFile(BeamFileName(base, copy));
  if (!in) return std::nullopt;
  std::string record;
  size_t tokens = 0;
  bool first = true;
  for (std::string line; ReadLine(in, line); first = false) {
    if (first) DropByteOrderMark(line);
    record += (first ? "" : "\n") + line;
    tokens += TokenCount(line);
    if (tokens >= FieldCount(base)) break;
  }
  return record;
}

// Every field from the record's tokens in order, each a whole value of its
// type, and no token left over.
template <typename... Fields>
bool ReadWholeFields(const std::string& record, Fields&... fields) {
  std::istringstream in(record);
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
  std::optional<std::string> record = BeamFileRecord(kBeamDefinitionBase, copy);
  BeamDefinition read;
  if (!record || !ReadWholeFields(*record, read.number, read.z, read.mass, read.energy))
    return false;
  beam = read;
  return true;
}

bool ReadBeamAtTargetResult(BeamFileCopy copy, BeamAtTargetResult& result) {
  std::optional<std::string> record = BeamFileRecord(kBeamResultBase, copy);
  BeamAtTargetResult read;
  if (!record || !ReadWholeFields(*record, read.beamNumber, read.degraderEffectiveThickness,
                                  read.energyAtDut, read.nominalLet, read.nominalRange,
                                  read.energyAfterDegrader, read.highestLetEnergy))
    return false;
  result = read;
  return true;
}

bool ReadBeamName(BeamFileCopy copy, std::string& name) {
  // Every name the beam programs write ends in the cyclotron's suffix, so
  // only a file that lost its text leaves the line blank.
  std::optional<std::string> line = BeamFileRecord(kBeamNameBase, copy);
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

namespace {

BeamFileCopy OtherCopy(BeamFileCopy copy) {
  return copy == BeamFileCopy::kStaged ? BeamFileCopy::kCommitted : BeamFileCopy::kStaged;
}

// The record of base's file in from, with an LF, staged beside base's other
// file.
CopyRecordResult StageBeamRecord(const char* base, BeamFileCopy from) {
  std::optional<std::string> record = BeamFileRecord(base, from);
  if (!record) return CopyRecordResult::kSourceFailed;
  return StageFileContent(BeamFileName(base, OtherCopy(from)),
                          [&](std::ostream& out) { out << *record << "\n"; })
             ? CopyRecordResult::kCopied
             : CopyRecordResult::kTargetFailed;
}

// Every file a commit replaces, in the order it renames them.
std::vector<std::string> CommittedNames(const std::vector<ReplacedFile>& alongside) {
  std::vector<std::string> names;
  for (const char* base : kBeamBases) names.push_back(CommittedBeamFile(base));
  for (const ReplacedFile& file : alongside) names.push_back(file.name);
  return names;
}

void CheckReplaceableOrExit(platform::Dialog* owner, const std::vector<ReplacedFile>& files) {
  for (const ReplacedFile& file : files)
    if (!CanBeReplaced(file.name)) FailFatally(owner, file.failure);
}

void CheckCommittedBeamFilesOrExit(platform::Dialog* owner) {
  for (const char* base : kBeamBases)
    if (!CanBeReplaced(CommittedBeamFile(base))) FailBeamCommit(owner, base, false);
}

}  // namespace

CopyRecordResult CopyBeamRecord(const char* base, BeamFileCopy from) {
  // Replaced whole: a kill during the copy leaves the old record, never an
  // empty file.
  const CopyRecordResult staged = StageBeamRecord(base, from);
  if (staged != CopyRecordResult::kCopied) return staged;
  return RenameStagedFile(BeamFileName(base, OtherCopy(from))) ? CopyRecordResult::kCopied
                                                               : CopyRecordResult::kTargetFailed;
}

void CommitBeamFiles(platform::Dialog* owner, SelectionMarker& marker,
                     const std::vector<ReplacedFile>& alongside) {
  // A commit that stopped at its second or third file would leave beam
  // files of two beams, or a range table of another beam, so every file it
  // replaces is looked at and every copy staged before the first rename.
  const StagingFilesDiscarded staging(CommittedNames(alongside));
  CheckCommittedBeamFilesOrExit(owner);
  CheckReplaceableOrExit(owner, alongside);
  for (const char* base : kBeamBases) {
    switch (StageBeamRecord(base, BeamFileCopy::kStaged)) {
      case CopyRecordResult::kSourceFailed:
        FailFatally(owner, OpeningErrorText(StagedBeamFile(base)));
      case CopyRecordResult::kTargetFailed:
        FailBeamCommit(owner, base, false);
      case CopyRecordResult::kCopied:
        break;
    }
  }
  marker.CommitBegins();
  for (const char* base : kBeamBases) {
    if (!RenameStagedFile(CommittedBeamFile(base)))
      FailBeamCommit(owner, base, base != kBeamDefinitionBase);
  }
  for (const ReplacedFile& file : alongside)
    if (!RenameStagedFile(file.name)) FailFatally(owner, file.failure);
}

void CheckBeamFilesReplaceableOrExit(platform::Dialog* owner,
                                     const std::vector<ReplacedFile>& others) {
  for (const char* base : kBeamBases)
    if (!CanBeReplaced(StagedBeamFile(base)))
      FailFatally(owner, OpeningErrorText(StagedBeamFile(base)));
  CheckReplaceableOrExit(owner, others);
  CheckCommittedBeamFilesOrExit(owner);
}

void CopyBeamFilesBack(platform::Dialog* owner) {
  for (const char* base : kBeamBases) {
    if (!CommittedFileWhole(base)) FailFatally(owner, OpeningErrorText(CommittedBeamFile(base)));
    switch (CopyBeamRecord(base, BeamFileCopy::kCommitted)) {
      case CopyRecordResult::kSourceFailed:
        FailFatally(owner, OpeningErrorText(CommittedBeamFile(base)));
      case CopyRecordResult::kTargetFailed:
        FailFatally(owner, OpeningErrorText(StagedBeamFile(base)));
      case CopyRecordResult::kCopied:
        break;
    }
  }
}

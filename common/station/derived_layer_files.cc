/*
 * Rebuilds the files derived from a layer file without ever leaving a half-made set behind. The
 * layer list is read, checked in beam order (reversed) and written to staging files: one for the
 * summary, one for the reversed records and one for the chosen file name. Nothing is renamed until
 * every staging file is whole and every file to be replaced has been found replaceable. Then the
 * caller's beam check runs, the marker learns that the commit begins, and the three staged files
 * are renamed over their current files in a fixed order. The details are then rebuilt from the
 * committed files on disk, and the first failure reports its message and stops the rest.
 */
#include "common/station/derived_layer_files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/station/layer_record.h"
#include "common/station/layer_set_check.h"
#include "common/station/selection_marker.h"
#include "common/text_io.h"

namespace {

// Staging file for the chosen layer file name; it is renamed over kCurrentLayerFileName.
constexpr const char* kStagedName = "filays.tmp";
constexpr const char* kReversedTmp = "CurrentLayersReversed.tmp";

// Only the current file name's message ends with kLayerParametersUnchanged; every other file's
// message ends with kRestartEnding.
std::string DeletionMessage(const std::string& datName) {
  return "Error deleting file " + datName +
         (datName == kCurrentLayerFileName ? kLayerParametersUnchanged : kRestartEnding);
}

// Errors of a rename that removing the old file would have met as well.
bool RemovalWouldFail(int error) {
  // These are permission, read-only, busy, folder and non-empty-folder errors, all caused by the
  // target entry itself. CommitByRename gives every other errno its rename message instead.
  return error == EACCES || error == EPERM || error == EROFS || error == EBUSY || error == EISDIR ||
         error == ENOTEMPTY;
}

// A staging file that did not reach the disk whole is reported as one that
// could not be created.
bool StagedWhole(platform::Dialog* owner, std::ofstream& out, const char* name,
                 const char* ending) {
  // CloseWrittenFile is false when a write or the close failed, as on a full disk.
  if (CloseWrittenFile(out)) return true;
  ShowError(owner, OpeningErrorText(name, ending));
  return false;
}

bool OpenLayerFile(platform::Dialog* owner, const std::string& path, std::ifstream& layers) {
  layers = OpenInputFile(path);
  if (layers) return true;
  ShowError(owner, OpeningErrorText(path, kLayerInformationUnchanged));
  return false;
}

bool CreateStagingFile(platform::Dialog* owner, const char* name, std::ofstream& out) {
  out = CreateFileAnew(name);
  if (out) return true;
  ShowError(owner, OpeningErrorText(name, kLayerInformationUnchanged));
  return false;
}

// Reads the whole layer file into table, reporting a file that cannot be
// taken.
RegenerationResult ReadLayerFile(platform::Dialog* owner, std::ifstream& layers,
                                 const std::string& path, LayerTable& table) {
  // More layers than the table takes is fatal. A malformed file only abandons, because nothing has
  // been renamed yet and the current files stay as they were.
  switch (ReadLayerRecords(layers, EndOfListRule::kEndOfFile, table)) {
    case LayerReadStatus::kTooMany:
      ShowError(owner,
                "Number of layers exceeds program design maximum of 100 - load "
                "layer program aborted.");
      return RegenerationResult::kFatal;
    case LayerReadStatus::kMalformed:
      ShowError(owner, "Error reading file " + path + kLayerInformationUnchanged);
      return RegenerationResult::kAbandoned;
    case LayerReadStatus::kComplete:
      break;
  }
  return RegenerationResult::kDone;
}

RegenerationResult WriteSummaryStaged(platform::Dialog* owner, std::ofstream& summary,
                                      const LayerTable& table, const ThicknessUnitNames& names) {
  // The last field is the index of the last layer, inclusive: with 3 layers it is 2, and lines k =
  // 0, 1, 2 are written.
  for (int k = 0; k <= table.last; ++k) WriteLayerSummaryLine(summary, table.layers[k], names);
  if (!StagedWhole(owner, summary, kSummaryTmp, kLayerInformationUnchanged))
    return RegenerationResult::kAbandoned;
  return RegenerationResult::kDone;
}

// Reads the layer file and writes the summary and reversed staging files.
RegenerationResult StageLayerFiles(platform::Dialog* owner, const std::string& path,
                                   const ThicknessUnitNames& names) {
  std::ifstream layers;
  std::ofstream reversed;
  std::ofstream summary;
  // All three files are opened before any parsing, so a missing layer file or a staging file that
  // cannot be created abandons before the read. The short-circuit stops at the first failure.
  if (!OpenLayerFile(owner, path, layers) || !CreateStagingFile(owner, kReversedTmp, reversed) ||
      !CreateStagingFile(owner, kSummaryTmp, summary))
    return RegenerationResult::kAbandoned;
  LayerTable table;
  RegenerationResult result = ReadLayerFile(owner, layers, path, table);
  if (result != RegenerationResult::kDone) return result;
  // A set the beam computation would refuse never becomes current.
  LayerTable beamOrder = ReversedLayers(table);
  if (!LayerSetCanBePassed(owner, beamOrder, kLayerInformationUnchanged))
    return RegenerationResult::kAbandoned;
  // The summary is written in file order and the reversed file in beam order.
  result = WriteSummaryStaged(owner, summary, table, names);
  if (result != RegenerationResult::kDone) return result;
  for (int k = 0; k <= beamOrder.last; ++k) WriteLayerRecord(reversed, beamOrder.layers[k]);
  if (!StagedWhole(owner, reversed, kReversedTmp, kLayerInformationUnchanged))
    return RegenerationResult::kAbandoned;
  return RegenerationResult::kDone;
}

RegenerationResult StageFileName(platform::Dialog* owner, const std::string& fileName) {
  std::ofstream staged = CreateFileAnew(kStagedName);
  if (!staged) {
    ShowError(owner, OpeningErrorText(kStagedName, kLayerParametersUnchanged));
    return RegenerationResult::kAbandoned;
  }
  // The name is one line; WriteDetailsFromCommittedFiles reads only that first line back.
  staged << fileName << "\n";
  if (!StagedWhole(owner, staged, kStagedName, kLayerParametersUnchanged))
    return RegenerationResult::kAbandoned;
  return RegenerationResult::kDone;
}

// A commit that could not replace all its files would leave a current
// file name that does not match the layers, or the details of another
// set, so every file it replaces is looked at before the first rename. A
// renamed file that is missing, no file or read-only gets the message of
// its removal; the details, written anew, their opening error.
RegenerationResult CommittedFilesReplaceable(platform::Dialog* owner) {
  // Every file is checked before the first rename, so a blocked file is found while all current
  // files are still untouched.
  for (const char* datName : {kCurrentLayerFileName, kLayerSummary, kLayersReversed}) {
    std::error_code error;
    // The error_code overload does not throw. A missing entry, a folder or any other non-regular
    // entry fails here.
    if (!std::filesystem::is_regular_file(datName, error) || !CanBeReplaced(datName)) {
      ShowError(owner, DeletionMessage(datName));
      return RegenerationResult::kAbandoned;
    }
  }
  // The details come after the renames, so refusing them later would leave a committed set without
  // details. Refusing them here makes the result fatal.
  if (!CanBeReplaced(kLayerDetails)) {
    ShowError(owner, OpeningErrorText(kLayerDetails, kLayerSelectionAborted));
    return RegenerationResult::kFatal;
  }
  return RegenerationResult::kDone;
}

// Replaces "LayerDetails.dat" whole from the committed files.
RegenerationResult WriteDetailsFromCommittedFiles(platform::Dialog* owner,
                                                  const ThicknessUnitNames& names) {
  // The details are rebuilt from the renamed files on disk, not from the staged tables, so they
  // describe what actually became current.
  std::ifstream nameFile = OpenInputFile(kCurrentLayerFileName);
  if (!nameFile) {
    ShowError(owner, OpeningErrorText(kCurrentLayerFileName));
    return RegenerationResult::kFatal;
  }
  std::ifstream reversed = OpenInputFile(kLayersReversed);
  if (!reversed) {
    ShowError(owner, OpeningErrorText(kLayersReversed, kLayerSelectionAborted));
    return RegenerationResult::kFatal;
  }
  std::string layerFileName;
  ReadLine(nameFile, layerFileName);
  LayerTable beamOrder;
  // A committed reversed file that cannot be read is fatal, unlike the layer file, because the
  // renames have already happened.
  switch (ReadLayerRecords(reversed, EndOfListRule::kEndOfFile, beamOrder)) {
    case LayerReadStatus::kTooMany:
      ShowError(owner,
                "Number of layers exceeds program design maximum of 100 - layer "
                "definition program aborted.");
      return RegenerationResult::kFatal;
    case LayerReadStatus::kMalformed:
      ShowError(owner,
                std::string("Error reading file ") + kLayersReversed + kLayerSelectionAborted);
      return RegenerationResult::kFatal;
    case LayerReadStatus::kComplete:
      break;
  }
  std::ostringstream details;
  // ReversedLayers turns the beam order back into file order for the details.
  WriteLayerDetails(details, layerFileName, ReversedLayers(beamOrder), names);
  // Staged and renamed into place like the other derived files, so that a
  // crash or a full disk keeps the previous details instead of a cut file.
  if (!ReplaceFileContent(kLayerDetails, details.str())) {
    ShowError(owner, OpeningErrorText(kLayerDetails, kLayerSelectionAborted));
    return RegenerationResult::kFatal;
  }
  return RegenerationResult::kDone;
}

}  // namespace

bool CommitByRename(platform::Dialog* owner, const std::string& tmpName,
                    const std::string& datName) {
  std::error_code missing;
  // symlink_status counts a dangling link as present. A missing target is refused with its
  // deletion message rather than created anew by the rename.
  if (!std::filesystem::exists(std::filesystem::symlink_status(datName, missing))) {
    ShowError(owner, DeletionMessage(datName));
    return false;
  }
  if (RenameOver(tmpName, datName)) return true;
  // errno is taken as the failed rename left it, before any message call can change it.
  if (RemovalWouldFail(errno)) {
    ShowError(owner, DeletionMessage(datName));
  } else {
    ShowCaptionedMessage(owner,
                         "Error renaming " + tmpName + " to " + datName +
                             " - please fix the problem and restart the program.",
                         "Plychooser", platform::Buttons::Ok, platform::Icon::Error);
  }
  return false;
}

RegenerationResult StageLayerSummary(platform::Dialog* owner, const std::string& path,
                                     const ThicknessUnitNames& names) {
  std::ifstream layers;
  std::ofstream summary;
  if (!OpenLayerFile(owner, path, layers) || !CreateStagingFile(owner, kSummaryTmp, summary))
    return RegenerationResult::kAbandoned;
  LayerTable table;
  RegenerationResult result = ReadLayerFile(owner, layers, path, table);
  if (result != RegenerationResult::kDone) return result;
  return WriteSummaryStaged(owner, summary, table, names);
}

RegenerationResult RegenerateDerivedLayerFiles(platform::Dialog* owner, SelectionMarker& marker,
                                               const std::string& path, const std::string& fileName,
                                               const ThicknessUnitNames& names,
                                               const std::function<void()>& checkBeam) {
  RegenerationResult result = StageLayerFiles(owner, path, names);
  if (result != RegenerationResult::kDone) return result;
  result = StageFileName(owner, fileName);
  if (result != RegenerationResult::kDone) return result;
  result = CommittedFilesReplaceable(owner);
  if (result != RegenerationResult::kDone) return result;
  // The caller's check runs only after every abandoning check has passed and before any file is
  // renamed.
  checkBeam();
  // CommitBegins is called just before the first rename, once no current file has yet been
  // changed.
  marker.CommitBegins();
  // The renames go name, summary, reversed. A failed rename stops the later ones and leaves the
  // earlier renames in place, then returns kAbandoned.
  if (!CommitByRename(owner, kStagedName, kCurrentLayerFileName) ||
      !CommitByRename(owner, kSummaryTmp, kLayerSummary) ||
      !CommitByRename(owner, kReversedTmp, kLayersReversed))
    return RegenerationResult::kAbandoned;
  // The details are written last because they are read from the three committed files.
  return WriteDetailsFromCommittedFiles(owner, names);
}

// OK and Cancel: the edited layer set saved under a new name and made
// current, with the beam carried to the device through it; or the changes
// discarded.
#include <fstream>

#include "common/beam/beam_hand_over.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/frame/program_starter.h"
#include "common/frame/written_file.h"
#include "common/station/derived_layer_files.h"
#include "common/station/layer_reports.h"
#include "common/station/layer_set_check.h"
#include "common/station/selection_marker.h"
#include "common/station/station_mode.h"
#include "common/text_io.h"
#include "platform/file_rename.h"
#include "platform/program_exit.h"
#include "plywright/layer_file_name.h"
#include "plywright/main_dialog.h"

namespace {

constexpr const char* kStagedLayers = "CurrentLayers.tmp";
constexpr const char* kInvalidName = "Invalid characters in the specified layer file name.";
constexpr const char* kNameTaken = "Plase enter a unique layer file name.";

}  // namespace

void CPlywrightDlg::OnBnClickedOk() {
  UpdateData(true);
  StorePageThicknesses();
  // A set the beam computation could not pass is refused before anything
  // is written, with every edit kept for the operator to correct.
  if (!ThicknessesArePositive() ||
      !LayerSetCanBePassed(this, ReversedLayers(Layers), kLayerInformationUnchanged) ||
      !NewNameIsGiven())
    return;
  std::string fileName = m_strNewFileName + ".lay";
  ReadStationModeOrExit(this);
  std::string uncutPath = UserFolderPrefix() + fileName;
  std::string path = ThroughNameBuffer(uncutPath);
  if (std::ifstream(path)) return ShowError(this, kNameTaken);
  // Taken before the staged layer file, which a second Plywright would
  // write over; a refusal below lets it go as this selection found it.
  SelectionMarker marker(SelectionKind::kLayers);
  if (!marker.Take(this)) return;
  WriteStagedLayerFile();
  if (!RenameStagedLayerFile(path, uncutPath)) return;
  // From here on the new layer file exists, whatever follows.
  switch (RegenerateDerivedLayerFiles(this, marker, path, fileName, kPlywrightUnitNames,
                                      [this] { CheckBeamFilesOfNewLayersOrExit(this); })) {
    case RegenerationResult::kAbandoned:
      // The program ends as cancelled, without asking and starting nothing.
      EndDialog(platform::kIdCancel);
      return;
    case RegenerationResult::kFatal:
      EndDialog(platform::kIdCancel);
      platform::FatalExit(1);
    case RegenerationResult::kDone:
      break;
  }
  CarryBeamThroughNewLayers(*this, marker);
}

bool CPlywrightDlg::ThicknessesArePositive() {
  // Layer 0, the device's substrate, may be of no thickness.
  for (int i = 1; i <= Layers.last; ++i) {
    const LayerRecord& layer = Layers.layers[i];
    if (layer.thickness > 0) continue;
    ShowError(this, StringPrintf("Please enter a positive thickness for layer %d (", i) +
                        ThroughNameBuffer(layer.name) + ").");
    return false;
  }
  return true;
}

bool CPlywrightDlg::NewNameIsGiven() {
  if (!m_strNewFileName.empty()) return true;
  ShowError(this, "Layer file name is blank - please specify the layer file name.");
  return false;
}

void CPlywrightDlg::WriteStagedLayerFile() {
  // A file that could not be written whole must not become a layer file.
  WriteFileAnewOrExit(this, kStagedLayers, [this](std::ostream& staged) {
    for (int k = 0; staged && k <= Layers.last; ++k) WriteLayerRecord(staged, Layers.layers[k]);
  });
}

bool CPlywrightDlg::RenameStagedLayerFile(const std::string& path, const std::string& uncutPath) {
  // A name the name buffer had to cut would make the file and
  // "CurrentLayerFileName.dat" disagree.
  if (!IsValidLayerFileName(m_strNewFileName) || path != uncutPath) {
    ShowError(this, kInvalidName);
    return false;
  }
  switch (platform::RenameWithoutReplacing(kStagedLayers, path)) {
    case platform::RenameResult::kRenamed:
      return true;
    case platform::RenameResult::kTargetExists:
      ShowError(this, kNameTaken);
      return false;
    case platform::RenameResult::kFailed:
      break;
  }
  ShowError(this, "Error creating the layer file - please enter a different layer file name.");
  return false;
}

void CPlywrightDlg::OnBnClickedCancel() {
  if (ShowMessage(this, "Discard all changes?", platform::Buttons::YesNo,
                  platform::Icon::Exclamation, 1) != platform::Answer::Yes)
    return;
  StartSuccessor(this, "TovrinW.exe");
  EndDialog(platform::kIdCancel);
  platform::FatalExit(1);
}

#include "plypicker/main_dialog.h"

#include "common/beam/beam_at_target.h"
#include "common/beam/beam_hand_over.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/file_viewer.h"
#include "common/frame/help_page.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/frame/program_starter.h"
#include "common/station/derived_layer_files.h"
#include "common/station/layer_reports.h"
#include "common/station/selection_marker.h"
#include "common/station/station_files.h"
#include "common/station/station_mode.h"
#include "platform/program_exit.h"
#include "plypicker/layer_file_list.h"
#include "plypicker/main_dialog_template.h"

CPlypickerDlg::CPlypickerDlg() : platform::Dialog(PlypickerDialogTemplate()) {
  OnSelChange(kLayerListId, [this] { OnLbnSelchangeLayerList(); });
  OnClicked(kBrowseButtonId, [this] { OnBnClickedBrowse(); });
  OnClicked(kActivateButtonId, [this] { OnBnClickedOk(); });
  OnClicked(platform::kIdHelp, [this] { OpenHelpPage(this, "Plypicker.htm"); });
}

bool CPlypickerDlg::OnInitDialog() {
  SetUpDialogFrame(*this, kPlypickerAbout);
  ReadStationModeOrExit(this);
  FillLayerList();
  ReadCyclotronInUseOrExit(this, m_nCyclotron);
  DegraderFoilCount = DegraderFoilCountFor(m_nCyclotron);
  return true;
}

void CPlypickerDlg::FillLayerList() {
  ListClear(kLayerListId);
  for (const std::string& name : LayerFileNames(UserFolderPrefix())) ListAdd(kLayerListId, name);
}

void CPlypickerDlg::OnLbnSelchangeLayerList() {
  int index = ListCurSel(kLayerListId);
  if (index < 0) FailFatally(this, "Error selecting file from the list.");
  SelectedLayerFileName = ListText(kLayerListId, index);
  ShowMessage(this, "File " + SelectedLayerFileName + " has been selected.", platform::Buttons::Ok,
              platform::Icon::None);
}

bool CPlypickerDlg::FileSelected() {
  if (!SelectedLayerFileName.empty()) return true;
  ShowWarning(this, "No file selected - request ignored.");
  return false;
}

std::string CPlypickerDlg::SelectedLayerFilePath() {
  ReadStationModeOrExit(this);
  return ThroughNameBuffer(UserFolderPrefix() + SelectedLayerFileName);
}

void CPlypickerDlg::OnBnClickedBrowse() {
  if (!FileSelected()) return;
  std::string path = SelectedLayerFilePath();
  // "LayerSummary.tmp" is the staging file that a layer selection renames
  // into place: it is written, and copied for the viewer, only under the
  // marker, so that the copy shows this set's summary. Nothing is
  // committed, so the marker goes as it was found.
  SelectionMarker marker(SelectionKind::kLayers);
  if (!marker.Take(this)) return;
  switch (StageLayerSummary(this, path, kPlypickerUnitNames)) {
    case RegenerationResult::kAbandoned:
      // Before TovrinW starts: it must find the marker as it was.
      marker.Release();
      return OnCancel();
    case RegenerationResult::kFatal:
      platform::FatalExit(1);
    case RegenerationResult::kDone:
      break;
  }
  // The derived ".dat" files stay as they are; only the staging copy is
  // shown, and Plypicker stays open.
  ViewFileCopyOf(this, kSummaryTmp);
}

void CPlypickerDlg::OnBnClickedOk() {
  if (!FileSelected()) return;
  std::string path = SelectedLayerFilePath();
  SelectionMarker marker(SelectionKind::kLayers);
  if (!marker.Take(this)) return;
  switch (RegenerateDerivedLayerFiles(this, marker, path, SelectedLayerFileName,
                                      kPlypickerUnitNames,
                                      [this] { CheckBeamFilesOfNewLayersOrExit(this); })) {
    case RegenerationResult::kAbandoned:
      // Before TovrinW starts: it must find the marker as this selection
      // leaves it.
      marker.Release();
      return OnCancel();
    case RegenerationResult::kFatal:
      EndDialog(platform::kIdCancel);
      platform::FatalExit(1);
    case RegenerationResult::kDone:
      break;
  }
  CarryBeamThroughNewLayers(*this, marker, "Not stopped");
}

void CPlypickerDlg::OnCancel() {
  StartSuccessor(this, "TovrinW.exe");
  EndDialog(platform::kIdCancel);
  platform::FatalExit(1);
}

void CPlypickerDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kPlypickerAbout);
}

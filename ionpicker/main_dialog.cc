/*
 * Implements Ionpicker's dialog. The constructor binds each beam button to a handler that stores
 * its number, and binds the history check box to a toggle. Opening sets up the frame and headings,
 * checks the button of the committed beam, clears and writes the history flag, and reads the
 * cyclotron in use. OK reads the selected button's listed name and record and applies the typed
 * per-nucleon increment. Once the energy is accepted and the selection marker is taken, it writes
 * the beam files and completes the selection; the user-defined button instead starts Ionforge and
 * ends the program.
 */
#include "ionpicker/main_dialog.h"

#include "common/beam/beam_at_target.h"
#include "common/beam/beam_selection.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/messages.h"
#include "common/frame/program_starter.h"
#include "common/station/beam_files.h"
#include "common/station/beam_history.h"
#include "common/station/selection_marker.h"
#include "common/station/station_files.h"
#include "common/text_io.h"
#include "ionpicker/energy_correction.h"
#include "ionpicker/listed_beam.h"
#include "ionpicker/main_dialog_template.h"
#include "platform/program_exit.h"

CIonpickerDlg::CIonpickerDlg() : platform::Dialog(IonpickerDialogTemplate()) {
  for (const BeamButton& button : kBeamButtons)
    OnClicked(button.id, [this, number = button.number] { OnBnClickedBeamButton(number); });
  OnClicked(kNoHistoryUpdateId, [this] { OnBnClickedNoHistoryUpdate(); });
}

bool CIonpickerDlg::OnInitDialog() {
  UpdateData(false);
  SetUpDialogFrame(*this, kIonpickerAbout);
  SetUpHeadings();
  Preselect();
  CheckItem(kNoHistoryUpdateId, 0);
  // The flag starts at 0 and is written at once, so a 1 left by an earlier run does not carry
  // over.
  WriteHistoryFlag(this, NoHistoryUpdate);
  ReadCyclotronInUseOrExit(this, cyclotron_);
  DegraderFoilCount = DegraderFoilCountFor(cyclotron_);
  return true;
}

void CIonpickerDlg::SetUpHeadings() {
  const platform::Font big{"MS Sans Serif", 12};
  for (int id : {kLowEnergyHeadingId, kHighEnergyHeadingId, kProtonHeadingId}) SetItemFont(id, big);
  SetItemText(kLowEnergyHeadingId, "9.4 MeV/u");
  SetItemText(kHighEnergyHeadingId, "15 MeV/u");
  SetItemText(kProtonHeadingId, "");
  SetItemText(kIonforgeLabelId, "Ionforge");
}

void CIonpickerDlg::Preselect() {
  // No current beam file, or a broken one, is no error: the user-defined
  // button is checked.
  BeamDefinition current;
  ReadBeamDefinition(BeamFileCopy::kCommitted, current);
  // Maps the committed beam number to its button, e.g. 54 to button 4, while numbers of hidden or
  // absent buttons give the user-defined one.
  SelectedButton = PreselectedButton(current.number);
  for (int id = kFirstBeamButtonId; id <= kUserDefinedButtonId; ++id)
    CheckItem(id, id == BeamButtonId(SelectedButton) ? 1 : 0);
}

void CIonpickerDlg::DoDataExchange(platform::DataExchange& dx) {
  dx.Text(kLowEnergyHeadingId, m_strLowEnergyHeading);
  dx.Text(kHighEnergyHeadingId, m_strHighEnergyHeading);
  dx.Text(kProtonHeadingId, m_strProtonHeading);
  dx.Text(kIonforgeLabelId, m_strIonforgeLabel);
  dx.Radio(kFirstBeamButtonId, m_nBeamButton);
  dx.Text(kIncrementId, m_strIncrement);
}

void CIonpickerDlg::OnBnClickedBeamButton(int number) { SelectedButton = number; }

// Flips between 0 and 1 on each click.
void CIonpickerDlg::OnBnClickedNoHistoryUpdate() { NoHistoryUpdate = 1 - NoHistoryUpdate; }

void CIonpickerDlg::OnCancel() {
  StartSuccessor(this, "TovrinW.exe");
  EndDialog(platform::kIdCancel);
}

void CIonpickerDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kIonpickerAbout);
}

bool CIonpickerDlg::LargeCorrectionAccepted() {
  return ShowMessage(this, kLargeCorrectionQuestion, platform::Buttons::YesNo,
                     platform::Icon::Exclamation, 1) == platform::Answer::Yes;
}

void CIonpickerDlg::CommitListedBeam() {
  UpdateData(true);
  if (SelectedButton == kUserDefinedButton) {
    // Ionforge takes over at once; the dialog is not closed first.
    StartSuccessor(this, "Ionforge.exe");
    platform::FatalExit(1);
  }
  int n = SelectedButton;
  std::string name = ReadListedBeamName(this, n);
  // Read again at OK, so a cyclotron changed since opening names the beam, and a missing file ends
  // the program here.
  ReadCyclotronInUseOrExit(this, cyclotron_);
  name += CyclotronSuffix(cyclotron_);
  // The name before any correction; it labels the beam's history.
  const std::string label = name;
  ListedBeamRecord beam = ReadListedBeamRecord(this, n);
  // The increment edit holds MeV per nucleon.
  double increment = LeadingNumber(m_strIncrement);
  // A No answer leaves the dialog open with nothing written.
  if (IsLargeIncrement(increment) && !LargeCorrectionAccepted()) return;
  if (increment != 0) CorrectListedEnergy(increment, beam, name);
  // A correction may leave no energy to carry: refused before anything is written.
  if (!BeamEnergyCanBeCarried(this, beam.energy)) return;
  SelectionMarker marker(SelectionKind::kBeam);
  if (!marker.Take(this)) return;
  // E.g. button 13 commits as beam 63.
  int beamNumber = kBeamNumberBase + n;
  WriteBeamDefinition(this, beamNumber, beam.z, beam.mass, beam.energy);
  // Shorter names are padded with spaces to the width; a name longer than the width is written
  // whole.
  WriteBeamName(this, name, kIonpickerNameWidth);
  CompleteBeamSelection(*this, {"New beam: ", name, beamNumber, label, NoHistoryUpdate, false},
                        marker);
}

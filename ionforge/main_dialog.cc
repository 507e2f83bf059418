/*
 * Implements the beam definition dialog. The constructor binds each control's event to a handler,
 * and OnInitDialog clears the list and reads the cyclotron in use. The handlers move values
 * between the controls and the members through UpdateData. A search fills the list and
 * MatchedElements together, so a list index maps to an atomic number; choosing an element or
 * spinning the atomic number then looks up its mass, symbol and name in the element files. OK
 * checks the values, takes the selection marker and writes beam number 0 before completing the
 * selection; Cancel starts TovrinW and writes nothing.
 */
#include "ionforge/main_dialog.h"

#include "common/beam/beam_at_target.h"
#include "common/beam/beam_selection.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/help_page.h"
#include "common/frame/messages.h"
#include "common/frame/program_starter.h"
#include "common/station/beam_files.h"
#include "common/station/selection_marker.h"
#include "common/station/station_files.h"
#include "common/text_io.h"
#include "ionforge/element_files.h"
#include "ionforge/main_dialog_template.h"
#include "ionforge/user_defined_beam.h"

namespace {

constexpr const char* kHelpPage = "Ionforge.htm";

}  // namespace

CIonforgeDlg::CIonforgeDlg() : platform::Dialog(IonforgeDialogTemplate()) {
  // Both unit buttons go through ChangeEnergyUnit, each with the unit it selects: 0 for MeV/u, 1
  // for MeV.
  OnClicked(kMevPerAmuButtonId, [this] { OnBnClickedMevPerAmu(); });
  OnClicked(kMevButtonId, [this] { OnBnClickedMev(); });
  OnClicked(kSearchButtonId, [this] { OnBnClickedSearch(); });
  OnSelChange(kElementListId, [this] { OnLbnSelchangeElementList(); });
  OnDeltaPos(kAtomicNumberSpinId, [this](int step) { OnDeltaposAtomicNumberSpin(step); });
  OnClicked(kHelpButtonId, [this] { OpenHelpPage(this, kHelpPage); });
  // F1: the desktop's help command, whose text names the page without
  // its extension.
  OnClicked(platform::kIdHelp, [this] { OpenHelpPage(this, kHelpPage, "Ionforge"); });
}

bool CIonforgeDlg::OnInitDialog() {
  UpdateData(false);
  SetUpDialogFrame(*this, kIonforgeAbout);
  ListClear(kElementListId);
  m_strMessage = "Entry example: 20 Ca (calcium) ";
  UpdateData(false);
  // A missing cyclotron file ends the program here, and the shared DegraderFoilCount is then set
  // from the cyclotron read: the tests see 6 for the fixture's station and 10 for 500.
  ReadCyclotronInUseOrExit(this, cyclotron_);
  DegraderFoilCount = DegraderFoilCountFor(cyclotron_);
  return true;
}

void CIonforgeDlg::DoDataExchange(platform::DataExchange& dx) {
  dx.Int(kAtomicNumberId, m_nAtomicNumber);
  dx.Text(kEnergyId, m_strEnergy);
  dx.Text(kMassId, m_strMass);
  dx.Radio(kMevPerAmuButtonId, m_nEnergyUnit);
  dx.Text(kElementNameId, m_strElementName);
  dx.Text(kSymbolId, m_strChemicalSymbol);
  dx.ListText(kElementListId, m_strSelectedElement);
  dx.Text(kSearchTextId, m_strSearchText);
  dx.Text(kMessageId, m_strMessage);
}

void CIonforgeDlg::OnBnClickedMevPerAmu() { ChangeEnergyUnit(0); }

void CIonforgeDlg::OnBnClickedMev() { ChangeEnergyUnit(1); }

void CIonforgeDlg::ChangeEnergyUnit(int toMev) {
  UpdateData(true);
  // A mass of 0, or text without a leading number, skips the conversion.
  double mass = LeadingNumber(m_strMass);
  // Without a mass the entered number only changes its unit.
  if (mass > 0 && EnergyInMev != toMev) {
    double energy = LeadingNumber(m_strEnergy);
    // Example: 15 MeV/u with a mass of 40 becomes 600 MeV, and 15 MeV back in MeV/u becomes 0.375.
    m_strEnergy = FormatDefault(toMev ? energy * mass : energy / mass);
    SetItemText(kEnergyId, m_strEnergy);
  }
  // EnergyInMev records the unit of the number now in the field, so a second click on the same
  // unit converts nothing; m_nEnergyUnit is the radio's value, which OK uses.
  EnergyInMev = toMev;
}

void CIonforgeDlg::OnBnClickedSearch() {
  // The list and MatchedElements are rebuilt together from empty, so list index i and
  // MatchedElements[i] always name the same element.
  ListClear(kElementListId);
  UpdateData(true);
  MatchedElements.clear();
  for (const ElementMatch& match : SearchElementIdentifiers(this, m_strSearchText)) {
    ListAdd(kElementListId, match.line);
    MatchedElements.push_back(match.z);
  }
  // The count includes "0 match(es) found". The closing exchange shows the count and returns the
  // other members to their fields.
  m_strMessage = std::to_string(MatchedElements.size()) + " match(es) found";
  UpdateData(false);
}

void CIonforgeDlg::OnLbnSelchangeElementList() {
  int selected = ListCurSel(kElementListId);
  // No selection (-1), or an index beyond the last search's matches, changes nothing.
  if (selected < 0 || selected >= static_cast<int>(MatchedElements.size())) return;
  m_nAtomicNumber = MatchedElements[selected];
  // The values are not taken first: what was typed since the last exchange
  // gives way to the stored values. The list keeps showing the choice.
  m_strSelectedElement = ListText(kElementListId, selected);
  LookUpElementData();
  UpdateData(false);
}

void CIonforgeDlg::OnDeltaposAtomicNumberSpin(int step) {
  UpdateData(true);
  // The sum is widened so that a typed 2147483647 plus 1 wraps to 1 and does not overflow int.
  long long z = static_cast<long long>(m_nAtomicNumber) + step;  // a typed Z may be huge
  // Any value above 92 goes to 1 and any below 1 goes to 92: 150 steps to 1 in either direction,
  // and 0 stepped down gives 92.
  if (z > kElementCount) z = 1;
  if (z < 1) z = kElementCount;
  m_nAtomicNumber = static_cast<int>(z);
  LookUpElementData();
  UpdateData(false);
}

void CIonforgeDlg::LookUpElementData() {
  m_strMass = LookUpElementMass(this, m_nAtomicNumber);
  // The symbol is padded to at least 2 characters ("C ") and the name to 13 ("calcium      ");
  // longer ones keep their length.
  m_strChemicalSymbol = StringPrintf("%-2s", LookUpElementSymbol(this, m_nAtomicNumber).c_str());
  m_strElementName = StringPrintf("%-13s", LookUpElementName(this, m_nAtomicNumber).c_str());
}

void CIonforgeDlg::OnCancel() {
  // The lower-case file name here differs from the "TovrinW.exe" that a completed selection
  // starts.
  StartSuccessor(this, "tovrinw.exe");
  EndDialog(platform::kIdCancel);
}

void CIonforgeDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kIonforgeAbout);
}

void CIonforgeDlg::CommitUserDefinedBeam() {
  // An atomic number field without a number stops here, after its box: the
  // values on screen are not the ones the beam would be made of.
  if (!UpdateData(true)) return;
  double energy = LeadingNumber(m_strEnergy);
  double mass = LeadingNumber(m_strMass);
  // An empty refusal means the values pass; otherwise the box is shown and the dialog stays open
  // with nothing written.
  std::string refusal = UserDefinedBeamRefusal(m_nAtomicNumber, energy, mass);
  if (!refusal.empty()) {
    ShowError(this, refusal);
    return;
  }
  // The energy in both MeV/u and total MeV, whichever unit m_nEnergyUnit says was entered.
  BeamEnergy beam = EnergyInBothUnits(energy, mass, m_nEnergyUnit);
  // Read again at OK, so the beam's name carries the cyclotron in use at this moment.
  ReadCyclotronInUseOrExit(this, cyclotron_);
  std::string name = UserDefinedBeamName(beam.perNucleon, m_strChemicalSymbol, cyclotron_);
  SelectionMarker marker(SelectionKind::kBeam);
  // When another selection holds the marker, Take shows its refusal and the method returns before
  // anything is written.
  if (!marker.Take(this)) return;
  // Beam number 0 marks the beam as user-defined.
  WriteBeamDefinition(this, 0, m_nAtomicNumber, mass, beam.total);
  WriteBeamName(this, name, kIonforgeNameWidth);
  CompleteBeamSelection(*this, {"New Ionforge: ", name, 0, "Ionforge", std::nullopt, true}, marker);
}

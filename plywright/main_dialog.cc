/*
 * Wires the dialog's controls to their handlers and runs its start-up and data exchange. The
 * constructor binds each row's five unit radios and rotation box, the page up-down and Help.
 * OnInitDialog loads the layer set, takes the page from its text, fills that page's rows and then
 * reads the cyclotron in use. DoDataExchange moves the ten rows, the new file name and the page
 * text between members and controls.
 */
#include "plywright/main_dialog.h"

#include "common/beam/beam_at_target.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/help_page.h"
#include "common/station/station_files.h"
#include "common/text_io.h"

CPlywrightDlg::CPlywrightDlg() : platform::Dialog(PlywrightDialogTemplate()) {
  for (int r = 0; r < kRowsPerPage; ++r) {
    for (int u = 0; u < kUnitCount; ++u)
      OnClicked(kLayerRows[r].units[u], [this, r, u] { OnBnClickedUnit(r, u); });
    OnClicked(kLayerRows[r].rotation, [this, r] { OnBnClickedRotation(r); });
  }
  OnDeltaPos(kPageSpinId, [this](int delta) { OnDeltaposPageSpin(delta); });
  OnClicked(platform::kIdHelp, [this] { OpenHelpPage(this, "Plywright.htm"); });
}

bool CPlywrightDlg::OnInitDialog() {
  SetUpDialogFrame(*this, kPlywrightAbout);
  UpdateData(false);
  LoadCurrentLayerSet();
  // The page comes from the page text, which starts as "0", rather than being set directly.
  PageNumber = static_cast<int>(LeadingNumber(m_strPage));
  ShowLayerPage();
  ReadCyclotronInUseOrExit(this, m_nCyclotron);
  // The foil count depends on the cyclotron read on the line before, so these two calls keep their
  // order.
  DegraderFoilCount = DegraderFoilCountFor(m_nCyclotron);
  return true;
}

void CPlywrightDlg::DoDataExchange(platform::DataExchange& dx) {
  ExchangeRows(dx);
  dx.Text(kNewFileNameId, m_strNewFileName);
  dx.Text(kPageId, m_strPage);
}

void CPlywrightDlg::ExchangeRows(platform::DataExchange& dx) {
  for (int r = 0; r < kRowsPerPage; ++r) {
    const LayerRowIds& ids = kLayerRows[r];
    LayerRow& row = m_rows[r];
    dx.Text(ids.label, row.label);
    dx.Text(ids.material, row.material);
    dx.Text(ids.thickness, row.thickness);
    // Only the group's first radio id is bound. The int exchanged is the index of the checked
    // radio within the group, which is the unit's code.
    dx.Radio(ids.units[0], row.unit);
    dx.Check(ids.rotation, row.rotation);
  }
}

void CPlywrightDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kPlywrightAbout);
}

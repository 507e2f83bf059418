// The page of ten layers: filling its rows, taking the typed thicknesses
// back, turning pages, and the unit and rotation controls of each row.
#include <algorithm>

#include "common/frame/name_buffer.h"
#include "common/text_io.h"
#include "plywright/main_dialog.h"
#include "plywright/thickness_units.h"

void CPlywrightDlg::ShowLayerPage() {
  int first = kRowsPerPage * PageNumber;
  LastRowOnPage = std::min(Layers.last - first, kRowsPerPage - 1);
  for (int r = 0; r < kRowsPerPage; ++r) {
    LayerRow& row = m_rows[r];
    row.label = std::to_string(first + r);
    // Row 0 is filled even for an empty set, from the empty layer 0.
    bool filled = r == 0 || r <= LastRowOnPage;
    if (filled) {
      const LayerRecord& layer = LayerInRow(r);
      row.material = ThroughNameBuffer(layer.name);
      row.thickness = FormatDefault(layer.thickness);
      row.unit = layer.unit;
      row.rotation = layer.rotating == 1;
    }
    ShowRow(r, filled);
  }
  // Layer 0 is the device's substrate: its thickness is not the operator's.
  EnableItem(kLayerRows[0].thickness, PageNumber != 0);
  // Only the rows: a file name typed meanwhile stays as it is.
  platform::DataExchange toControls(*this, false);
  ExchangeRows(toControls);
}

void CPlywrightDlg::ShowRow(int row, bool show) {
  const LayerRowIds& ids = kLayerRows[row];
  for (int id : {ids.label, ids.material, ids.thickness, ids.rotation}) ShowItem(id, show);
  for (int id : ids.units) ShowItem(id, show);
}

void CPlywrightDlg::StorePageThicknesses() {
  for (int r = 0; r == 0 || r <= LastRowOnPage; ++r)
    LayerInRow(r).thickness = LeadingNumber(GetItemText(kLayerRows[r].thickness));
}

void CPlywrightDlg::OnDeltaposPageSpin(int delta) {
  StorePageThicknesses();
  // The last page is the one of layer K; C++ division truncates towards
  // zero, so an empty set (K = -1) keeps page 0.
  PageNumber = std::clamp(std::min(PageNumber + delta, Layers.last / kRowsPerPage), 0, kLastPage);
  m_strPage = StringPrintf("%d", PageNumber);
  SetItemText(kPageId, m_strPage);
  ShowLayerPage();
}

void CPlywrightDlg::OnBnClickedUnit(int row, int unit) {
  UpdateData(true);
  LayerRecord& layer = LayerInRow(row);
  // Without a density no conversion is possible: only the unit changes.
  if (layer.density > 0) {
    double typed = LeadingNumber(m_rows[row].thickness);
    bool convertible = layer.unit != unit && layer.unit >= 0 && layer.unit < kUnitCount;
    layer.thickness =
        convertible ? ConvertThickness(typed, layer.unit, unit, layer.density) : typed;
    m_rows[row].thickness = FormatDefault(layer.thickness);
    SetItemText(kLayerRows[row].thickness, m_rows[row].thickness);
  }
  layer.unit = unit;
}

void CPlywrightDlg::OnBnClickedRotation(int row) {
  // The box has already turned over.
  m_rows[row].rotation = IsChecked(kLayerRows[row].rotation) != 0;
  LayerInRow(row).rotating = m_rows[row].rotation ? 1 : 0;
}

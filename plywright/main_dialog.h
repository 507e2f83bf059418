// CPlywrightDlg, Plywright's one dialog (template 102): it loads the current
// layer set, shows it ten layers a page for the operator to change each
// layer's thickness, unit and rotation, and on OK saves it under a new
// name, makes it current, carries the current beam to the device through it
// and hands control back to TovrinW (or to the positioning program when the
// beam now stops in a layer). Cancel discards the changes.
#ifndef TOVRIN_PLYWRIGHT_MAIN_DIALOG_H_
#define TOVRIN_PLYWRIGHT_MAIN_DIALOG_H_

#include <array>
#include <string>

#include "common/station/layer_record.h"
#include "platform/dialog.h"
#include "plywright/main_dialog_template.h"

class CPlywrightDlg : public platform::Dialog {
 public:
  CPlywrightDlg();

  // The layer set being edited, in upstream order (layer 0 is the device's
  // substrate); it lives from the start-up to OK or Cancel.
  LayerTable Layers;
  // The page shown (layers 10p to 10p + 9), 0 to 9.
  int PageNumber = 0;
  // Rows 0 to LastRowOnPage show layers: K - 10p, at most 9, negative for
  // an empty set (row 0 is shown all the same).
  int LastRowOnPage = -1;
  // The cyclotron in use (150 or 500) as last read.
  int m_nCyclotron = 150;

  // What each row shows, exchanged with its controls.
  struct LayerRow {
    std::string label;
    std::string material;
    std::string thickness;
    int unit = -1;  // index of the checked radio, the unit's code
    bool rotation = false;
  };
  std::array<LayerRow, kRowsPerPage> m_rows;
  std::string m_strNewFileName;  // 1006
  std::string m_strPage = "0";   // 1094

  // One handler for the fifty unit radios: the radio of unit in row.
  void OnBnClickedUnit(int row, int unit);
  void OnBnClickedRotation(int row);
  // delta: +1 for the up arrow, -1 for the down arrow.
  void OnDeltaposPageSpin(int delta);
  // OK and Enter: saves the set under the new name (layer_set_save.cc).
  void OnBnClickedOk();
  // Cancel, Esc and the close box: asks before the changes are discarded.
  void OnBnClickedCancel();

  // Fills the rows from the layers of PageNumber.
  void ShowLayerPage();
  // Takes the leading number of each shown row's thickness into its layer.
  void StorePageThicknesses();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnOK() override { OnBnClickedOk(); }
  void OnCancel() override { OnBnClickedCancel(); }
  void OnSysCommand(int command) override;

 private:
  LayerRecord& LayerInRow(int row) { return Layers.layers[kRowsPerPage * PageNumber + row]; }
  void ExchangeRows(platform::DataExchange& dx);
  void ShowRow(int row, bool show);

  // Start-up (layer_set_load.cc): reads the current layer set; every
  // failure ends the program with exit code 1.
  void LoadCurrentLayerSet();
  void WarnOfLayersAfterTheEndOfTheList(const std::string& text, const std::string& path);

  // Steps of the save (layer_set_save.cc); false after a message that
  // leaves the dialog open.
  bool ThicknessesArePositive();
  bool NewNameIsGiven();
  void WriteStagedLayerFile();
  bool RenameStagedLayerFile(const std::string& path, const std::string& uncutPath);
};

#endif  // TOVRIN_PLYWRIGHT_MAIN_DIALOG_H_

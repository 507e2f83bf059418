// What Plywright's tests share: a headless desktop, a station working
// folder with a committed beam and a current layer set, the dialog, and a
// fresh program state.
#ifndef TOVRIN_PLYWRIGHT_PLYWRIGHT_TEST_FIXTURE_H_
#define TOVRIN_PLYWRIGHT_PLYWRIGHT_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "platform/headless_backend.h"
#include "plywright/main_dialog.h"
#include "plywright/main_dialog_template.h"
#include "testing/exit_code.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"

// n layers of aluminium, 1 um, 2 um, ... upstream of the substrate.
inline std::vector<LayerRecord> SubstrateUnder(int n) {
  std::vector<LayerRecord> layers{Substrate()};
  for (int i = 1; i <= n; ++i) layers.push_back(Aluminium(i));
  return layers;
}

// Turns pages with the up arrow (pages > 0) or the down arrow, one press a
// page.
inline void TurnPagesOf(CPlywrightDlg& dialog, int pages) {
  for (int i = 0; i < std::abs(pages); ++i) dialog.UserSpin(kPageSpinId, pages > 0 ? 1 : -1);
}

class PlywrightTest : public ::testing::Test {
 protected:
  PlywrightTest() { ResetProgramGlobals("Plywright", 0); }

  // The station in the given mode with a committed argon beam and
  // "Current.lay" as the current layer set.
  void WriteStation(const std::vector<LayerRecord>& upstream = {Substrate(), Aluminium(10)},
                    int mode = 3) {
    WriteStationIn(folder, upstream, mode);
  }
  void WriteStationIn(const WorkingFolder& where, const std::vector<LayerRecord>& upstream,
                      int mode = 3) {
    setup.mode = mode;
    WriteLayerProgramStation(where, setup, upstream);
  }
  std::string UserFolder() const { return setup.UserFolder(); }

  void ExpectBox(const std::string& text, platform::Icon icon) {
    backend.ExpectBox(
        {.text = text, .caption = "Plywright", .buttons = platform::Buttons::Ok, .icon = icon});
  }

  // What row r shows.
  std::string Material(int r) const { return dialog.GetItemText(kLayerRows[r].material); }
  std::string Thickness(int r) const { return dialog.GetItemText(kLayerRows[r].thickness); }
  std::string Label(int r) const { return dialog.GetItemText(kLayerRows[r].label); }
  bool RowShown(int r) const { return dialog.State(kLayerRows[r].material).visible; }
  void TypeThickness(int r, const std::string& text) {
    dialog.UserSetText(kLayerRows[r].thickness, text);
  }
  void ClickUnit(int r, int unit) { dialog.UserClick(kLayerRows[r].units[unit]); }
  void TurnPages(int pages) { TurnPagesOf(dialog, pages); }

  StationSetup setup;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  WorkingFolder folder;
  CPlywrightDlg dialog;
};

#endif  // TOVRIN_PLYWRIGHT_PLYWRIGHT_TEST_FIXTURE_H_

// What Plypicker's tests share: a headless desktop, a station working
// folder with a beam and a current layer set, the dialog, and a fresh
// program state.
#ifndef TOVRIN_PLYPICKER_PLYPICKER_TEST_FIXTURE_H_
#define TOVRIN_PLYPICKER_PLYPICKER_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/station/layer_record.h"
#include "common/station/station_mode.h"
#include "platform/headless_backend.h"
#include "plypicker/main_dialog.h"
#include "plypicker/main_dialog_template.h"
#include "testing/dialog_checks.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"

class PlypickerTest : public ::testing::Test {
 protected:
  PlypickerTest() { ResetProgramGlobals("Plypicker", 10); }

  // The station in the given mode with a committed argon beam and "Current.lay"
  // (silicon behind 10 um of aluminium) as the current layer set.
  void WriteStation(int mode = 3) {
    setup.mode = mode;
    WriteLayerProgramStation(folder, setup, {Substrate(), Aluminium(10)});
  }

  // Writes a layer file into the user folder of the station's mode.
  void WriteLayerFile(const std::string& name, const std::vector<LayerRecord>& upstream) {
    folder.Write(UserFolder() + name, LayerFileText(upstream));
  }
  std::string UserFolder() const { return setup.UserFolder(); }

  void ExpectBox(const std::string& text, platform::Icon icon) {
    backend.ExpectBox(
        {.text = text, .caption = "Plypicker", .buttons = platform::Buttons::Ok, .icon = icon});
  }
  void ExpectSelectionBox(const std::string& name) {
    ExpectBox("File " + name + " has been selected.", platform::Icon::None);
  }

  // Opens the dialog and selects the named file as the user would.
  void OpenAndSelect(const std::string& name) {
    dialog.Open();
    ExpectSelectionBox(name);
    dialog.UserSelect(kLayerListId, IndexOf(name));
  }
  int IndexOf(const std::string& name) const {
    int index = ListIndexOf(dialog, kLayerListId, name);
    if (index < 0) ADD_FAILURE() << name << " is not listed";
    return index;
  }

  StationSetup setup;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  WorkingFolder folder;
  CPlypickerDlg dialog;
};

#endif  // TOVRIN_PLYPICKER_PLYPICKER_TEST_FIXTURE_H_

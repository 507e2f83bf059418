// Plywright's start-up reading of the current layer set.
#include <fstream>
#include <sstream>

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/derived_layer_files.h"
#include "common/station/station_mode.h"
#include "common/text_io.h"
#include "plywright/main_dialog.h"

void CPlywrightDlg::LoadCurrentLayerSet() {
  std::ifstream nameFile = OpenInputFile(kCurrentLayerFileName);
  if (!nameFile) FailFatally(this, OpeningErrorText(kCurrentLayerFileName));
  std::string name;
  ReadLine(nameFile, name);
  if (name.empty()) {
    FailFatally(this,
                "Current layer file name is blank - please fix the problem and restart the "
                "program.",
                platform::Icon::Exclamation);
  }
  ReadStationModeOrExit(this);
  std::string path = ThroughNameBuffer(UserFolderPrefix() + name);
  std::ifstream file = OpenInputFile(path);
  if (!file) FailFatally(this, "Error opening the current layer file " + path + kRestartEnding);
  const std::string text = ReadRemainingText(file);
  std::istringstream records(text);
  switch (ReadLayerRecords(records, EndOfListRule::kNameLength, Layers)) {
    case LayerReadStatus::kTooMany:
      FailFatally(this,
                  "Number of layers exceeds program design maximum of 100 - layer editing "
                  "program aborted.");
    case LayerReadStatus::kMalformed:
      // Editing a record that broke off would save it broken.
      FailFatally(this, "Error reading the current layer file " + path + kRestartEnding);
    case LayerReadStatus::kComplete:
      break;
  }
  WarnOfLayersAfterTheEndOfTheList(text, path);
}

void CPlywrightDlg::WarnOfLayersAfterTheEndOfTheList(const std::string& text,
                                                     const std::string& path) {
  // A name of two characters or fewer ends the list, as stored files rely
  // on; the records after it would silently be left out of the new file.
  std::istringstream records(text);
  LayerTable whole;
  LayerReadStatus status = ReadLayerRecords(records, EndOfListRule::kEndOfFile, whole);
  if (status == LayerReadStatus::kComplete && whole.count() == Layers.count()) return;
  ShowWarning(this, "Layer " + std::to_string(Layers.count()) + " of the current layer file " +
                        path +
                        " is named with 2 characters or fewer, which ends the layer list: it and "
                        "the layers after it will be neither shown nor saved.");
}

// Plywright's start-up: the current layer set read, and every way it fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/station/station_mode.h"
#include "plywright/plywright_test_fixture.h"

namespace {

using platform::Icon;

class LayerSetLoadTest : public PlywrightTest {};

TEST_F(LayerSetLoadTest, ReadsTheCurrentSetFromTheUserFolderOfTheMode) {
  for (int mode : {0, 1, 2, 3}) {
    SCOPED_TRACE(mode);
    WorkingFolder here;
    setup.mode = mode;
    WriteStationFiles(here, setup);
    // In modes 0 and 1 the last argument puts the layer set into the users folder, where the
    // dialog looks for it in those modes.
    WriteLayerSet(here, "Stack.lay", {Substrate(), Gold(2), Aluminium(7)}, mode <= 1);
    CPlywrightDlg opened;
    opened.Open();
    EXPECT_EQ(opened.Layers.last, 2);
    EXPECT_EQ(opened.Layers.layers[1].name, "gold");
    EXPECT_EQ(opened.Layers.layers[2].thickness, 7);
    // Reading the set also sets StationMode from the station's mode file.
    EXPECT_EQ(StationMode, mode);
  }
  // No mode shows any box.
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(LayerSetLoadTest, TheCyclotronDecidesTheDegraderFoils) {
  // The cyclotron read from the file sets m_nCyclotron and DegraderFoilCount; a 0 in the file is
  // taken as 500, with its 10 foils.
  const struct {
    int inFile;
    int cyclotron;
    int foils;
  } cases[] = {{150, 150, 6}, {500, 500, 10}, {0, 500, 10}};
  for (const auto& c : cases) {
    setup.cyclotron = c.inFile;
    WriteStation();
    CPlywrightDlg opened;
    opened.Open();
    EXPECT_EQ(opened.m_nCyclotron, c.cyclotron) << c.inFile;
    EXPECT_EQ(DegraderFoilCount, c.foils) << c.inFile;
  }
}

TEST_F(LayerSetLoadTest, AHundredLayersAreReadAndAHundredAndOneEndTheProgram) {
  // SubstrateUnder(99) gives 100 layers, the most the program reads; SubstrateUnder(100) below
  // gives 101.
  WriteStation(SubstrateUnder(99));
  dialog.Open();
  EXPECT_EQ(dialog.Layers.count(), 100);

  WriteStation(SubstrateUnder(100));
  ExpectBox(
      "Number of layers exceeds program design maximum of 100 - layer editing program aborted.",
      Icon::Error);
  CPlywrightDlg opened;
  // ExitCodeOf runs the call and yields the code the program exited with: more than 100 layers
  // exit with 1 after the box and start nothing.
  EXPECT_EQ(ExitCodeOf([&] { opened.Open(); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(LayerSetLoadTest, EveryFailureEndsTheProgramAfterItsMessage) {
  const std::string restart = " - please fix the problem and restart the program.";
  // Each case spoils one file of a sound station; the dialog must then show that message with that
  // icon and exit with code 1.
  const struct {
    const char* what;
    void (*spoil)(const WorkingFolder&);
    std::string message;
    Icon icon;
  } cases[] = {
      {"no name file",
       [](const WorkingFolder&) { std::filesystem::remove("CurrentLayerFileName.dat"); },
       "Error opening file CurrentLayerFileName.dat" + restart, Icon::Error},
      {"empty name file", [](const WorkingFolder& f) { f.Write("CurrentLayerFileName.dat", ""); },
       "Current layer file name is blank" + restart, Icon::Exclamation},
      {"empty name line",
       [](const WorkingFolder& f) { f.Write("CurrentLayerFileName.dat", "\r\nCurrent.lay\n"); },
       "Current layer file name is blank" + restart, Icon::Exclamation},
      // A line of blanks is a name; the name buffer leaves one blank of it.
      {"blank name", [](const WorkingFolder& f) { f.Write("CurrentLayerFileName.dat", "   \n"); },
       "Error opening the current layer file  " + restart, Icon::Error},
      {"no station mode", [](const WorkingFolder&) { std::filesystem::remove("DemoStatus.dat"); },
       "Error opening file DemoStatus.dat" + restart, Icon::Error},
      {"no layer file", [](const WorkingFolder&) { std::filesystem::remove("Current.lay"); },
       "Error opening the current layer file Current.lay" + restart, Icon::Error},
      {"broken record",
       [](const WorkingFolder& f) { f.Write("Current.lay", "silicon\n2.33\t1\t0\n14\t28\n"); },
       "Error reading the current layer file Current.lay" + restart, Icon::Error},
      {"no cyclotron", [](const WorkingFolder&) { std::filesystem::remove("CyclotronInUse.dat"); },
       "Error opening file CyclotronInUse.dat" + restart, Icon::Error},
  };
  // Only the first line of the name file is read, so "\r\nCurrent.lay\n" counts as blank; the
  // broken record is one whose numbers break off.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteStation();
    c.spoil(folder);
    ExpectBox(c.message, c.icon);
    CPlywrightDlg opened;
    EXPECT_EQ(ExitCodeOf([&] { opened.Open(); }), 1);
    // Every expected box must have been shown before the exit.
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }
  // No failure starts a successor.
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(LayerSetLoadTest, TheLayerFileIsLookedForInTheUsersFolderInModeZero) {
  WriteStation({Substrate()}, 0);
  // In mode 0 the set is looked for in users/ only, so moving it out of there is an opening error
  // that names users/Current.lay.
  std::filesystem::rename("users/Current.lay", "Current.lay");
  ExpectBox(
      "Error opening the current layer file users/Current.lay - please fix the problem "
      "and restart the program.",
      Icon::Error);
  EXPECT_EQ(ExitCodeOf([&] { dialog.Open(); }), 1);
}

// A name of two characters or fewer ends the list; the layers after it are
// not edited, and the operator is told so before editing anything.
TEST_F(LayerSetLoadTest, AShortNameEndsTheListWithAWarningWhenLayersFollow) {
  // The warning names the index of the short-named layer, which equals the count kept: "Cu" at
  // index 2 keeps the substrate and gold, and an empty first name keeps none.
  const struct {
    const char* what;
    std::vector<LayerRecord> layers;
    int kept;
    const char* warning;  // nullptr: none
  } cases[] = {
      {"short name in the middle",
       {Substrate(), Gold(1), ElementLayer("Cu", 29, 63.546, 8.96, 1), Aluminium(5)},
       2,
       "Layer 2 of the current layer file Current.lay is named with 2 characters or fewer, "
       "which ends the layer list: it and the layers after it will be neither shown nor "
       "saved."},
      {"empty first name",
       {ElementLayer("", 14, 28.0855, 2.33, 0), Gold(1)},
       0,
       "Layer 0 of the current layer file Current.lay is named with 2 characters or fewer, "
       "which ends the layer list: it and the layers after it will be neither shown nor "
       "saved."},
      {"no short name", {Substrate(), Gold(1)}, 2, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteStation(c.layers);
    // The warning is an exclamation box; the load still completes, and the dialog opens with the
    // layers before the short name.
    if (c.warning) ExpectBox(c.warning, Icon::Exclamation);
    CPlywrightDlg opened;
    opened.Open();
    EXPECT_EQ(opened.Layers.count(), c.kept);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }
  // What merely follows the last record ends the list without a warning.
  WriteStation();
  // The short name "xy" comes after the last record and leaves no layer behind it to lose, so no
  // box is shown.
  folder.Write("Current.lay", LayerFileText({Substrate(), Gold(1)}) + "xy\n\n");
  CPlywrightDlg trailing;
  trailing.Open();
  EXPECT_EQ(trailing.Layers.count(), 2);
  // The two boxes are the warnings of the first two cases; the trailing name added none.
  EXPECT_EQ(backend.ShownBoxes().size(), 2u);
}

}  // namespace

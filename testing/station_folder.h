// A complete station working folder for tests: the station's state files,
// options, coefficients, a beam and a layer set, each of which a test can
// change or remove afterwards.
#ifndef TOVRIN_TESTING_STATION_FOLDER_H_
#define TOVRIN_TESTING_STATION_FOLDER_H_

#include <string>
#include <vector>

#include "common/station/layer_record.h"
#include "testing/working_folder.h"

// The program-wide values a program starts with, under its caption: station
// mode 3, no stopped beam, the calculation fine, the given foil count.
void ResetProgramGlobals(const char* caption, int foilCount);

struct StationSetup {
  int mode = 3;  // "DemoStatus.dat"
  int cyclotron = 150;
  int location = 1;  // vacuum chamber
  double t = 0;      // tilt, degrees
  double r = 0;      // degrader rotation, degrees
  double s = 0;      // degrader foil number
  double tolerance = 0.05;
  int legacy = 1;  // "DoLegacyCalculations.dat"
  std::string logName = "run2024";
};

// Writes every station file the programs read, the coefficient files
// included, and an empty "users" folder.
void WriteStationFiles(const WorkingFolder& folder, const StationSetup& setup);

// Writes the positioner counts for these T, R and S (the setup file's
// scales are 1000 counts a unit, its offsets 0).
void WritePositions(const WorkingFolder& folder, double t, double r, double s);

// Writes "CurrentBeamNZAMeV" and "CurrentBeamName" as a beam program leaves
// the ".tmp" files and as the commit leaves the ".dat" files.
void WriteBeam(const WorkingFolder& folder, int number, int z, double mass, double energy,
               const std::string& name);

// A layer of one element, in micrometres unless told.
LayerRecord ElementLayer(const std::string& name, int z, double molarMass, double density,
                         double thickness, int unit = kMicrometre, int rotating = 0);

// Writes the layers (upstream order, the substrate first) as the current
// layer set: the ".lay" file under name and the derived files.
void WriteLayerSet(const WorkingFolder& folder, const std::string& name,
                   const std::vector<LayerRecord>& upstream, bool inUsersFolder);

#endif  // TOVRIN_TESTING_STATION_FOLDER_H_

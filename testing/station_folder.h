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

// The tests' argon beam: its mass (u) and its total energy (MeV) at
// 15 MeV/u and at the demo list's 9.4 MeV/u.
constexpr double kArgonMass = 39.9624;
constexpr double kArgonEnergy = 15 * kArgonMass;
constexpr double kArgonLowEnergy = 375.647;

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

  // Where the user's layer files are, as a prefix of their names: the
  // "users" folder when hardware is present (modes 0 and 1), else the
  // working folder.
  std::string UserFolder() const { return mode <= 1 ? "users/" : ""; }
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

// The layer programs' station: the files of setup, a committed argon beam
// of 15 MeV/u (number 54) with a last computation's results, and upstream
// as the current layer set "Current.lay" in setup's user folder.
void WriteLayerProgramStation(const WorkingFolder& folder, const StationSetup& setup,
                              const std::vector<LayerRecord>& upstream);

// The beam programs' station: the default setup, the demo list's argon at
// 9.4 MeV/u (number 54) committed without the ".tmp" files the programs
// write, and a bare silicon device "Stack.lay" as the current layer set.
void WriteBeamProgramStation(const WorkingFolder& folder);

#endif  // TOVRIN_TESTING_STATION_FOLDER_H_

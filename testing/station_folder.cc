/*
 * Writes the files a station program reads into a test's working folder, each with fixed text
 * apart from the values a StationSetup, a beam or a layer list supplies. WriteStationFiles lays
 * the base. The layer and beam program stations call it first and then write their beam and layer
 * set over it, so a test may change any file afterwards.
 */
#include "testing/station_folder.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/state/common_state.h"
#include "common/station/layer_reports.h"
#include "common/station/station_files.h"
#include "common/station/station_mode.h"
#include "common/text_io.h"
#include "testing/sample_layers.h"

namespace {

// Positioner counts are the value times 1000, rounded to the nearest whole count: 12.5 gives
// "12500" and -3.25 gives "-3250".
std::string Count(double position) {
  return std::to_string(static_cast<long>(std::lround(position * 1000)));
}

}  // namespace

void ResetProgramGlobals(const char* caption, int foilCount) {
  ResetCommonState(caption);
  // Set after the common reset, so the given foil count is the one that stays.
  DegraderFoilCount = foilCount;
}

void WriteStationFiles(const WorkingFolder& folder, const StationSetup& setup) {
  folder.CopyStationData();
  folder.Write("DemoStatus.dat", std::to_string(setup.mode));
  folder.Write("CyclotronInUse.dat", std::to_string(setup.cyclotron) + "\n");
  folder.Write("TargetLocation.dat", std::to_string(setup.location) + "\n");
  // The tolerance is the only part of the options text that a setup changes: the first number of
  // its last line.
  folder.Write("Options.dat", "N N Y Y N N Y\n70 13 2.0 10\n1.0 2 1.0 7 3.0 4 1.0 3\n" +
                                  FormatDefault(setup.tolerance) + " 0.1 0.1\n");
  std::string setupFile = "Xmm Ymm Zmm Tdeg Umm Vmm Rdeg Sfoil\n";
  for (int i = 0; i < kAxisCount; ++i) setupFile += "1 1 1 0 1000\n";
  for (int i = 0; i < kAxisCount; ++i) setupFile += "0 0\n";
  // The same setup text goes to all four files, so whichever one a program reads gives the same
  // scales.
  for (const char* name : {"VacK150.dat", "VacK500.dat", "AirK150.dat", "AirK500.dat"})
    folder.Write(name, setupFile);
  WritePositions(folder, setup.t, setup.r, setup.s);
  folder.Write("DoLegacyCalculations.dat", std::to_string(setup.legacy) + "\n");
  folder.Write("CurrentLogFileName.dat", setup.logName + "\n");
  // Writing an empty file makes Write create the users folder.
  folder.Write("users/.keep", "");
}

void WritePositions(const WorkingFolder& folder, double t, double r, double s) {
  // Only T, R and S on the third line vary, as its fourth, seventh and eighth counts; t = 1.5 puts
  // "1500" fourth.
  folder.Write("StagehandStatus.dat", "Home position\n0\n0 0 0 " + Count(t) + " 0 0 " + Count(r) +
                                          " " + Count(s) + "\n0 0 0 0 0 0 0 0\n");
}

void WriteBeam(const WorkingFolder& folder, int number, int z, double mass, double energy,
               const std::string& name) {
  // Fields are parted by three blanks; the ".tmp" copy has no line end, while the ".dat" copy has
  // one.
  std::string definition = std::to_string(number) + "   " + std::to_string(z) + "   " +
                           FormatDefault(mass) + "   " + FormatDefault(energy);
  folder.Write("CurrentBeamNZAMeV.tmp", definition);
  folder.Write("CurrentBeamNZAMeV.dat", definition + "\n");
  folder.Write("CurrentBeamName.tmp", name + "\n");
  folder.Write("CurrentBeamName.dat", name + "\n");
}

LayerRecord ElementLayer(const std::string& name, int z, double molarMass, double density,
                         double thickness, int unit, int rotating) {
  LayerRecord layer;
  layer.name = name;
  layer.density = density;
  layer.elementCount = 1;
  layer.rotating = rotating;
  layer.elements[0] = {z, molarMass, 1, 1};
  layer.thickness = thickness;
  layer.totalMolarMass = molarMass;
  layer.unit = unit;
  return layer;
}

// The layer file goes under name, in users/ when asked, while CurrentLayerFileName.dat holds the
// bare name; the reversed copy lists the substrate last.
void WriteLayerSet(const WorkingFolder& folder, const std::string& name,
                   const std::vector<LayerRecord>& upstream, bool inUsersFolder) {
  std::ostringstream summary;
  for (const LayerRecord& layer : upstream)
    WriteLayerSummaryLine(summary, layer, kPlywrightUnitNames);
  folder.Write((inUsersFolder ? "users/" : "") + name, LayerFileText(upstream));
  folder.Write("CurrentLayerFileName.dat", name + "\n");
  folder.Write("CurrentLayersReversed.dat", LayerFileText({upstream.rbegin(), upstream.rend()}));
  folder.Write("LayerSummary.dat", summary.str());
}

void WriteLayerProgramStation(const WorkingFolder& folder, const StationSetup& setup,
                              const std::vector<LayerRecord>& upstream) {
  WriteStationFiles(folder, setup);
  WriteBeam(folder, 54, 18, kArgonMass, kArgonEnergy, "40Ar 15 MeV/u @ K150");
  // The results the last computation committed, to be recomputed.
  folder.Write("CurrentBeamDELReB.dat", "54   0   500   10   100   599.436   50\n");
  // A setup in mode 0 or 1 puts Current.lay in users/.
  WriteLayerSet(folder, "Current.lay", upstream, !setup.UserFolder().empty());
}

void WriteBeamProgramStation(const WorkingFolder& folder) {
  WriteStationFiles(folder, StationSetup{});
  WriteBeam(folder, 54, 18, kArgonMass, kArgonLowEnergy, "9.40 MeV/u 40Ar @ K150");
  // Removes the two ".tmp" files that WriteBeam has just written, leaving only the committed
  // ".dat" ones.
  std::filesystem::remove(folder.path() / "CurrentBeamNZAMeV.tmp");
  std::filesystem::remove(folder.path() / "CurrentBeamName.tmp");
  WriteLayerSet(folder, "Stack.lay", {Substrate()}, false);
}

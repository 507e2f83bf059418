/*
 * Tests RecomputeBeamAtTarget and the reading and writing of its result record. Each test starts
 * from a fixture that writes station files, a beam and a three-record layer stack into a working
 * folder, and installs a headless backend; each message box a run is expected to raise is declared
 * beforehand with ExpectBox. A test checks results two ways: through program globals such as
 * BeamEnergyAtDut, and through the committed files, which are compared field by field with the
 * Fields helpers. The failure tests use byte limits, read-only files, folders placed at file names
 * and damaged coefficient files, then check that the committed files, the range table and the
 * staged copies are as they were.
 */
#include "common/beam/beam_at_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "common/frame/messages.h"
#include "common/station/selection_marker.h"
#include "common/station/station_mode.h"
#include "common/station/station_options.h"
#include "common/text_io.h"
#include "platform/headless_backend.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "testing/ordinary_user.h"
#include "testing/outside_file.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"

namespace {

using platform::Icon;

// Reads numbers until the first token that does not parse as a double and drops the rest, so "61
// 0   400   x   7" gives {61, 0, 400}; a broken record therefore shows up as a short vector.
std::vector<double> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> fields;
  for (double value; in >> value;) fields.push_back(value);
  return fields;
}

// Lists the fields in the column order of a CurrentBeamDELReB.dat line, as the read-back test
// shows, so the result compares directly with Fields of that line.
std::vector<double> Fields(const BeamAtTargetResult& r) {
  return {static_cast<double>(r.beamNumber),
          r.degraderEffectiveThickness,
          r.energyAtDut,
          r.nominalLet,
          r.nominalRange,
          r.energyAfterDegrader,
          r.highestLetEnergy};
}

// Splits at '\n' only; a trailing newline adds no empty last element, and any '\r' stays on its
// line.
std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class BeamAtTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Globals are reset before any file is written, so values left by an earlier test cannot reach
    // this one.
    ResetProgramGlobals("Ionpicker", 6);
    WriteStationFiles(folder, setup);
    WriteBeam(folder, 54, 18, kArgonMass, kArgonEnergy, "40Ar 15 MeV/u @ K150");
    WriteLayerSet(folder, "Stack.lay", {Substrate(), Aluminium(10), Gold(1)}, false);
  }

  void ExpectWarning(const std::string& text) {
    // Every warning the computation raises carries the program caption and the exclamation icon;
    // errors are declared separately with Icon::Error.
    backend.ExpectBox({.text = text, .caption = "Ionpicker", .icon = Icon::Exclamation});
  }

  StationSetup setup;
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  // Declared after backend, so it is constructed after it and destroyed before it, and the backend
  // outlives its installation.
  platform::ScopedBackend installed{backend};
  // The computation's own tests hold no marker; the programs' tests do.
  SelectionMarker marker{SelectionKind::kBeam};
};

TEST_F(BeamAtTargetTest, CarriesTheBeamThroughTheLayersToTheDevice) {
  BeamAtTargetView view = RecomputeBeamAtTarget(nullptr, marker);
  ASSERT_TRUE(view.committed);
  EXPECT_EQ(view.substrateName, "silicon");
  EXPECT_EQ(BeamStoppedFlag, 0);
  EXPECT_EQ(DegraderFoilThickness, 0);
  EXPECT_EQ(EnergyAfterDegrader, kArgonEnergy) << "no degrader, no loss";
  EXPECT_LT(BeamEnergyAtDut, kArgonEnergy);
  EXPECT_GT(BeamEnergyAtDut, 0.8 * kArgonEnergy);
  EXPECT_GT(NominalLet, 5);
  EXPECT_LT(NominalLet, 30);
  EXPECT_GT(NominalRange, 100);
  EXPECT_LT(NominalRange, 400);
  EXPECT_LT(HighestLetEnergy, 0.2 * BeamEnergyAtDut) << "the Bragg peak lies near the end";

  // The record holds seven fields joined by three spaces; with no degrader the thickness prints as
  // 0, and the energy after the degrader is the beam's own energy.
  std::string record = folder.Read("CurrentBeamDELReB.dat");
  EXPECT_EQ(record, "54   0   " + FormatDefault(BeamEnergyAtDut) + "   " +
                        FormatDefault(NominalLet) + "   " + FormatDefault(NominalRange) + "   " +
                        FormatDefault(kArgonEnergy) + "   " + FormatDefault(HighestLetEnergy) +
                        "\n");
  // The staged .tmp copy is identical to the committed file, which is what allows the commit to be
  // the copy of one over the other.
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.tmp"), record);
  // The committed file is the staged text plus a trailing newline.
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), folder.Read("CurrentBeamNZAMeV.tmp") + "\n");
  EXPECT_EQ(folder.Read("CurrentBeamName.dat"), "40Ar 15 MeV/u @ K150\n");
  EXPECT_FALSE(folder.Read("atempt.txt").empty());
}

// The result is written to a file made anew and committed whole: a link at
// either of its names never takes the beam out of the folder.
TEST_F(BeamAtTargetTest, TheResultIsWrittenAnewNeverThroughALink) {
  // A link is placed at each name in turn, so each name is checked, and each write must replace
  // the link rather than follow it.
  OutsideFile outside;
  for (const char* name : {"CurrentBeamDELReB.tmp", "CurrentBeamDELReB.dat"}) {
    std::filesystem::remove(name);
    outside.LinkAt(name);
  }
  ASSERT_TRUE(RecomputeBeamAtTarget(nullptr, marker).committed);
  EXPECT_TRUE(outside.Untouched());
  EXPECT_TRUE(IsPlainFile("CurrentBeamDELReB.tmp"));
  EXPECT_TRUE(IsPlainFile("CurrentBeamDELReB.dat"));
  EXPECT_EQ(Fields(folder.Read("CurrentBeamDELReB.dat"))[0], 54);
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.tmp"), folder.Read("CurrentBeamDELReB.dat"));
}

TEST_F(BeamAtTargetTest, TheResultFileReadsBackFieldByField) {
  // A CRLF ending still reads as seven fields.
  folder.Write("CurrentBeamDELReB.dat", "54   12.5   500   10.25   100   599.436   50\r\n");
  BeamAtTargetResult result;
  ASSERT_TRUE(ReadBeamAtTargetResult(BeamFileCopy::kCommitted, result));
  EXPECT_EQ(Fields(result), (std::vector<double>{54, 12.5, 500, 10.25, 100, 599.436, 50}));

  // A short file, or one with a word where a number belongs, is broken
  // and changes nothing.
  folder.Write("CurrentBeamDELReB.tmp", "61   0   400   x   7\n");
  // The read stops at "x", so a partial record never reaches result.
  EXPECT_FALSE(ReadBeamAtTargetResult(BeamFileCopy::kStaged, result));
  std::filesystem::remove("CurrentBeamDELReB.dat");
  // A folder at the committed name cannot be read as a file, and this read fails too.
  std::filesystem::create_directory("CurrentBeamDELReB.dat");
  EXPECT_FALSE(ReadBeamAtTargetResult(BeamFileCopy::kCommitted, result));
  // Both failed reads left result as the first successful read set it.
  EXPECT_EQ(Fields(result), (std::vector<double>{54, 12.5, 500, 10.25, 100, 599.436, 50}));
}

TEST_F(BeamAtTargetTest, TheWrittenResultReadsBack) {
  RecomputeBeamAtTarget(nullptr, marker);
  BeamAtTargetResult result;
  ASSERT_TRUE(ReadBeamAtTargetResult(BeamFileCopy::kCommitted, result));
  EXPECT_EQ(Fields(result), Fields(folder.Read("CurrentBeamDELReB.dat")));
  EXPECT_EQ(result.beamNumber, 54);
  EXPECT_GT(result.energyAtDut, 0);
}

// The table is laid out as a header, a blank line, the column heads, a blank line, the rows, then
// a blank line, a "Highest LET: " line and a final blank line; hence the last row sits four lines
// from the end.
TEST_F(BeamAtTargetTest, RangeTableStepsDownToRest) {
  RecomputeBeamAtTarget(nullptr, marker);
  std::vector<std::string> lines = Lines(folder.Read("RangeTable.txt"));
  ASSERT_GT(lines.size(), 1000u);
  // The header and the row energies are given per nucleon, so the total energy is divided by the
  // beam mass.
  double e0 = BeamEnergyAtDut / kArgonMass;
  EXPECT_EQ(lines[0], "40Ar 15 MeV/u @ K150   at " + StringPrintf("%.2f", e0) + " MeV/amu (" +
                          StringPrintf("%.0f", BeamEnergyAtDut) +
                          " MeV)   in silicon at 0.000 Tdeg   LET = " + FormatDefault(NominalLet) +
                          "   eLET = " + FormatDefault(NominalLet) + "   A = 39.9624");
  EXPECT_EQ(lines[2],
            "   MeV/u        MeV    (nom)um(eff)   (nom)MeVcm2/mg(eff)   LEGACY CALCULATIONS");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[3], "");
  size_t last = lines.size() - 4;  // the row at rest
  EXPECT_EQ(lines[last + 1], "");
  EXPECT_EQ(lines[last + 3], "");
  EXPECT_EQ(lines[last + 2].rfind("Highest LET: ", 0), 0u);
  std::vector<double> previous = Fields(lines[4]);
  // The first row is at the device surface, at depth zero.
  EXPECT_EQ(previous[2], 0);
  // The second row starts one step below the entry energy truncated to hundredths: for e0 = 14.237
  // this gives 14.23 - 0.01 = 14.22.
  EXPECT_NEAR(Fields(lines[5])[0], std::trunc(e0 * 100) / 100 - 0.01, 1e-9);
  // Each row has six numbers. Energy falls strictly from row to row and nominal depth never falls;
  // with no tilt the nominal and effective depths in columns 2 and 3 are equal.
  for (size_t i = 5; i <= last; ++i) {
    std::vector<double> row = Fields(lines[i]);
    ASSERT_EQ(row.size(), 6u) << lines[i];
    EXPECT_LT(row[0], previous[0]) << lines[i];
    EXPECT_GE(row[2], previous[2]) << lines[i];
    EXPECT_EQ(row[2], row[3]) << "no tilt: effective depth is nominal";
    previous = row;
  }
  EXPECT_EQ(previous[0], 0) << "the last row is at rest";
  // The depth at rest agrees with NominalRange to within 0.05.
  EXPECT_NEAR(previous[2], NominalRange, 0.05);
}

TEST_F(BeamAtTargetTest, AFoilSlowsTheBeam) {
  // S = 1.02 lies 0.02 from foil 1, inside the 0.050 tolerance named in the misalignment message,
  // so foil 1 is selected and no warning is raised.
  WritePositions(folder, 0, 0, 1.02);
  RecomputeBeamAtTarget(nullptr, marker);
  EXPECT_EQ(DegraderFoilThickness, 25.4);
  EXPECT_EQ(DegraderEffectiveThickness, 25.4);
  EXPECT_LT(EnergyAfterDegrader, kArgonEnergy);
  EXPECT_GT(EnergyAfterDegrader, 0.5 * kArgonEnergy);
  EXPECT_EQ(Fields(folder.Read("CurrentBeamDELReB.dat"))[1], 25.4);
}

TEST_F(BeamAtTargetTest, BeamStoppedInTheDegraderKeepsTheRangeTable) {
  folder.Write("RangeTable.txt", "earlier beam\n");
  WritePositions(folder, 0, 0, 8);  // no eighth foil at the K150
  ExpectWarning("Beam fully stopped in Al degrader.");
  BeamAtTargetView view = RecomputeBeamAtTarget(nullptr, marker);
  EXPECT_TRUE(view.committed);
  EXPECT_EQ(view.substrateName, "Al degrader");
  EXPECT_EQ(BeamStoppedFlag, 1);
  // A beam stopped in the degrader writes zeros for energy at the device, LET, range and energy
  // after the degrader, keeps the incoming energy in the last field and puts 2.54e+06 in the
  // thickness field.
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat"),
            "54   2.54e+06   0   0   0   0   " + FormatDefault(kArgonEnergy) + "\n");
  // No range table is written for a stopped beam, so the earlier beam's table stays in place.
  EXPECT_EQ(folder.Read("RangeTable.txt"), "earlier beam\n");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(BeamAtTargetTest, BeamStoppedInALayer) {
  // One centimetre of aluminium stops the beam inside the layer rather than in the degrader.
  WriteLayerSet(folder, "Thick.lay",
                {Substrate(), ElementLayer("thick aluminium", 13, 26.982, 2.702, 1, kCentimetre)},
                false);
  ExpectWarning("Beam fully stopped in thick aluminium layer.");
  BeamAtTargetView view = RecomputeBeamAtTarget(nullptr, marker);
  EXPECT_EQ(view.substrateName, "thick aluminium");
  EXPECT_EQ(BeamStoppedFlag, 1);
  std::vector<double> record = Fields(folder.Read("CurrentBeamDELReB.dat"));
  // Unlike a stop in the degrader, the energy after the degrader (field 5) keeps the incoming
  // energy here, because the beam passed the degrader and stopped later.
  EXPECT_EQ(record[2], 0);
  EXPECT_EQ(record[3], 0);
  EXPECT_EQ(record[4], 0);
  EXPECT_EQ(record[5], kArgonEnergy);
  EXPECT_EQ(record[6], kArgonEnergy);
}

TEST_F(BeamAtTargetTest, MisalignedDegraderIsLoggedAndStopsTheBeam) {
  // S = 3.2 lies 0.2 from the nearest integer, beyond the 0.050 tolerance, so the misalignment
  // warning comes first and the beam is then treated as stopped.
  WritePositions(folder, 0, 0, 3.2);
  ExpectWarning(
      "Deviation of coordinate S (selected degrader foil) from the closest integer value is "
      "not within specified tolerance (0.050).\n\nIt will be assumed that the degrader is "
      "infinitely thick or at least thick enough to stop the beam.");
  ExpectWarning("Beam fully stopped in Al degrader.");
  // The tolerance comes from this reading of the file; the program keeps
  // only the levels of it.
  CurrentStationOptions.DegraderOffsetLevel = 9;
  RecomputeBeamAtTarget(nullptr, marker);
  // The level set before the run survives it; the tolerance is read from the file for this run
  // only.
  EXPECT_EQ(CurrentStationOptions.DegraderOffsetLevel, 9);
  EXPECT_EQ(BeamStoppedFlag, 1);
  std::string log = folder.Read("run2024");
  // The acknowledgement is the whole of the log line after its first 22 characters.
  EXPECT_EQ(log.substr(22), "Degrader misaligned - acknowleged.\n");
}

TEST_F(BeamAtTargetTest, RotatingLayersFollowTheTilt) {
  // Sets tilt T, writes a single aluminium layer of the given thickness and rotating flag, and
  // runs the computation, with assumeTZero passed through.
  auto energyAtDut = [&](double t, double thickness, int rotating, bool assumeTZero) {
    WritePositions(folder, t, 0, 0);
    WriteLayerSet(folder, "Tilt.lay", {Substrate(), Aluminium(thickness, kMicrometre, rotating)},
                  false);
    RecomputeBeamAtTarget(nullptr, marker, assumeTZero);
    return BeamEnergyAtDut;
  };
  double doubled = energyAtDut(0, 40, 0, false);
  double single = energyAtDut(0, 20, 0, false);
  // At T = 60 a rotating 20 layer is crossed over 20 / cos 60 = 40, so the beam leaves with the
  // energy of a 40 layer at no tilt.
  EXPECT_NEAR(energyAtDut(60, 20, 1, false), doubled, 1e-6 * doubled);
  // With assumeTZero the tilt is ignored, which gives exactly the untilted 20 result.
  EXPECT_EQ(energyAtDut(60, 20, 1, true), single);
  EXPECT_EQ(energyAtDut(60, 20, 0, false), single) << "a fixed layer does not turn";
  // At T = 60 the table shows half the depth and twice the LET.
  energyAtDut(60, 20, 1, false);
  std::vector<std::string> lines = Lines(folder.Read("RangeTable.txt"));
  // size() - 4 is the row at rest, so size() - 5 is the last row that still has energy, where
  // depth and LET are non-zero.
  std::vector<double> row = Fields(lines[lines.size() - 5]);
  EXPECT_NEAR(row[3], row[2] / 2, 0.06);
  EXPECT_NEAR(row[5], 2 * row[4], 1e-3 * row[5]);
}

TEST_F(BeamAtTargetTest, WithoutLayersTheBeamEndsInTheDegradersAluminium) {
  // A layer file with no layer beyond the substrate leaves the beam ending in the degrader's
  // aluminium.
  folder.Write("CurrentLayersReversed.dat", "\nsilicon\n2.33\t1\t0\n14\t28\t1\t1\n0\t28\t0\n");
  WritePositions(folder, 0, 0, 1);
  BeamAtTargetView view = RecomputeBeamAtTarget(nullptr, marker);
  EXPECT_EQ(view.substrateName, "Al degrader");
  // No layer takes energy, so the energy at the device is the energy after the degrader.
  EXPECT_EQ(BeamEnergyAtDut, EnergyAfterDegrader);
  EXPECT_NE(folder.Read("RangeTable.txt").find(" MeV)   in Al degrader at "), std::string::npos);
}

TEST_F(BeamAtTargetTest, LayersThatCannotBePassedCommitNothing) {
  struct Case {
    LayerRecord bad;
    bool asSubstrate;
    const char* message;
  } cases[] = {
      {ElementLayer("foil", 13, 26.982, 2.702, -5), false,
       "The thickness of the foil layer is negative - beam parameters remain unchanged."},
      {ElementLayer("vacuum", 14, 28.0855, 0, 0), true,
       "The density of the vacuum layer is not positive - beam parameters remain unchanged."},
      {ElementLayer("foil", 13, 26.982, -2.702, 5), false,
       "The density of the foil layer is not positive - beam parameters remain unchanged."},
  };
  for (const Case& c : cases) {
    std::vector<LayerRecord> layers = {Substrate(), c.bad};
    // A substrate case replaces the whole stack with the bad record alone.
    if (c.asSubstrate) layers = {c.bad};
    WriteLayerSet(folder, "Bad.lay", layers, false);
    backend.ExpectBox({.text = c.message, .icon = Icon::Error});
    // The flag is raised before every case, so each case itself shows that it falls to 0.
    BeamCalculationOk = 1;
    BeamAtTargetView view = RecomputeBeamAtTarget(nullptr, marker);
    EXPECT_FALSE(view.committed);
    EXPECT_EQ(BeamCalculationOk, 0);
    // A refused layer stops the run before the result record is committed.
    EXPECT_FALSE(folder.Exists("CurrentBeamDELReB.dat"));
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }
}

TEST_F(BeamAtTargetTest, LayerRecordsThatCannotBeReadCommitNothing) {
  const std::string silicon = "silicon\n2.33\t1\t0\n14\t28.0855\t1\t1\n0\t28.0855\t0\n";
  // A heading line before the records, a word, a lone nan, and a nan inside one layer record each
  // give the same read error.
  for (const std::string& reversed : {"Layers in beam order\n" + silicon, std::string("garbage"),
                                      std::string("nan\n"), "gold\n19.32\tnan\t0\n" + silicon}) {
    folder.Write("CurrentLayersReversed.dat", reversed);
    backend.ExpectBox({.text = "Error reading file CurrentLayersReversed.dat - beam parameters "
                               "remain unchanged.",
                       .icon = Icon::Error});
    BeamCalculationOk = 1;
    EXPECT_FALSE(RecomputeBeamAtTarget(nullptr, marker).committed) << reversed;
    EXPECT_EQ(BeamCalculationOk, 0);
    EXPECT_FALSE(folder.Exists("CurrentBeamDELReB.dat"));
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }
}

TEST_F(BeamAtTargetTest, ANegativeBeamEnergyIsReportedAndNothingCommitted) {
  // The negative energy is given as a per-nucleon value of -20 times the beam mass.
  WriteBeam(folder, 54, 18, kArgonMass, -20 * kArgonMass, "-20.00 MeV/u 40Ar @ K150");
  // The committed record is removed first, so the Exists check below shows that none was written.
  std::filesystem::remove("CurrentBeamDELReB.dat");
  backend.ExpectBox({.text = "Error in Al degrader calculation: negative beam energy.",
                     .caption = "Ionpicker",
                     .icon = Icon::Error});
  BeamAtTargetView view = RecomputeBeamAtTarget(nullptr, marker);
  EXPECT_FALSE(view.committed);
  EXPECT_EQ(BeamCalculationOk, 0);
  EXPECT_FALSE(folder.Exists("CurrentBeamDELReB.dat"));
  EXPECT_FALSE(folder.Exists("RangeTable.txt"));
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(BeamAtTargetTest, ABeamProgramRefusesAnEnergyThatIsNotAboveZero) {
  // Any energy above zero passes without a box, while a negative energy and zero each raise their
  // own error, each box declared just before its call.
  EXPECT_TRUE(BeamEnergyCanBeCarried(nullptr, 0.001));
  backend.ExpectBox(
      {.text = "Error in Al degrader calculation: negative beam energy.", .icon = Icon::Error});
  EXPECT_FALSE(BeamEnergyCanBeCarried(nullptr, -200));
  backend.ExpectBox(
      {.text = "Error in Al degrader calculation - beam fully stopped.", .icon = Icon::Error});
  EXPECT_FALSE(BeamEnergyCanBeCarried(nullptr, 0));
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(BeamAtTargetTest, OutputsThatDoNotReachTheDiskCommitNothing) {
  // The trace is by far the largest output: room for the whole range table
  // still cuts it.
  ASSERT_TRUE(RecomputeBeamAtTarget(nullptr, marker).committed);
  // The trace is more than twice the table's size, so a limit of the table's size lets the table
  // be written whole and still cuts the trace.
  const long rangeTable = static_cast<long>(std::filesystem::file_size("RangeTable.txt"));
  ASSERT_GT(std::filesystem::file_size("atempt.txt"), 2 * rangeTable);
  const std::string committed = folder.Read("CurrentBeamDELReB.dat");
  const char* const kTraceError =
      "Error opening file atempt.txt - please fix the problem and restart the program.";
  const std::function<void()> compute = [this] { RecomputeBeamAtTarget(nullptr, marker); };
  struct Case {
    const char* what;
    double s;  // axis S: 8 stops the beam in the degrader, so no range table
    long bytes;
    const char* message;
    std::function<void()> step;
  } cases[] = {
      {"range table", 0, 4096,
       "Error opening RangeTable.txt - please fix the problem and restart the program.", compute},
      {"trace beside a whole range table", 0, rangeTable, kTraceError, compute},
      {"trace of a beam stopped in the degrader", 8, 4096, kTraceError, compute},
      // Written once the trace is whole, which is far larger: cut on its own.
      {"result record", 0, 0,
       "Error opening file CurrentBeamDELReB.tmp - please fix the problem and restart the "
       "program.",
       [] { WriteBeamAtTargetResult(nullptr, 54); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePositions(folder, 0, 0, c.s);
    // Each case starts from the same placed table, so any change to it shows in that case alone.
    folder.Write("RangeTable.txt", "the committed beam's table\n");
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    // With S = 8 the stop warning comes before the trace error, since the trace is written after
    // the stop is found.
    if (c.s == 8) desk.ExpectBox({.text = "Beam fully stopped in Al degrader."});
    desk.ExpectBox({.text = c.message, .icon = Icon::Error});
    // Runs the step under a byte limit on file writes; the step must end the program with exit
    // code 1.
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(desk, c.bytes, c.step), 1);
    // Every failure leaves the committed record byte for byte as the first run wrote it.
    EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat"), committed);
    // The table in place stays the committed beam's, and the one staged for
    // the commit is not left behind.
    EXPECT_EQ(folder.Read("RangeTable.txt"), "the committed beam's table\n");
    EXPECT_FALSE(folder.Exists("RangeTable.txt.new"));
  }
}

// The range table is committed with the beam files: a commit that is
// refused, whichever file refuses it, leaves the table of the committed
// beam, as an ordinary user meets a read-only file.
TEST_F(BeamAtTargetTest, ARefusedCommitLeavesTheRangeTableOfTheCommittedBeam) {
  namespace fs = std::filesystem;
  // These three are compared before and after each case.
  const char* const kBeamFiles[] = {"CurrentBeamNZAMeV.dat", "CurrentBeamDELReB.dat",
                                    "CurrentBeamName.dat"};
  const struct {
    const char* file;
    bool readOnly;  // else a folder at its staging name: its copy cannot be written
  } cases[] = {
      {"CurrentBeamNZAMeV.dat", true},  {"CurrentBeamDELReB.dat", true},
      {"CurrentBeamName.dat", true},    {"CurrentBeamNZAMeV.dat", false},
      {"CurrentBeamDELReB.dat", false}, {"CurrentBeamName.dat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.readOnly ? " read-only" : " staging blocked"));
    // A new folder per case, since a read-only file or a folder left by one case would change the
    // next.
    WorkingFolder caseFolder;
    WriteStationFiles(caseFolder, setup);
    WriteBeam(caseFolder, 54, 18, kArgonMass, kArgonEnergy, "40Ar 15 MeV/u @ K150");
    WriteLayerSet(caseFolder, "Stack.lay", {Substrate(), Aluminium(10), Gold(1)}, false);
    caseFolder.Write("CurrentBeamDELReB.dat", "54   0   599   10   200   599   100\n");
    caseFolder.Write("RangeTable.txt", "the committed beam's table\n");
    std::map<std::string, std::string> before;
    for (const char* name : kBeamFiles) before[name] = caseFolder.Read(name);
    // Only the owner's read bit remains, so the ordinary user cannot write the file.
    if (c.readOnly)
      fs::permissions(c.file, fs::perms::owner_read);
    else
      fs::create_directory(std::string(c.file) + ".new");
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    desk.ExpectBox(
        {.text = std::string("Error opening file ") + c.file + ".", .icon = Icon::Error});
    // After the open error, an exclamation box with the program caption is also expected; its text
    // is not checked.
    desk.ExpectBox({.caption = "Ionpicker", .icon = Icon::Exclamation});
    // The lambda captures nothing, so it holds a marker of its own instead of the fixture's.
    EXPECT_EQ(ExitCodeAsOrdinaryUser(desk, caseFolder.path(),
                                     [] {
                                       SelectionMarker held(SelectionKind::kBeam);
                                       RecomputeBeamAtTarget(nullptr, held);
                                     }),
              1);
    EXPECT_EQ(caseFolder.Read("RangeTable.txt"), "the committed beam's table\n");
    // No beam file changed, whichever file refused the commit.
    for (const char* name : kBeamFiles) EXPECT_EQ(caseFolder.Read(name), before[name]) << name;
    // The range table staged for the commit is not left behind either.
    EXPECT_FALSE(caseFolder.Exists("RangeTable.txt.new"));
  }
}

TEST_F(BeamAtTargetTest, WithoutAStoppingTableNothingIsCommitted) {
  folder.Write("DoLegacyCalculations.dat", "0\n");  // tables, and there are none
  backend.ExpectBox({.text = " \n\nError - Stopping power table for the selected nuclide not "
                             "found.\n\nUse Prefsmith to switch to legacy calculations and "
                             "try again.",
                     .icon = Icon::Error});
  BeamAtTargetView view = RecomputeBeamAtTarget(nullptr, marker);
  EXPECT_FALSE(view.committed);
  EXPECT_EQ(BeamCalculationOk, 0);
  EXPECT_FALSE(folder.Exists("CurrentBeamDELReB.tmp"));
  // The beam name stays the one written in SetUp.
  EXPECT_EQ(folder.Read("CurrentBeamName.dat"), "40Ar 15 MeV/u @ K150\n");
}

TEST_F(BeamAtTargetTest, FilesThatCannotBeOpenedEndTheProgram) {
  // kMissing removes the file, kFolder puts a folder at its name, kCut leaves three short lines,
  // kOtherTable copies in scoef.95b's text, and kShortRow drops one number from one row.
  enum Damage { kMissing, kFolder, kCut, kOtherTable, kShortRow };
  struct Case {
    const char* file;
    const char* message;
    Damage damage = kMissing;
  } cases[] = {
      {"Options.dat",
       "Error opening file Options.dat - please fix the problem and restart the program"},
      {"TargetLocation.dat",
       "Error opening file TargetLocation.dat - please fix the problem and restart the "
       "program."},
      {"VacK150.dat",
       "Error opening file VacK150.dat - please fix the problem and restart the program."},
      {"DoLegacyCalculations.dat",
       "Error opening file DoLegacyCalculations.dat - please fix the problem and restart the "
       "program"},
      {"CurrentBeamName.tmp",
       "Error opening file CurrentBeamName.tmp - please fix the problem and restart the "
       "program."},
      {"scoef.95b",
       "Error opening file scoef.95b - please fix the problem and restart the program."},
      {"scoef.95b",
       "Error opening file scoef.95b - please fix the problem and restart the program.", kCut},
      {"scoefgas.95",
       "Error opening file scoefgas.95 - please fix the problem and restart the program.", kCut},
      {"scoef.95a",
       "Error opening file scoef.95a - please fix the problem and restart the program.",
       kOtherTable},
      {"scoef.95a",
       "Error opening file scoef.95a - please fix the problem and restart the program.", kShortRow},
      {"scoef.95b",
       "Error opening file scoef.95b - please fix the problem and restart the program.", kShortRow},
      {"scoefgas.95",
       "Error opening file scoefgas.95 - please fix the problem and restart the program.",
       kShortRow},
      {"CurrentLayersReversed.dat",
       "Error opening file CurrentLayersReversed.dat - please fix the problem and restart "
       "the program."},
      {"CurrentLayersReversed.dat",
       "Error opening file CurrentLayersReversed.dat - please fix the problem and restart "
       "the program.",
       kFolder},
      {"Options.dat",
       "Error opening file Options.dat - please fix the problem and restart the program", kFolder},
  };
  for (const Case& c : cases) {
    WriteStationFiles(folder, setup);
    WriteBeam(folder, 54, 18, kArgonMass, kArgonEnergy, "40Ar 15 MeV/u @ K150");
    // A stack of the substrate alone is enough to reach every file on the list.
    WriteLayerSet(folder, "Stack.lay", {Substrate()}, false);
    // scoef.95b's table in scoef.95a's place was once taken as coefficients,
    // and gave a range hundreds of times too long.
    const std::string otherTable = folder.Read("scoef.95b");
    // The published file with the second number of its first row taken out.
    auto shortRow = [](std::string text) {
      // firstRow is the start of the text's third line, first its first non-blank character and
      // second the start of its second number; "  1.5  2.0  3.0" becomes "  1.5    3.0".
      const size_t firstRow = text.find('\n', text.find('\n') + 1) + 1;
      const size_t first = text.find_first_not_of(' ', firstRow);
      const size_t second = text.find_first_not_of(' ', text.find(' ', first));
      return text.erase(second, text.find(' ', second) - second);
    };
    // Only kShortRow edits the file in place; every other damage starts from the file removed.
    if (c.damage == kShortRow)
      folder.Write(c.file, shortRow(folder.Read(c.file)));
    else
      std::filesystem::remove(c.file);
    if (c.damage == kFolder) std::filesystem::create_directory(c.file);
    if (c.damage == kOtherTable) folder.Write(c.file, otherTable);
    if (c.damage == kCut) folder.Write(c.file, "only the header\nlines\n1 2 3\n");
    // Removed so that the Exists check shows nothing was committed before the exit.
    std::filesystem::remove("CurrentBeamDELReB.dat");
    backend.ExpectBox({.text = c.message, .caption = "Ionpicker", .icon = Icon::Error});
    // Each damaged file ends the program with exit code 1 and the message naming that file.
    EXPECT_EQ(ExitCodeOf([this] { RecomputeBeamAtTarget(nullptr, marker); }), 1) << c.file;
    EXPECT_FALSE(folder.Exists("CurrentBeamDELReB.dat")) << c.file;
    // remove_all also takes away a folder left by kFolder.
    std::filesystem::remove_all(c.file);
  }
}

// The coefficient files are taken as they are at each computation: one cut
// or removed after a computation ends the next with its message, and once
// mended the computation writes what it wrote before.
TEST_F(BeamAtTargetTest, CoefficientFilesAreTakenAsTheyAreAtEachComputation) {
  ASSERT_TRUE(RecomputeBeamAtTarget(nullptr, marker).committed);
  const std::string table = folder.Read("RangeTable.txt");
  const std::string text = folder.Read("scoef.95a");
  // A first round cuts the last 100 bytes of the file and a second removes it; both end the
  // program with the same message.
  for (bool cut : {true, false}) {
    if (cut)
      folder.Write("scoef.95a", text.substr(0, text.size() - 100));
    else
      std::filesystem::remove("scoef.95a");
    backend.ExpectBox(
        {.text = "Error opening file scoef.95a - please fix the problem and restart the program.",
         .caption = "Ionpicker",
         .icon = Icon::Error});
    EXPECT_EQ(ExitCodeOf([this] { RecomputeBeamAtTarget(nullptr, marker); }), 1) << cut;
  }
  folder.Write("scoef.95a", text);
  ASSERT_TRUE(RecomputeBeamAtTarget(nullptr, marker).committed);
  // Once the file is restored, the table matches the first run byte for byte, so nothing read from
  // the damaged files lasted past its run.
  EXPECT_EQ(folder.Read("RangeTable.txt"), table);
}

}  // namespace

/*
 * Builds the texts of run files and run summary rows from fixed values, and gives access to a
 * finished fixture log on disk. SummaryBlockText and SummaryBlockRow carry the same values: the
 * row's fields are the block's values with inner blanks turned into underscores and leading blanks
 * dropped. A change to one list must therefore be made in the other as well. Every table field is
 * padded to 25 characters and every summary label to 36.
 */
#include "testing/run_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/station/run_file_names.h"

namespace fs = std::filesystem;

namespace {

// Fixtures live in the source tree, not in the working folder, and are read or copied from there.
const fs::path kFixtureFolder = fs::path(TOVRIN_SOURCE_DIR) / "testing/fixtures/run_summary";

// Pads on the right only; text already at or over width is returned unchanged and never cut.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// For example, the label "Dose (rad)" of 10 characters gets 26 blanks, then ": 1.243E+03" and a
// line end.
std::string SummaryLine(const std::string& label, const std::string& value) {
  return Padded(label, 36) + ": " + value + "\n";
}

// The rows are split across literals only for line length; each row ends with its own line end.
std::string RunFileOpening() {
  return RunFileHeader() +
         "24/03/15   14:05:09   Beam path blocked.\n"
         "24/03/15   14:05:10            100         1200         1180         1210"
         "         1190           98        26910          26910\n"
         "24/03/15   14:05:11            100         1220         1170         1200"
         "         1205           97        26921          53831\n";
}

namespace {

// The fields of SummaryBlockText's row after the run number and name.
const char* const kSummaryBlockFields[] = {
    "24/03/15___14:05:09",
    "24/03/15___14:15:39",
    "00:10:30_(+_0_days)",
    "1523",
    "15.0_MeV/u_40Ar_@_K150",
    "0",
    "2_(BeamTest.lay)",
    "14.86",
    "593.6",
    "Silicon",
    "7.76",
    "225.7",
    "7.76",
    "225.7",
    "Vacuum_chamber",
    "Beam_centre",
    "1.000E+07",
    "1.243E+03",
    "630",
    "0.63",
    "1.587E+04",
    "0.05",
    "96",
    "2",
    "1",
    "12.500_mm",
    "-3.250_mm",
    "0.000_mm",
    "0.000_degrees",
    "1.000_inches",
    "1.000_inches",
    "0.000_foil",
    "0.000_degrees",
    "400_410_402_399_405",
    "395_388_370_391",
    "",
};

}  // namespace

// The leading line end separates the block from what precedes it, and the lone line ends split the
// block into its groups; the labels' padding comes from SummaryLine.
std::string SummaryBlockText(int runNumber, const std::string& runFileName) {
  return "\n" + SummaryLine("Run number", std::to_string(runNumber)) +
         SummaryLine("Run file name", runFileName) +
         SummaryLine("Run start date and time", "24/03/15   14:05:09") +
         SummaryLine("Run end date and time", "24/03/15   14:15:39") +
         SummaryLine("Duration of the run", "00:10:30 (+ 0 days)") +
         SummaryLine("Number of events", "1523") +
         SummaryLine("Selected beam", "15.0 MeV/u 40Ar @ K150") +
         SummaryLine("Al degrader thickness (mil)", "0") +
         SummaryLine("Number of layers (layer file name)", "2 (BeamTest.lay)") +
         SummaryLine("Beam energy (MeV/amu)", "14.86") + SummaryLine("Beam energy (MeV)", "593.6") +
         SummaryLine("Target material", "Silicon") +
         SummaryLine("Nominal LET (MeVcm2/mg)", "7.76") +
         SummaryLine("Nominal range (um)", "225.7") +
         SummaryLine("Effective LET (MeVcm2/mg)", "7.76") +
         SummaryLine("Effective range (um)", "225.7") +
         SummaryLine("DUT location", "Vacuum chamber") +
         SummaryLine("Position set name", "Beam centre") + "\n" +
         SummaryLine("Effective fluence (ions/cm2)", "1.000E+07") +
         SummaryLine("Dose (rad)", "1.243E+03") + SummaryLine("Live time (s)", "630") +
         SummaryLine("Dead time (s)", "0.63") +
         SummaryLine("Average flux (ions/(cm2s))", "1.587E+04") +
         SummaryLine("Average flux error (%)", "0.05") +
         SummaryLine("Overall uniformity (%)", "96") +
         SummaryLine("Overall central shift (%)", "2") + SummaryLine("Calibration factor", "1") +
         "\n" + SummaryLine("DUT X coordinate", "  12.500 mm") +
         SummaryLine("DUT Y coordinate", "  -3.250 mm") +
         SummaryLine("DUT Z coordinate", "   0.000 mm") +
         SummaryLine("DUT tilt angle", "   0.000 degrees") +
         SummaryLine("Aperture width", "   1.000 inches") +
         SummaryLine("Aperture height", "   1.000 inches") +
         SummaryLine("Selected Al degrader number", "   0.000 foil") +
         SummaryLine("Degrader rotation angle", "   0.000 degrees") + "\n" +
         SummaryLine("Forward  array bias (V)", "400 410 402 399 405") +
         SummaryLine("Backward array bias (V)", "395 388 370 391") + "\n" +
         "Layer summary:\n"
         "Silicon   ROT   0 um\n"
         "Aluminum   ROT   2 um\n"
         "\n";
}

std::string SummaryBlockRow(int runNumber, const std::string& runFileName,
                            const std::vector<std::string>& commentFields) {
  // Run number 7 gives "7" and 24 blanks; after the run-file name come the fixed fields in
  // kSummaryBlockFields' order, then the comment fields in the order given.
  std::string row = Padded(std::to_string(runNumber), 25) + Padded(runFileName, 25);
  for (const char* value : kSummaryBlockFields) row += Padded(value, 25);
  for (const std::string& value : commentFields) row += Padded(value, 25);
  return row;
}

std::string RunFileComment(const std::string& text) { return "\nComment: " + text + "\n"; }

void CopyRunSummaryFixture(const WorkingFolder& folder) {
  // Only the top level of the fixture's log folder is copied, each entry with copy_file, which
  // throws if one cannot be copied; files already in the folder are overwritten.
  for (const fs::directory_entry& entry : fs::directory_iterator(kFixtureFolder / "log"))
    fs::copy_file(entry.path(), folder.path() / entry.path().filename(),
                  fs::copy_options::overwrite_existing);
}

std::string FixtureRunSummaryTable() {
  // Read in binary so the table's line ends come back byte for byte, as WorkingFolder::Read gives
  // the program's output.
  std::ifstream in(kFixtureFolder / "BeamTest.rep", std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

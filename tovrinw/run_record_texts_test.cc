/*
 * Tests the run-record texts against fixed expectations. CompleteRun builds one run whose values
 * exercise every format, and kCompleteBlockHead is the head it must give, character for character.
 * Other tests change one setting of that run, or build bare runs, to pin the in-air axis labels,
 * the derived figures and the zero cases. Further tests cover the line reading, the JSON layout
 * and escaping, and the exact bounds of the post-run and live-time checks.
 */
#include "tovrinw/run_record_texts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/headless_backend.h"

namespace {

// One complete run whose numbers show every format of the block.
EndedRun CompleteRun() {
  EndedRun run;
  run.runNumber = 42;
  // A path with a folder, so the file name line must show only Test.#0a.
  run.runFilePath = "users/Test.#0a";
  run.start = platform::LocalTime(2024, 3, 5, 9, 7, 3);
  // One day plus 7384 s, 93784 s in all, so the duration reads 02:03:04 with 1 day and the end
  // date falls on the next day.
  run.end = run.start + 86400 + 2 * 3600 + 3 * 60 + 4;
  // 11.5 events appear as 12 in the block.
  run.sums.EventSum = 11.5;
  run.sums.EffectiveFluence = 1.23456e7;
  run.sums.RawFluence = 2.5e7;
  // 2.5e7 over 12.5 s gives the 2.000E+06 average flux, and 0.4 * 2.5e7 gives the 0.032 flux
  // error.
  run.sums.LiveTime = 12.5;
  run.sums.DeadTime = 0.25;
  // Counts in one corner only give a uniformity of 33, and zero ticks leave the shift at 99.
  run.sums.CountSums = {100, 0, 0, 0, 0};
  run.sums.RunTicks = 0;
  run.nominalLet = 20;
  // Locked, so 24.1 shows as -2.41.
  run.calibrationFactor = 24.1;
  run.calibrationLocked = true;
  // "Si  " keeps its trailing blanks in the block, and "Vacuum chamber" selects the aperture
  // labels.
  run.settings = {"Ar-40 (A=40)", "0.000", "3 (BeamTest)", "9.400", "376.0",          "Si  ",
                  "14.2",         "120.5", "14.2",         "120.5", "Vacuum chamber", "Home"};
  // The last position is longer than 8 characters, so it is printed whole and its label moves
  // right.
  run.axisPositions = {"-0.250", "1.000", "0.000", "30.000",
                       "0.500",  "0.400", "0.000", "123456.789"};
  run.axisLabels = {"inch", "inch", "inch", "degree", "inch", "inch", "degree", "foil"};
  // The final 1 checks that the backward array covers biases 5-8.
  run.bias = {283, 250, 240, 230, 220, 0, 0, 0, 1};
  return run;
}

const char kCompleteBlockHead[] =
    "\n"
    "Run number                          : 42\n"
    "Run file name                       : Test.#0a\n"
    "Run start date and time             : 24/03/05   09:07:03\n"
    "Run end date and time               : 24/03/06   11:10:07\n"
    "Duration of the run                 : 02:03:04 (+ 1 days)\n"
    "Number of events                    : 12\n"
    "Selected beam                       : Ar-40 (A=40)\n"
    "Al degrader thickness (mil)         : 0.000\n"
    "Number of layers (layer file name)  : 3 (BeamTest)\n"
    "Beam energy (MeV/amu)               : 9.400\n"
    "Beam energy (MeV)                   : 376.0\n"
    "Target material                     : Si  \n"
    "Nominal LET (MeVcm2/mg)             : 14.2\n"
    "Nominal range (um)                  : 120.5\n"
    "Effective LET (MeVcm2/mg)           : 14.2\n"
    "Effective range (um)                : 120.5\n"
    "DUT location                        : Vacuum chamber\n"
    "Position set name                   : Home\n"
    "\n"
    "Effective fluence (ions/cm2)        : 1.235E+07\n"
    "Dose (rad)                          : 8.010E+03\n"
    "Live time (s)                       : 12.5\n"
    "Dead time (s)                       : 0.25\n"
    "Average flux (ions/(cm2s))          : 2.000E+06\n"
    "Average flux error (%)              : 0.032\n"
    "Overall uniformity (%)              : 33\n"
    "Overall central shift (%)           : 99\n"
    "Calibration factor                  : -2.41\n"
    "\n"
    "DUT X coordinate                    :   -0.250 inch\n"
    "DUT Y coordinate                    :    1.000 inch\n"
    "DUT Z coordinate                    :    0.000 inch\n"
    "DUT tilt angle                      :   30.000 degree\n"
    "Aperture width                      :    0.500 inch\n"
    "Aperture height                     :    0.400 inch\n"
    "Selected Al degrader number         : 123456.789 foil\n"
    "Degrader rotation angle             :    0.000 degree\n"
    "\n"
    "Forward  array bias (V)             : 283 250 240 230 220\n"
    "Backward array bias (V)             : 0 0 0 1\n"
    "\n"
    "Layer summary:\n";

TEST(RunSummaryTest, BlockToTheCharacter) {
  EndedRun run = CompleteRun();
  EXPECT_EQ(SummaryBlockHead(run, DeriveRunFigures(run)), kCompleteBlockHead);
}

TEST(RunSummaryTest, InAirTheTwoSlitAxesAreRenamed) {
  EndedRun run = CompleteRun();
  // Any DUT location other than "Vacuum chamber" gives the in-air labels.
  run.settings[10] = "In-air";
  std::string block = SummaryBlockHead(run, DeriveRunFigures(run));
  EXPECT_NE(block.find("\nRoll angle                          :    0.500 inch\n"),
            std::string::npos);
  EXPECT_NE(block.find("\nUnused coordinate                   :    0.400 inch\n"),
            std::string::npos);
  // In the record the axis value is unpadded, and only the label in use appears as a key.
  nlohmann::json record = nlohmann::json::parse(RunRecordJson(run, DeriveRunFigures(run), {}));
  EXPECT_EQ(record["Roll angle"], "0.500 inch");
  EXPECT_FALSE(record.contains("Aperture width"));
}

TEST(RunFiguresTest, Table) {
  struct Case {
    const char* name;
    RunAccumulators sums;
    int uniformity;
    int shift;
    double averageFlux;
    double error;
  };
  const Case cases[] = {
      {"no beam", {}, 0, 99, 0, 0},
      {"one corner", {.RunTicks = 1, .CountSums = {100, 0, 0, 0, 0}}, 33, 0, 0, 0},
      {"mean shift 0.045", {.RunTicks = 2, .CentralShiftSums = {0.09, 0}}, 0, 3, 0, 0},
      {"mean shift 0.05", {.RunTicks = 2, .CentralShiftSums = {0.1, 0}}, 0, 4, 0, 0},
      {"flux", {.LiveTime = 4, .RawFluence = 1e6}, 0, 99, 2.5e5, 100 / std::sqrt(4e5)},
  };
  for (const Case& c : cases) {
    EndedRun run;
    run.sums = c.sums;
    RunFigures f = DeriveRunFigures(run);
    EXPECT_EQ(f.overallUniformity, c.uniformity) << c.name;
    EXPECT_EQ(f.overallCentralShift, c.shift) << c.name;
    EXPECT_EQ(f.averageFlux, c.averageFlux) << c.name;
    EXPECT_DOUBLE_EQ(f.averageFluxError, c.error) << c.name;
  }
  // Unlocked, so the same 24.1 shows as a positive 2.41.
  EndedRun unlocked;
  unlocked.calibrationFactor = 24.1;
  EXPECT_DOUBLE_EQ(DeriveRunFigures(unlocked).shownFactor, 2.41);
}

TEST(RunSummaryTest, NoBeamWritesZeros) {
  EndedRun run;
  std::string block = SummaryBlockHead(run, DeriveRunFigures(run));
  // Zero flux prints in "%.3E" form, while zero error under "%.2g" prints as a bare 0.
  EXPECT_NE(block.find("Average flux (ions/(cm2s))          : 0.000E+00\n"), std::string::npos);
  EXPECT_NE(block.find("Average flux error (%)              : 0\n"), std::string::npos);
}

TEST(RunSummaryTest, FileNamesAndDurations) {
  EXPECT_EQ(BaseFileName(".\\users\\Test.#0a"), "Test.#0a");
  EXPECT_EQ(BaseFileName("users/Test.#0a"), "Test.#0a");
  EXPECT_EQ(BaseFileName("Test.#0a"), "Test.#0a");
  EXPECT_EQ(FormatRunDuration(0), "00:00:00 (+ 0 days)");
  // 93784 s is one day plus 2 h 3 min 4 s.
  EXPECT_EQ(FormatRunDuration(93784), "02:03:04 (+ 1 days)");
  EXPECT_EQ(FormatRunDuration(3 * 86400 + 59), "00:00:59 (+ 3 days)");
}

TEST(LayerSummaryLinesTest, EveryReadCounts) {
  using Lines = std::vector<std::string>;
  // A closing line end yields a final empty line.
  EXPECT_EQ(LayerSummaryLines("Si  FIX\nAl  ROT\n"), (Lines{"Si  FIX", "Al  ROT", ""}));
  // The "\r" is dropped, and a last line without a line end adds no empty line.
  EXPECT_EQ(LayerSummaryLines("Si  FIX\r\nAl  ROT"), (Lines{"Si  FIX", "Al  ROT"}));
  EXPECT_EQ(LayerSummaryLines(""), (Lines{""}));
  // The empty last line comes back as a trailing blank line.
  EXPECT_EQ(SummaryBlockTail({"Si  FIX", "Al  ROT", ""}), "Si  FIX\nAl  ROT\n\n");
}

TEST(RunRecordTest, LayoutOfTheRecord) {
  EndedRun run = CompleteRun();
  std::string json = RunRecordJson(run, DeriveRunFigures(run), {"Si  FIX", "Al  ROT", ""});
  // The first 25 characters are the opening brace and the whole first member with its comma.
  EXPECT_EQ(json.substr(0, 25), "{\n    \"Run number\":\"42\",\n");
  EXPECT_NE(json.find("\n    \"DUT X coordinate\":\"-0.250 inch\",\n"), std::string::npos);
  // The detector bias member carries the forward array only.
  EXPECT_NE(json.find("\n    \"Detector bias (V)\":\"283 250 240 230 220\",\n"), std::string::npos);
  const char kEnd[] =
      "    \"Layer summary\":[\n"
      "        \"Si  FIX\",\n"
      "        \"Al  ROT\",\n"
      "        \"beamline vacuum\"\n"
      "    ]\n"
      "}\n";
  // sizeof kEnd counts the terminating zero, hence the + 1. The empty layer line passed in must
  // not appear.
  EXPECT_EQ(json.substr(json.size() - sizeof kEnd + 1), kEnd);

  nlohmann::json record = nlohmann::json::parse(json);
  // 36 text members plus the layer array.
  EXPECT_EQ(record.size(), 37u);
  EXPECT_EQ(record["Run file name"], "Test.#0a");
  EXPECT_EQ(record["Calibration factor"], "-2.41");
  EXPECT_EQ(record["Selected Al degrader number"], "123456.789 foil");
  EXPECT_FALSE(record.contains("Backward array bias (V)"));
  EXPECT_EQ(record["Layer summary"],
            nlohmann::json::array({"Si  FIX", "Al  ROT", "beamline vacuum"}));
}

// Values that JSON must escape, and Windows-1252 bytes, still give a valid
// record that reads back as the text the dialog showed.
TEST(RunRecordTest, AnyTextGivesValidJson) {
  EndedRun run = CompleteRun();
  // The value holds quotes, a backslash, tab, CR and a control byte that JSON must escape, plus
  // high bytes.
  run.settings[0] = "Beam \"X\" \\ path\tTab\rCR\x01 ions/cm\xB2 \xB5m \x80";
  std::string layer = "Layer \"quoted\" \\ \xB5m";
  nlohmann::json record = nlohmann::json::parse(RunRecordJson(run, DeriveRunFigures(run), {layer}));
  // The expected text reads 0xB2, 0xB5 and 0x80 as Windows-1252 characters: U+00B2, U+00B5 and
  // U+20AC.
  EXPECT_EQ(record["Selected beam"],
            "Beam \"X\" \\ path\tTab\rCR\x01 ions/cm\u00B2 \u00B5m \u20AC");
  EXPECT_EQ(record["Layer summary"][0], "Layer \"quoted\" \\ \u00B5m");
}

TEST(PostRunChecksTest, EachFindingAddsItsParagraphAndLogLine) {
  StationOptions levels;  // uniformity 70, shift 13, background 0, high 1E7
  // Uniformity 90 above 70, shift 3 below 13 and flux 1e5 within (0, 1e7] pass every check.
  RunFigures good{.averageFlux = 1e5, .overallUniformity = 90, .overallCentralShift = 3};
  EXPECT_EQ(PostRunChecks(good, levels, 0).message, "");

  RunFigures noBeam;  // uniformity 0, shift 99, flux 0
  // 0 <= 70, 99 >= 13, flux 0 <= background 0 and a count of 2 trigger all four findings, in
  // order.
  PostRunFindings findings = PostRunChecks(noBeam, levels, 2);
  EXPECT_EQ(findings.message,
            "Overall beam uniformity was not within specified tolerance.\n\n"
            "Overall central shift was not within specified tolerance.\n\n"
            "Average flux was not within specified tolerances.\n\n"
            "Peak detector counting rate exceeded 3.E6 ions/s.  At this rate the ion flux may be "
            "significantly underestimated, and ion detectors may get permanently damaged.\n\n");
  // The rate finding's log line is shorter than its box text.
  EXPECT_EQ(findings.logLines, (std::vector<std::string>{
                                   "Overall beam uniformity was not within specified tolerance.",
                                   "Overall central shift was not within specified tolerance.",
                                   "Average flux was not within specified tolerances.",
                                   "Ion flux may be significantly underestimated - acknowleged."}));

  // At level 100 the shift of 99 passes, leaving the uniformity and flux findings.
  levels.HighCentralShiftLevel = 100;  // a run without beam passes the shift check
  EXPECT_EQ(PostRunChecks(noBeam, levels, 0).logLines.size(), 2u);
  RunFigures shift3 = good;
  shift3.overallCentralShift = 3;
  // 3 >= 3 fails, while level 4 passes, so the shift bound includes its level.
  levels.HighCentralShiftLevel = 3;
  EXPECT_EQ(PostRunChecks(shift3, levels, 0).logLines.size(), 1u);
  levels.HighCentralShiftLevel = 4;
  EXPECT_EQ(PostRunChecks(shift3, levels, 0).logLines.size(), 0u);
}

TEST(LiveTimeCheckTest, WholeSecondsCompared) {
  // 3600.4 truncates to 3600, which does not exceed 3600.
  EXPECT_EQ(LiveTimeMessage(3600.4, 3600), "");
  EXPECT_EQ(LiveTimeMessage(3601.2, 3600),
            "Reported live time (3601 s) exceeds elapsed time (3600 s) - timing signal may be "
            "double-pulsing.\n\n");
}

}  // namespace

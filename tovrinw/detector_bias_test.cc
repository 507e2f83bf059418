/*
 * Checks the bias estimate against hand-worked energies and the log reader against annotated,
 * interrupted and truncated logs, both fed built selections or in-memory streams. It also checks
 * the row and file layouts. Through the dialog fixture it then follows the chain from the beam
 * file and bias log to CurrentBiasX9.dat and the displayed rows, and the exit taken when a file is
 * missing.
 */
#include "tovrinw/detector_bias.h"

#include <gtest/gtest.h>

#include <sstream>

#include "testing/exit_code.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

// A log record: beam, E1, nine voltages at E1 (v1, v1 + 1, ...), nine at
// E2 (v2, v2 + 1, ...), E2.
std::string Record(int beam, int e1, int v1, int v2, int e2, const std::string& tail = "") {
  // The tail goes after E2, before the line end, where the reader skips the rest of the line;
  // detector i gets v1 + i at E1.
  std::string line = std::to_string(beam) + " " + std::to_string(e1);
  for (int i = 0; i < 9; ++i) line += " " + std::to_string(v1 + i);
  for (int i = 0; i < 9; ++i) line += " " + std::to_string(v2 + i);
  return line + " " + std::to_string(e2) + tail + "\n";
}

BiasSelection Select(const std::string& log, int beam) {
  std::istringstream in(log);
  return SelectBiasSettings(in, beam);
}

TEST(DetectorBiasTest, TheLineThroughBothSettingsGivesTheVoltage) {
  BiasSelection s;
  s.BiasEnergy1 = 100;
  s.BiasEnergy2 = 400;
  s.BiasSet1.fill(400);
  s.BiasSet2.fill(200);
  BiasVoltages previous = {9, 9, 9, 9, 9, 9, 9, 9, 9};
  // 400 x (200 / 100)^-0.5, rounded; detectors 5 to 8 are left alone.
  EXPECT_EQ(EstimateBias(200, s, previous), (BiasVoltages{283, 283, 283, 283, 283, 9, 9, 9, 9}));
  // 400 MeV is not within 1 MeV of E1 = 100 but matches E2, so the second set is taken whole.
  EXPECT_EQ(EstimateBias(400, s, previous)[0], 200);
  // Far below E1 a falling set extrapolates beyond the cap.
  EXPECT_EQ(EstimateBias(1.5, s, previous)[0], 750);
}

TEST(DetectorBiasTest, AnEnergyWithinOneMevTakesTheWholeSet) {
  BiasSelection s;
  s.BiasEnergy1 = 100;
  s.BiasEnergy2 = 400;
  for (int i = 0; i < 9; ++i) {
    s.BiasSet1[i] = 400 + i;
    s.BiasSet2[i] = 200 + i;
  }
  BiasVoltages previous{};
  // 100.9 and 99 both lie within 1 MeV of E1, the bound itself counting, so all nine detectors, 5
  // to 8 included, take the first set; 401 matches E2.
  EXPECT_EQ(EstimateBias(100.9, s, previous), s.BiasSet1);
  EXPECT_EQ(EstimateBias(99, s, previous), s.BiasSet1);
  EXPECT_EQ(EstimateBias(401, s, previous), s.BiasSet2);
  // 101.5 is 1.5 MeV off, so the line applies: detector 0 falls below 400 and detector 8 keeps
  // previous[8] = 0.
  BiasVoltages between = EstimateBias(101.5, s, previous);
  EXPECT_LT(between[0], 400);
  EXPECT_EQ(between[8], 0);
}

// No logarithm exists for an energy of 0 or below: the exponent is then 7,
// e^7 above the cap, whatever the settings (a rising set would give 0 by
// the line through them, a missing record nothing).
TEST(DetectorBiasTest, AnEnergyOfZeroOrBelowGivesTheCap) {
  BiasSelection rising;
  rising.BiasEnergy1 = 100;
  rising.BiasEnergy2 = 400;
  rising.BiasSet1.fill(200);
  rising.BiasSet2.fill(400);
  const BiasVoltages previous = {9, 9, 9, 9, 9, 9, 9, 9, 9};
  const BiasVoltages capped = {750, 750, 750, 750, 750, 9, 9, 9, 9};
  for (double e : {0.0, -0.5, -250.0}) {
    SCOPED_TRACE(e);
    EXPECT_EQ(EstimateBias(e, rising, previous), capped);
  }
  EXPECT_EQ(EstimateBias(-2, BiasSelection{}, previous), capped);
}

TEST(DetectorBiasTest, WithoutARecordOnlyTheGuardsSpeak) {
  BiasSelection none;
  // Both energies are 0, so 200 MeV matches neither set; detectors 0 to 4 come out as 1 and 5 to 8
  // keep previous.
  EXPECT_EQ(EstimateBias(200, none, {}), (BiasVoltages{1, 1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(EstimateBias(1, none, {}), BiasVoltages{});
  EXPECT_EQ(EstimateBias(0.5, none, {}), BiasVoltages{});
}

TEST(DetectorBiasTest, EqualEnergiesGiveTheFirstSetCappedOrOne) {
  BiasSelection s;
  s.BiasEnergy1 = s.BiasEnergy2 = 300;
  s.BiasSet1 = {450, 800, 0, -5, 700, 1, 1, 1, 1};
  s.BiasSet2.fill(100);
  // With E1 = E2 and e 100 MeV away, no 100 from the second set appears: 800 becomes 750, 0 and -5
  // become 1.
  EXPECT_EQ(EstimateBias(200, s, {}), (BiasVoltages{450, 750, 1, 1, 700, 0, 0, 0, 0}));
}

TEST(DetectorBiasTest, TheLastRecordOfTheBeamWinsAndABadTokenEndsTheLog) {
  // The tail is skipped, the beam-58 record read past, and the second beam-66 record replaces the
  // first: set1[8] = 500 + 8.
  std::string log = Record(66, 100, 400, 200, 400, "  (set by hand)") + Record(58, 1, 1, 1, 2) +
                    Record(66, 300, 500, 250, 900);
  BiasSelection s = Select(log, 66);
  EXPECT_EQ(s.BiasEnergy1, 300);
  EXPECT_EQ(s.BiasEnergy2, 900);
  EXPECT_EQ(s.BiasSet1[8], 508);
  EXPECT_EQ(s.BiasSet2[0], 250);

  s = Select(Record(66, 100, 400, 200, 400) + "66 x\n" + Record(66, 300, 500, 250, 900), 66);
  EXPECT_EQ(s.BiasEnergy1, 100) << "records after the bad token are not read";
  s = Select(Record(66, 100, 400, 200, 400) + "66 300 500 501\n", 66);
  EXPECT_EQ(s.BiasEnergy1, 100) << "a record cut short does not count";
  EXPECT_EQ(Select("", 66).BiasEnergy1, 0);
}

TEST(DetectorBiasTest, RowsAndFileKeepTheirLayouts) {
  BiasVoltages b = {283, 250, 240, 230, 220, 11, 12, 13, 0};
  std::array<std::string, 3> rows = FormatBiasRows(b);
  // Row 0 is indices 0, 5, 1 (283, 11, 250), each padded to seven characters; the file keeps index
  // order.
  EXPECT_EQ(rows[0], "    283     11    250");
  EXPECT_EQ(rows[1], "     12    220     13");
  EXPECT_EQ(rows[2], "    240      0    230");
  EXPECT_EQ(CurrentBiasFileContent(b), "283\t250\t240\t230\t220\t11\t12\t13\t0\n");
}

class BiasDisplayTest : public TovrinWTest {
 protected:
  CTovrinWDlg dialog;
};

TEST_F(BiasDisplayTest, TheEstimateIsWrittenAndUpdateShowsTheFile) {
  folder.Write("CurrentBeamDELReB.dat", "66   0   190   7.7   225.6   200   28.3\n");
  folder.Write("DetectorBiasLog.dat", Record(66, 100, 400, 200, 400));
  // After both calls the file and row 0 hold the estimate; detector 1 (401 V and 201 V) gives 284,
  // detectors 5 to 8 stay 0.
  dialog.EstimateDetectorBias();
  dialog.WriteCurrentBias();
  // Detector 0 (400 V at 100 MeV, 200 V at 400 MeV) at 200 MeV.
  EXPECT_EQ(folder.Read("CurrentBiasX9.dat"), "283\t284\t285\t286\t287\t0\t0\t0\t0\n");
  EXPECT_EQ(dialog.GetItemText(kBiasRowIds[0]), "    283      0    284");
  // Update shows whatever the file holds now.
  folder.Write("CurrentBiasX9.dat", "1 2 3 4 5 6 7 8 9");
  // Update rereads the file, blank-separated here, and refills all three rows and m_strBiasRow.
  dialog.UserClick(kUpdateBiasButtonId);
  EXPECT_EQ(dialog.GetItemText(kBiasRowIds[0]), "      1      6      2");
  EXPECT_EQ(dialog.GetItemText(kBiasRowIds[1]), "      7      5      8");
  EXPECT_EQ(dialog.GetItemText(kBiasRowIds[2]), "      3      9      4");
  EXPECT_EQ(dialog.m_strBiasRow[1], "      7      5      8");
}

TEST_F(BiasDisplayTest, MissingFilesEndTheProgramAndOnlyUpdateLogsIt) {
  ExpectError(
      "Error opening file CurrentBeamDELReB.dat - please fix the problem and restart "
      "the program.");
  // The beam file is checked before the bias log; each missing one ends the program with exit code
  // 1.
  EXPECT_EQ(ExitCodeOf([&] { dialog.EstimateDetectorBias(); }), 1);
  folder.Write("CurrentBeamDELReB.dat", "66 0 1 1 1 200 1\n");
  ExpectError(
      "Error opening file DetectorBiasLog.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(ExitCodeOf([&] { dialog.EstimateDetectorBias(); }), 1);

  // With the log in use, Update's failure also writes a "program terminated" line and leaves no
  // box pending.
  UseLog();
  ExpectError(
      "Error opening file CurrentBiasX9.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(ExitCodeOf([&] { dialog.OnBnClickedUpdate(); }), 1);
  EXPECT_EQ(LogMessages(),
            std::vector<std::string>{"Error opening file CurrentBiasX9.dat - program terminated."});
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace

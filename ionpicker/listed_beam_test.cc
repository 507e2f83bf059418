/*
 * Tests the two list readers against the demo K150 list and against small hand-written files,
 * including the error box and exit code 1 when a file is missing or a record is short or broken.
 */
#include "ionpicker/listed_beam.h"

#include <gtest/gtest.h>

#include "common/frame/messages.h"
#include "common/state/common_state.h"
#include "platform/headless_backend.h"
#include "testing/demo_files.h"
#include "testing/exit_code.h"

namespace {

using platform::Icon;

class ListedBeamTest : public ::testing::Test {
 protected:
  // The state is reset with the program name Ionpicker, the caption every expected box carries;
  // the folder starts without list files, so each test writes or copies its own.
  ListedBeamTest() { ResetCommonState("Ionpicker"); }

  void ExpectFatal(const std::string& text) {
    backend.ExpectBox({.text = text, .caption = "Ionpicker", .icon = Icon::Error});
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(ListedBeamTest, TheDemoListNamesEveryButtonsBeamAtItsHeadingsEnergy) {
  CopyK150BeamList(folder);
  for (int n = 1; n <= 20; ++n) {
    std::string name = ReadListedBeamName(nullptr, n);
    ListedBeamRecord beam = ReadListedBeamRecord(nullptr, n);
    // Buttons 7 and 18 are the list's N/A entries; buttons 1 to 12 are at 9.4 MeV/u and 13 to 20
    // at 15, so energy / mass must come back to that figure.
    if (n == 7 || n == 18) {
      EXPECT_EQ(name, "N/A") << n;
      continue;
    }
    double perNucleon = n <= 12 ? 9.4 : 15;
    EXPECT_EQ(name.substr(0, 11), n <= 12 ? "9.40 MeV/u " : "15.0 MeV/u ") << n;
    EXPECT_GT(beam.z, 0) << n;
    EXPECT_NEAR(beam.energy / beam.mass, perNucleon, 1e-4) << n;
  }
  EXPECT_EQ(ReadListedBeamName(nullptr, 16), "15.0 MeV/u 40Ar");
}

TEST_F(ListedBeamTest, ANameDropsItsIndexAndKeepsSeventeenCharacters) {
  // The third line is exactly the four prefix characters, so nothing is left of it; the fourth
  // keeps the one space after them; the first line's carriage return does not reach the name.
  folder.Write(kBeamNamesFile, "01  short\r\n02  a name that is far too long\n0003\n04   \n");
  EXPECT_EQ(ReadListedBeamName(nullptr, 1), "short");
  EXPECT_EQ(ReadListedBeamName(nullptr, 2), "a name that is fa");
  EXPECT_EQ(ReadListedBeamName(nullptr, 3), "");
  EXPECT_EQ(ReadListedBeamName(nullptr, 4), " ");
  // Lines the file does not have give an empty name.
  EXPECT_EQ(ReadListedBeamName(nullptr, 5), "");
  EXPECT_EQ(ReadListedBeamName(nullptr, 20), "");
}

TEST_F(ListedBeamTest, RecordNIsTheNthGroupOfFourNumbers) {
  // Records need not stand one a line.
  folder.Write(kBeamRecordsFile, "1 2 4.0026 37.6 2\n7 14.0031\n131.6\r\n3 10 19.99 187.9\n");
  ListedBeamRecord beam = ReadListedBeamRecord(nullptr, 2);
  EXPECT_EQ(beam.z, 7);
  EXPECT_EQ(beam.mass, 14.0031);
  EXPECT_EQ(beam.energy, 131.6);
  EXPECT_EQ(ReadListedBeamRecord(nullptr, 3).energy, 187.9);
}

TEST_F(ListedBeamTest, AMissingOrBrokenRecordEndsTheProgram) {
  // Two records only, a second record one number short, a non-number in the second record, and an
  // empty file: each fails before record 3 is complete.
  for (const char* records : {"1 2 4 37\n2 7 14 131\n", "1 2 4 37\n2 7 14\n",
                              "1 2 4 37\n2 7 N/A 131\n3 10 20 188\n", ""}) {
    folder.Write(kBeamRecordsFile, records);
    ExpectFatal(
        "Error reading file ListOfBeamZAMeVdataK150.dat - please fix the problem "
        "and restart the program.");
    EXPECT_EQ(ExitCodeOf([] { ReadListedBeamRecord(nullptr, 3); }), 1) << records;
  }
}

// Nothing is copied into the folder here, so both list files are missing.
TEST_F(ListedBeamTest, MissingFilesShowTheirOpeningErrors) {
  ExpectFatal(
      "Error opening file ListOfBeamNamesK150.dat - please fix the problem and "
      "restart the program.");
  EXPECT_EQ(ExitCodeOf([] { ReadListedBeamName(nullptr, 1); }), 1);
  ExpectFatal(
      "Error opening file ListOfBeamZAMeVdataK150.dat - please fix the problem and "
      "restart the program.");
  EXPECT_EQ(ExitCodeOf([] { ReadListedBeamRecord(nullptr, 1); }), 1);
}

}  // namespace

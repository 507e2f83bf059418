/*
 * Tests the record writer and reader in layer_record.h by building records in code, writing them,
 * reading them back under both end-of-list rules and checking the read status and table.last. The
 * cases cover where the two rules part on short or empty name lines, the 100-layer limit, broken
 * records and files that hold no records, text after the last record, reversal into beam order,
 * and the conversion of each thickness unit to mg/cm2.
 */
#include "common/station/layer_record.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A plain one-element layer in micrometres with rotating left at 0; the other tests copy it and
// change only what they check.
LayerRecord Silicon() {
  LayerRecord layer;
  layer.name = "Silicon";
  layer.density = 2.33;
  layer.elementCount = 1;
  layer.elements[0] = {14, 28.0855, 1, 1};
  layer.thickness = 500;
  layer.totalMolarMass = 28.0855;
  layer.unit = kMicrometre;
  return layer;
}

// Exercises every field the writer prints: three elements, rotating set, and a name with two
// trailing blanks that must come back unchanged. A thickness of 0.00001 prints as "1e-05", and the
// read-back test checks that this text reads back as an equal double.
LayerRecord Mylar() {
  LayerRecord layer;
  layer.name = "Mylar foil  ";
  layer.density = 1.39;
  layer.elementCount = 3;
  layer.rotating = 1;
  layer.elements[0] = {6, 12.011, 10, 0.625};
  layer.elements[1] = {1, 1.008, 8, 0.042};
  layer.elements[2] = {8, 15.999, 4, 0.333};
  layer.thickness = 0.00001;
  layer.totalMolarMass = 192.17;
  layer.unit = kMil;
  return layer;
}

// Names run name0, name1, … and the default "Layer" makes each at least six characters, so the
// name-length rule never ends the list inside these records.
std::string Records(int count, const std::string& name = "Layer") {
  std::ostringstream out;
  for (int i = 0; i < count; ++i) {
    LayerRecord layer = Silicon();
    layer.name = name + std::to_string(i);
    WriteLayerRecord(out, layer);
  }
  return out.str();
}

// Element lines carry four TAB-separated numbers; every other record line carries three. The last
// line holds thickness, total molar mass and the unit code (3 for kMil).
TEST(LayerRecordTest, WritesTheRecordLines) {
  std::ostringstream out;
  WriteLayerRecord(out, Mylar());
  EXPECT_EQ(out.str(),
            "Mylar foil  \n"
            "1.39\t3\t1\n"
            "6\t12.011\t10\t0.625\n"
            "1\t1.008\t8\t0.042\n"
            "8\t15.999\t4\t0.333\n"
            "1e-05\t192.17\t3\n");
}

// With long names and nothing after the records, both rules must read the same two layers.
TEST(LayerRecordTest, ReadsBackWhatItWrote) {
  std::ostringstream out;
  WriteLayerRecord(out, Mylar());
  WriteLayerRecord(out, Silicon());
  for (EndOfListRule rule : {EndOfListRule::kNameLength, EndOfListRule::kEndOfFile}) {
    std::istringstream in(out.str());
    LayerTable table;
    ASSERT_EQ(ReadLayerRecords(in, rule, table), LayerReadStatus::kComplete);
    ASSERT_EQ(table.last, 1);
    EXPECT_EQ(table.layers[0].name, "Mylar foil  ");
    EXPECT_EQ(table.layers[0].elements[2].z, 8);
    EXPECT_EQ(table.layers[0].thickness, 0.00001);
    EXPECT_EQ(table.layers[0].unit, kMil);
    EXPECT_EQ(table.layers[1].density, 2.33);
  }
}

// Each case gives the expected last index under each rule. For "short name in the middle",
// Records(2) fills indices 0 and 1; "Al" has two characters, so kNameLength stops with last 1,
// while kEndOfFile reads Al as layer 2 and the next record as layer 3. The "Si\r\n" case expects
// -1, so the CR before the line end is not counted toward the name's length. An empty first line
// ends the list only under kNameLength.
TEST(LayerRecordTest, EndOfListRulesDiffer) {
  struct Case {
    const char* what;
    std::string file;
    int nameLengthLast;
    int endOfFileLast;
  } cases[] = {
      {"empty file", "", -1, -1},
      {"first name empty", "\n2.33\t1\t0\n14\t28\t1\t1\n500\t28\t0\n", -1, 0},
      {"first name of two characters", "Si\r\n2.33\t1\t0\n14\t28\t1\t1\n500\t28\t0\r\n", -1, 0},
      {"short name in the middle",
       Records(2) + "Al\n2.7\t1\t0\n13\t27\t1\t1\n5\t27\t0\n" + Records(1), 1, 3},
      {"CR LF line ends and text after the unit",
       "Silicon\r\n2.33\t1\t0\r\n14\t28\t1\t1\r\n500\t28\t0 um\r\n", 0, 0},
      {"trailing blank lines", Records(2) + "\n\n", 1, 1},
      {"last line without line end", "Silicon\n2.33\t1\t0\n14\t28\t1\t1\n500\t28\t0", 0, 0},
  };
  for (const Case& c : cases) {
    // Each case runs under both rules against a fresh stream and table, so neither run sees the
    // other's state.
    for (auto [rule, expected] : {std::pair{EndOfListRule::kNameLength, c.nameLengthLast},
                                  std::pair{EndOfListRule::kEndOfFile, c.endOfFileLast}}) {
      std::istringstream in(c.file);
      LayerTable table;
      EXPECT_EQ(ReadLayerRecords(in, rule, table), LayerReadStatus::kComplete) << c.what;
      EXPECT_EQ(table.last, expected) << c.what;
    }
  }
}

// The same table is reused for the 101-record stream. kTooMany still leaves the hundredth record
// ("Layer99") in the last slot.
TEST(LayerRecordTest, AHundredLayersFitAndTheNextIsRefused) {
  for (EndOfListRule rule : {EndOfListRule::kNameLength, EndOfListRule::kEndOfFile}) {
    std::istringstream hundred(Records(100));
    LayerTable table;
    EXPECT_EQ(ReadLayerRecords(hundred, rule, table), LayerReadStatus::kComplete);
    EXPECT_EQ(table.last, 99);
    std::istringstream more(Records(101));
    EXPECT_EQ(ReadLayerRecords(more, rule, table), LayerReadStatus::kTooMany);
    EXPECT_EQ(table.layers[99].name, "Layer99");
  }
}

// An element count of 11 is above MaxElements (10). In each case last stays -1, so a record that
// breaks off is never counted, even when it is the first one.
TEST(LayerRecordTest, BrokenRecordsAreReported) {
  const char* files[] = {
      "Silicon\n2.33\t11\t0\n",                          // more elements than a layer holds
      "Silicon\n2.33\t-1\t0\n500\t28\t0\n",              // a negative element count
      "Silicon\n2.33\t1\t0\n14\t28\t1\t1\n",             // ends before the thickness
      "Silicon\n2.33\t1\t0\n14\tx\t1\t1\n500\t28\t0\n",  // text where a number belongs
  };
  for (const char* file : files) {
    std::istringstream in(file);
    LayerTable table;
    EXPECT_EQ(ReadLayerRecords(in, EndOfListRule::kEndOfFile, table), LayerReadStatus::kMalformed)
        << file;
    EXPECT_EQ(table.last, -1);
  }
}

// Under kEndOfFile each case is kMalformed, because every name line starts a layer and the next
// line must hold numbers. Under kNameLength only the blank line between records ends the list
// cleanly, and the gold record after it is not read. A title line is longer than two characters,
// so it is read as a name, and the record that follows does not hold its numbers. The last case
// shows that a density line of "nan" is refused rather than read as a number.
TEST(LayerRecordTest, TextWhereARecordShouldBeBreaksTheFile) {
  const std::string gold = "gold\n19.32\t1\t0\n79\t196.967\t1\t1\n1\t196.967\t1\n";
  struct Case {
    const char* what;
    std::string file;
    LayerReadStatus nameLength;  // a short name line ends the list there
  } cases[] = {
      {"blank line between records", Records(1) + "\n" + gold, LayerReadStatus::kComplete},
      {"title line before the first record", "My layers\n" + Records(2),
       LayerReadStatus::kMalformed},
      {"text only", "garbage\n", LayerReadStatus::kMalformed},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\n",
                   11),
       LayerReadStatus::kMalformed},
      {"not a number", "nan\n", LayerReadStatus::kMalformed},
      {"infinity", "inf\n", LayerReadStatus::kMalformed},
      {"a density that is not a number",
       Records(1) + "gold\nnan\t1\t0\n79\t196.967\t1\t1\n1\t196.967\t1\n",
       LayerReadStatus::kMalformed},
  };
  for (const Case& c : cases) {
    for (auto [rule, expected] :
         {std::pair{EndOfListRule::kNameLength, c.nameLength},
          std::pair{EndOfListRule::kEndOfFile, LayerReadStatus::kMalformed}}) {
      std::istringstream in(c.file);
      LayerTable table;
      EXPECT_EQ(ReadLayerRecords(in, rule, table), expected) << c.what;
    }
  }
}

// Text and whitespace after the last record are dropped under both rules. A file of whitespace
// alone yields no layers and still counts as kComplete.
TEST(LayerRecordTest, BlankLinesAndTextAfterTheLastRecordAreIgnored) {
  struct Case {
    std::string file;
    int last;
  } cases[] = {
      {Records(2) + "end of the stack\n", 1},
      {Records(1) + "\n   \nnotes: none\n\n", 0},
      {"   \n\n\t\n", -1},
  };
  for (const Case& c : cases) {
    for (EndOfListRule rule : {EndOfListRule::kNameLength, EndOfListRule::kEndOfFile}) {
      std::istringstream in(c.file);
      LayerTable table;
      EXPECT_EQ(ReadLayerRecords(in, rule, table), LayerReadStatus::kComplete) << c.file;
      EXPECT_EQ(table.last, c.last) << c.file;
    }
  }
}

// The first and last entries trade places in three layers, and reversing an empty table leaves
// last at -1.
TEST(LayerRecordTest, ReversingTurnsUpstreamIntoBeamOrder) {
  std::istringstream in(Records(3));
  LayerTable upstream;
  ReadLayerRecords(in, EndOfListRule::kEndOfFile, upstream);
  LayerTable beamOrder = ReversedLayers(upstream);
  ASSERT_EQ(beamOrder.last, 2);
  EXPECT_EQ(beamOrder.layers[0].name, "Layer2");
  EXPECT_EQ(beamOrder.layers[2].name, "Layer0");
  EXPECT_EQ(ReversedLayers(LayerTable{}).last, -1);
}

// Worked example: 10 um is 0.001 cm, times 2.33 g/cm3 gives 0.00233 g/cm2, which is 2.33 mg/cm2.
// One mil is 25.4 um, so it gives 25.4 × 0.233 = 5.9182. Unit code 9 is outside the enum and is
// taken as mg/cm2, so 7 stays 7.
TEST(LayerRecordTest, ThicknessesBecomeMilligramsPerSquareCentimetre) {
  struct Case {
    int unit;
    double thickness, expected;
  } cases[] = {{kMicrometre, 10, 2.33},
               {kMillimetre, 1, 233},
               {kCentimetre, 1, 2330},
               {kMil, 1, 5.9182},
               {kMilligramPerSquareCentimetre, 7, 7},
               {9, 7, 7}};
  for (const Case& c : cases) {
    LayerRecord silicon;
    silicon.density = 2.33;
    silicon.thickness = c.thickness;
    silicon.unit = c.unit;
    EXPECT_NEAR(ArealThickness(silicon), c.expected, 1e-9) << c.unit;
  }
}

}  // namespace

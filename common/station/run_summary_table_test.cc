/*
 * Tests the run summary table from a single field up to whole tables built in a test working
 * folder. The RunSummaryField cases compare each result with a Field-padded expectation. The
 * RunSummaryTableTest fixture resets frame and station state, installs a headless backend that
 * must be told every error box in advance, writes run files through the testing helpers and
 * records each progress text in statuses. Whole-table tests build through Build and compare the
 * file read back with Table, which lays out the expected file from its rows.
 */
#include "common/station/run_summary_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/frame/frame_reset.h"
#include "common/station/run_file_names.h"
#include "common/station/station_mode.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/file_size_limit.h"
#include "testing/outside_file.h"
#include "testing/run_files.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Texts = std::vector<std::string>;

// The field under the head's blank column name.
const std::string kBlankField(25, ' ');

// Pads as Padded does, without its NUL rule, and leaves a longer value whole, so an expected field
// that is too long fails the size check.
std::string Field(const std::string& value) {
  return value + std::string(value.size() < 25 ? 25 - value.size() : 0, ' ');
}

// --- One line's field ---------------------------------------------------

struct FieldCase {
  // The case's name, printed with any failed check.
  const char* what;
  std::string line;
  std::string field;  // before padding; "" gives 25 blanks
};

TEST(RunSummaryFieldTest, CleansTheValueAfterTheFirstColon) {
  // Thirty distinct characters, so a cut value's expected tail shows which ones were kept: keeping
  // 21 of 25 starts the tail at offset 4, and keeping 21 of 30 starts it at offset 9, the 'j'.
  const std::string alphabet30 = "abcdefghijklmnopqrstuvwxyz0123";
  // The long cases trace the 127-character cut. 106 'a's and the 21 capitals fill it, so "xyz"
  // never arrives and the capitals are the kept tail. 120 'a's and 7 of the 10 blanks fill it,
  // those blanks go as trailing ones, and 21 'a's remain. In the NUL case the kept tail starts at
  // 'j' and still holds the NUL, where Padded then ends the value.
  const FieldCase cases[] = {
      {"a labelled line", "Run number                          : 7", "7"},
      {"the character after the colon always goes", "a:bcd", "cd"},
      {"only the first colon counts", "Selected beam : a: b", "a:_b"},
      {"trailing blanks go", "Position set name : Beam centre    ", "Beam_centre"},
      {"inner blanks become '_'", "Start : 24/03/15   14:05:09", "24/03/15___14:05:09"},
      {"leading blanks go as '_'", "DUT X coordinate :   12.500 mm", "12.500_mm"},
      {"leading '_' go", "Name : __a_b", "a_b"},
      {"a value of 24 characters stands in full", "L: " + alphabet30.substr(0, 24),
       alphabet30.substr(0, 24)},
      {"a value of 25 characters keeps its last 21", "L: " + alphabet30.substr(0, 25),
       "..." + alphabet30.substr(4, 21) + " "},
      {"a value of 30 characters keeps characters 10 to 30", "L: " + alphabet30,
       "...jklmnopqrstuvwxyz0123 "},
      {"only the first 127 characters count",
       "L: " + std::string(106, 'a') + "BCDEFGHIJKLMNOPQRSTUV" + "xyz",
       "...BCDEFGHIJKLMNOPQRSTUV "},
      {"blanks at the cut are trailing blanks",
       "L: " + std::string(120, 'a') + std::string(10, ' ') + "tail",
       "..." + std::string(21, 'a') + " "},
      {"a line that ends at the colon", "Layer summary:", ""},
      {"a line that ends one character after the colon", "x: ", ""},
      {"an empty comment", "Comment: ", ""},
      {"a value of blanks only", "Position set name :      ", ""},
      {"a value of underscores only", "Position set name : ___", ""},
      // A NUL ends the value as it ends a C string, after the cleaning.
      {"a NUL ends the value", "Selected beam : 40Ar\0 junk"s, "40Ar"},
      {"a NUL first leaves nothing", "Comment: \0junk"s, ""},
      {"a NUL ends the cut form of a long value",
       "L: " + alphabet30.substr(0, 15) + std::string(1, '\0') + alphabet30.substr(16),
       "...jklmno"},
  };
  // Every field must come out exactly 25 characters, whatever the line; that is what keeps a row's
  // columns under the head.
  for (const FieldCase& c : cases) {
    std::optional<std::string> field = RunSummaryField(c.line);
    // ASSERT ends the case here when no field came back, since the dereference below needs a
    // value.
    ASSERT_TRUE(field.has_value()) << c.what;
    EXPECT_EQ(*field, Field(c.field)) << c.what;
    EXPECT_EQ(field->size(), 25u) << c.what;
  }
}

TEST(RunSummaryFieldTest, ALineWithoutAColonGivesNoField) {
  // Without a colon even a familiar label gives nothing, so such a line takes no column in a row.
  for (const char* line : {"", "Silicon   ROT   0 um", "Layer summary"})
    EXPECT_FALSE(RunSummaryField(line).has_value()) << line;
}

TEST(RunSummaryTableHeadTest, ThirtyNineNamesOfTwentyFiveCharacters) {
  const std::string head = RunSummaryTableHead();
  // 39 names of 25 characters: 39 * 25 = 975.
  ASSERT_EQ(head.size(), 975u);
  for (size_t column = 0; column < 39; ++column)
    EXPECT_EQ(head[column * 25 + 24], ' ') << "column " << column + 1 << " ends in a blank";
  EXPECT_EQ(head.substr(0, 50), Field("Run_number") + Field("Run_file_name"));
  // The two slit names start at column 31, counted from 0, which is 775 characters in.
  EXPECT_EQ(head.substr(31 * 25, 50),
            Field("Slit_width_/_Roll_angle") + Field("Slit_height_/_Unused"));
  // The last four columns, from 35 * 25 = 875 to the end, hold the blank name over "Layer
  // summary:" before "Comments".
  EXPECT_EQ(head.substr(35 * 25), Field("Forward_array_bias(V)") + Field("Backward_array_bias(V)") +
                                      kBlankField + Field("Comments"));
}

// --- Whole tables -------------------------------------------------------

class RunSummaryTableTest : public ::testing::Test {
 protected:
  // The "Tovrin" given here is the caption that every expected error box carries.
  RunSummaryTableTest() {
    ResetFrameState("Tovrin");
    ResetStationState();
  }

  // A finished run: the opening, the block and the comments.
  void WriteRun(const std::string& runFile, int number, const Texts& comments = {}) {
    // The block holds the run file's name without its folder, and that name is what the row's
    // Run_file_name column shows.
    std::string text = RunFileOpening() + SummaryBlockText(number, fs::path(runFile).filename());
    for (const std::string& comment : comments) text += RunFileComment(comment);
    folder.Write(runFile, text);
  }

  // Lays out an empty line, the head and a line end, then each row behind its own leading line
  // end, then the final line end; Table({}) is the table of a log without run files.
  static std::string Table(const Texts& rows) {
    std::string table = "\n" + RunSummaryTableHead() + "\n";
    for (const std::string& row : rows) table += "\n" + row;
    return table + "\n";
  }

  std::optional<std::string> Build(const std::string& log,
                                   UserFolderRule rule = UserFolderRule::kNotApplied) {
    // The owner is null, and every progress text goes into statuses in the order it is shown.
    return WriteRunSummaryTable(nullptr, log, rule,
                                [this](const std::string& text) { statuses.push_back(text); });
  }

  void ExpectTableError(const std::string& table) { ExpectTableError(backend, table); }
  // Takes the backend as an argument so that a test with a backend of its own can queue boxes on
  // it.
  static void ExpectTableError(platform::HeadlessBackend& on, const std::string& table) {
    on.ExpectBox({.text = "Error opening file " + table +
                          " - please fix the problem and restart the program.",
                  .caption = "Tovrin",
                  .buttons = platform::Buttons::Ok,
                  .icon = platform::Icon::Error});
  }

  // Every test reads and writes its relative run file and table names in this folder.
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  // Declared after backend, so it is built after it and destroyed before it, as members are
  // destroyed in reverse order.
  platform::ScopedBackend installed{backend};
  Texts statuses;
};

TEST_F(RunSummaryTableTest, ALogWithoutRunFilesGivesTheHeadBetweenTwoEmptyLines) {
  EXPECT_EQ(Build("log"), "log.rep");
  EXPECT_EQ(folder.Read("log.rep"), "\n" + RunSummaryTableHead() + "\n\n");
  // A missing first run file still gets its progress text, because the name is shown before
  // AppendRunToTable finds that it cannot open the file.
  EXPECT_EQ(statuses, (Texts{"Processing file log.#00", "log.rep created successfully!"}));
}

TEST_F(RunSummaryTableTest, ARowHoldsTheBlockFromRunNumberOnAndTheCommentsAfterIt) {
  // The opening's time stamps hold colons, yet nothing before "Run number"
  // gives a field; an empty comment still takes its column.
  WriteRun("log.#00", 7, {"Tuning done", ""});
  Build("log");
  EXPECT_EQ(folder.Read("log.rep"), Table({SummaryBlockRow(7, "log.#00", {"Tuning_done", ""})}));
  // Without comments a row has 38 fields, one fewer than the head's 39, so only appended comments
  // fill the Comments column and those after it.
  EXPECT_EQ(SummaryBlockRow(7, "log.#00").size(), 38u * 25);
}

TEST_F(RunSummaryTableTest, TheWalkEndsAtTheFirstMissingRunFile) {
  // Runs #00 to #05 and #07 exist; the walk stops at the missing #06, so #07 never gives a row.
  for (int i = 0; i <= 5; ++i) WriteRun("log.#0" + std::to_string(i), 10 + i);
  WriteRun("log.#07", 17);
  Build("log");
  Texts rows;
  for (int i = 0; i <= 5; ++i)
    rows.push_back(SummaryBlockRow(10 + i, "log.#0" + std::to_string(i)));
  EXPECT_EQ(folder.Read("log.rep"), Table(rows));
  // Seven "Processing file" texts, for #00 to #06, and then the success text.
  EXPECT_EQ(statuses.size(), 7u + 1);
  EXPECT_EQ(statuses[6], "Processing file log.#06");
}

TEST_F(RunSummaryTableTest, TheNamesFollowTheAlphabetWithTheFirstCharacterSlowest) {
  // 36 run files, #00 to #0z, and then #10.
  const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
  // Empty run files have no "Run number" line, so they add nothing but keep the walk going.
  for (char c : alphabet) folder.Write(std::string("log.#0") + c, "");
  WriteRun("log.#10", 36);
  Build("log");
  EXPECT_EQ(folder.Read("log.rep"), Table({SummaryBlockRow(36, "log.#10")}));
  // statuses[i] is run file i: index 35 is "0z", 36 is "10", and 37 is "11" (37 / 36 = 1, 37 % 36
  // = 1), which is missing and ends the walk.
  EXPECT_EQ(statuses[35], "Processing file log.#0z");
  EXPECT_EQ(statuses[37], "Processing file log.#11");
}

TEST_F(RunSummaryTableTest, ARunWithoutASummaryBlockGivesNoRowNotEvenALineEnd) {
  WriteRun("log.#00", 1);
  folder.Write("log.#01", RunFileOpening());  // the run never ended
  WriteRun("log.#02", 3);
  Build("log");
  EXPECT_EQ(folder.Read("log.rep"),
            Table({SummaryBlockRow(1, "log.#00"), SummaryBlockRow(3, "log.#02")}));
}

TEST_F(RunSummaryTableTest, CrLfRunFilesGiveTheSameTable) {
  WriteRun("log.#00", 1, {"first"});
  Build("log");
  const std::string fromLf = folder.Read("log.rep");
  std::string crlf;
  // Every line end becomes CR LF; the test expects the CR to leave no trace in any field.
  for (char c : folder.Read("log.#00")) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  folder.Write("log.#00", crlf);
  Build("log");
  EXPECT_EQ(folder.Read("log.rep"), fromLf);
}

TEST_F(RunSummaryTableTest, AnUnterminatedLastLineIsNeverUsed) {
  WriteRun("log.#00", 1, {"kept"});
  // The appended comment has no line end, so ReadEndedLine never returns it.
  folder.Write("log.#00", folder.Read("log.#00") + "\nComment: dropped");
  // A start line without a line end starts nothing.
  folder.Write("log.#01", RunFileOpening() + SummaryLine("Run number", "2").substr(0, 39));
  WriteRun("log.#02", 3);
  Build("log");
  EXPECT_EQ(folder.Read("log.rep"),
            Table({SummaryBlockRow(1, "log.#00", {"kept"}), SummaryBlockRow(3, "log.#02")}));
}

TEST_F(RunSummaryTableTest, TheTableIsRebuiltFromNothingEachTime) {
  folder.Write("log.rep", "an old table\n");
  WriteRun("log.#00", 1);
  WriteRun("log.#01", 2);
  Build("log");
  const std::string first = folder.Read("log.rep");
  EXPECT_EQ(first, Table({SummaryBlockRow(1, "log.#00"), SummaryBlockRow(2, "log.#01")}));
  Build("log");
  EXPECT_EQ(folder.Read("log.rep"), first);
  fs::remove("log.#00");  // an earlier gap hides every later run
  Build("log");
  // With #00 missing the walk stops at once, even though #01 still exists.
  EXPECT_EQ(folder.Read("log.rep"), Table({}));
}

TEST_F(RunSummaryTableTest, TheUserFolderRuleDecidesWhereTheLogIs) {
  // Under station mode 0 the applied rule puts "users/" in front of the log's name.
  StationMode = 0;
  fs::create_directory("users");
  WriteRun("users/log.#00", 1);
  EXPECT_EQ(Build("log", UserFolderRule::kApplied), "users/log.rep");
  // The row's Run_file_name is "log.#00", the name WriteRun put into the block, not the path the
  // walk opened.
  EXPECT_EQ(folder.Read("users/log.rep"), Table({SummaryBlockRow(1, "log.#00")}));
  EXPECT_EQ(statuses.front(), "Processing file users/log.#00");
  EXPECT_EQ(statuses.back(), "users/log.rep created successfully!");

  // Not applied: the working folder, whatever the station mode.
  EXPECT_EQ(Build("log", UserFolderRule::kNotApplied), "log.rep");
  // The working folder has no run file of this log yet, so this table holds only the head.
  EXPECT_EQ(folder.Read("log.rep"), Table({}));

  StationMode = 2;
  WriteRun("log.#00", 5);
  // Under station mode 2 the applied rule adds no folder.
  EXPECT_EQ(Build("log", UserFolderRule::kApplied), "log.rep");
  EXPECT_EQ(folder.Read("log.rep"), Table({SummaryBlockRow(5, "log.#00")}));
}

TEST_F(RunSummaryTableTest, ALogPathTooLongForItsRunFilesIsRefusedBeforeAnyFileIsWritten) {
  // 123 characters, kLongestLogPath, is accepted: the table's name of 127 characters still fits
  // the name buffer.
  const std::string longest(123, 'g');
  EXPECT_EQ(Build(longest), longest + ".rep");

  // One more character and the path no longer leaves room for the suffixes.
  const std::string tooLong(124, 'h');
  ExpectTableError(tooLong + ".rep");
  EXPECT_EQ(Build(tooLong), std::nullopt);
  // The user folder counts: "users/" and 118 characters make 124.
  StationMode = 1;
  const std::string inUsers(118, 'u');
  ExpectTableError("users/" + inUsers + ".rep");
  EXPECT_EQ(Build(inUsers, UserFolderRule::kApplied), std::nullopt);
  // Far too long for the name buffer: the whole name is shown, never a cut one.
  const std::string huge(200, 'x');
  ExpectTableError(huge + ".rep");
  EXPECT_EQ(Build(huge), std::nullopt);

  EXPECT_EQ(backend.PendingBoxes(), 0u);
  // Only the 123-'g' table is left: no refused build made a table, a staging file or the users
  // folder.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists("users"));
  // The refused builds showed no progress text, so the last one is still the accepted build's.
  EXPECT_EQ(statuses.back(), longest + ".rep created successfully!");
}

TEST_F(RunSummaryTableTest, ALogNameThatIsNotAFilesOwnIsRefusedBeforeAnyFileIsWritten) {
  // The names come from a file written outside the station's programs.
  fs::create_directory("sub");
  StationMode = 0;
  fs::create_directory("users");
  // None of these names passes AcceptableLogName, with or without the user folder in front.
  for (const char* name : {"", ".", "..", "../log", "sub/log", "sub\\log"}) {
    for (UserFolderRule rule : {UserFolderRule::kNotApplied, UserFolderRule::kApplied}) {
      const std::string shown =
          (rule == UserFolderRule::kApplied ? "users/" : "") + std::string(name) + ".rep";
      ExpectTableError(shown);
      EXPECT_EQ(Build(name, rule), std::nullopt) << shown;
    }
  }
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(statuses.empty());
  EXPECT_TRUE(fs::is_empty("sub"));
  EXPECT_TRUE(fs::is_empty("users"));
  // The "../log" case made no table in the folder above.
  EXPECT_FALSE(fs::exists(folder.path().parent_path() / "log.rep"));
  // Only "sub" and "users" remain here.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

TEST_F(RunSummaryTableTest, ATableThatCannotBeCreatedIsReportedAndNothingIsRead) {
  // A folder at the table's name makes OpenStagedTable give up before the walk, so no progress
  // text is ever shown.
  fs::create_directory("log.rep");
  WriteRun("log.#00", 1);
  ExpectTableError("log.rep");
  EXPECT_EQ(Build("log"), std::nullopt);
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

// The table is staged in a file made anew: a link left at its name never
// takes the table out of the folder, and a folder there is the table's
// opening error, before any run file is read.
TEST_F(RunSummaryTableTest, TheStagedTableIsMadeAnewNeverThroughALink) {
  WriteRun("log.#00", 1);
  folder.Write("log.rep", "an old table\n");
  {
    OutsideFile outside;
    // The link at the staging name points outside the folder; the build has to make its own file
    // rather than write through the link.
    outside.LinkAt("log.rep.new");
    EXPECT_EQ(Build("log"), "log.rep");
    EXPECT_TRUE(outside.Untouched());
    EXPECT_TRUE(IsPlainFile("log.rep"));
    EXPECT_EQ(folder.Read("log.rep"), Table({SummaryBlockRow(1, "log.#00")}));
  }
  folder.Write("log.rep", "an old table\n");
  // A folder at the staging name is an opening error too, and the old table stays as it was.
  fs::create_directory("log.rep.new");
  statuses.clear();
  ExpectTableError("log.rep");
  EXPECT_EQ(Build("log"), std::nullopt);
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(folder.Read("log.rep"), "an old table\n");
}

TEST_F(RunSummaryTableTest, ATableThatCannotBeReopenedIsReportedNeverCreatedSuccessfully) {
  // Something takes the table's place while the walk runs.
  auto replaceTable = [](const std::string& text) {
    // This runs at the first progress text, after the staged table is open, so the error can only
    // come when the staged file is put in place over a folder.
    if (text == "Processing file log.#00") {
      fs::remove("log.rep");
      fs::create_directory("log.rep");
    }
  };
  WriteRun("log.#00", 1);
  ExpectTableError("log.rep");
  EXPECT_EQ(WriteRunSummaryTable(nullptr, "log", UserFolderRule::kNotApplied, replaceTable),
            std::nullopt);

  // With no run file only the closing line end is lost.
  fs::remove_all("log.rep");
  fs::remove("log.#00");
  ExpectTableError("log.rep");
  EXPECT_EQ(WriteRunSummaryTable(nullptr, "log", UserFolderRule::kNotApplied, replaceTable),
            std::nullopt);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(RunSummaryTableTest, AppendRunToTableWritesNothingForAMissingOrUnfinishedRun) {
  std::ostringstream table;
  // A run file that is missing gives false, and nothing is written.
  EXPECT_FALSE(AppendRunToTable(table, "log.#00"));
  EXPECT_EQ(table.str(), "");
  folder.Write("log.#00", RunFileOpening());
  // A run file that opens but has no block gives true, and still nothing is written, not even the
  // line end.
  EXPECT_TRUE(AppendRunToTable(table, "log.#00"));
  EXPECT_EQ(table.str(), "");
  WriteRun("log.#00", 4);
  EXPECT_TRUE(AppendRunToTable(table, "log.#00"));
  EXPECT_EQ(table.str(), "\n" + SummaryBlockRow(4, "log.#00"));
}

// A NUL inside a run file's line stays out of the table, and the row keeps
// its columns: the value ends there, padded to its width.
TEST_F(RunSummaryTableTest, ANulInARunFileEndsItsValue) {
  WriteRun("log.#00", 4);
  std::string run = folder.Read("log.#00");
  // The search starts at "Run number", so only that line's value is changed.
  const size_t number = run.find(": 4\n", run.find("Run number"));
  ASSERT_NE(number, std::string::npos);
  // The NUL and the text after it follow the "4", so the row must still match the unchanged block.
  run.replace(number, 3, ": 4\0 and more"s);
  folder.Write("log.#00", run);
  std::ostringstream table;
  EXPECT_TRUE(AppendRunToTable(table, "log.#00"));
  EXPECT_EQ(table.str(), "\n" + SummaryBlockRow(4, "log.#00"));
}

// A disk that cannot take the whole table: the failure is reported and the
// previous table stays (or none is made), never a cut one under its name.
TEST_F(RunSummaryTableTest, ATableTheDiskCannotTakeLeavesThePreviousOne) {
  // RunFileName("log", i) gives log.#00 to log.#02.
  for (int i = 0; i < 3; ++i) WriteRun(RunFileName("log", i), i + 1);
  for (const char* previous : {"an old table\n", ""}) {
    SCOPED_TRACE(previous);
    // The first pass has an old table in place, the second has none.
    if (*previous)
      folder.Write("log.rep", previous);
    else
      fs::remove("log.rep");
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    ExpectTableError(desk, "log.rep");
    // Room for the head and two rows, not for the third.
    const long room = static_cast<long>(Table({"", ""}).size() + 2 * 1000);
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(desk, room,
                                         [&] {
                                           // A build that returns a table exits with 7, so an exit
                                           // code of 0 means the build under the limit returned
                                           // nothing.
                                           if (Build("log")) platform::FatalExit(7);
                                         }),
              0);
    // Either way the old content, or the absence of a table, stays, and no staging file is left
    // behind.
    EXPECT_EQ(folder.Exists("log.rep"), *previous != '\0');
    EXPECT_EQ(folder.Read("log.rep"), previous);
    EXPECT_FALSE(folder.Exists("log.rep.new"));
  }
}

}  // namespace

/*
 * Tests of choosing, creating and filling run files and of the numbering files that carry run
 * names and numbers from one run to the next. The fixture writes the log name "Test" into
 * "CurrentLogFileName.dat", makes a users folder and sets StationMode to 2, where run files lie
 * beside the log. Each test calls the public functions, then checks the folder's files, the error
 * box expected through ExpectError, the log's lines and, for the fatal paths, the exit code that
 * ExitCodeOf catches.
 */
#include "tovrinw/run_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/station/run_file_names.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "testing/outside_file.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Icon;

class RunFilesTest : public TovrinWTest {
 protected:
  RunFilesTest() {
    // Every call of ChooseRunFileName reads this name, so the tests that rewrite it change where
    // the run files go.
    folder.Write("CurrentLogFileName.dat", "Test\n");
    folder.Write("users/.keep", "");
    // Mode 2 keeps run files in the current folder; mode 0, as the users-folder test shows, puts
    // "users/" in front.
    StationMode = 2;
  }
  // Files .#00 onwards, count of them, each holding its own name.
  void MakeRunFiles(int count, const std::string& prefix = "") {
    // Each file holds "run", which lets a test see that an existing file was left as it was; 36
    // files take .#00 up to .#0z.
    for (int i = 0; i < count; ++i) folder.Write(RunFileName(prefix + "Test", i), "run");
  }
  CTovrinWDlg dialog;
};

TEST_F(RunFilesTest, TheFirstFreeNameIsTakenAndCreatedEmpty) {
  ASSERT_TRUE(ChooseRunFileName(&dialog));
  EXPECT_EQ(::Run.RunFileName, "Test.#00");
  EXPECT_TRUE(folder.Exists("Test.#00"));
  EXPECT_EQ(folder.Read("Test.#00"), "");
  // The 36 files fill .#01 to .#0z and rewrite .#00, so the next free index is 36, the first with
  // a second character past 0.
  MakeRunFiles(36);
  ASSERT_TRUE(ChooseRunFileName(&dialog));
  EXPECT_EQ(::Run.RunFileName, "Test.#10") << "the 37th";
  // Names run 0-9, then a-z, the first character slowest.
  EXPECT_EQ(RunFileName("Test", 9), "Test.#09");
  EXPECT_EQ(RunFileName("Test", 10), "Test.#0a");
  // The last index is 36 × 36 − 1 = 1295, both characters at z.
  EXPECT_EQ(RunFileName("Test", 1295), "Test.#zz");
}

TEST_F(RunFilesTest, WithSignalHardwareTheRunFilesLieInTheUsersFolder) {
  StationMode = 0;
  ASSERT_TRUE(ChooseRunFileName(&dialog));
  EXPECT_EQ(::Run.RunFileName, "users/Test.#00");
  EXPECT_TRUE(folder.Exists("users/Test.#00"));
}

TEST_F(RunFilesTest, AGapIsReusedAndAnExistingFileIsNeverTouched) {
  MakeRunFiles(36);
  fs::remove("Test.#03");
  // The gap at index 3 comes before any other free name, so it is found first.
  ASSERT_TRUE(ChooseRunFileName(&dialog));
  EXPECT_EQ(::Run.RunFileName, "Test.#03");
  // Anything of the name counts as taken: a folder too.
  fs::remove("Test.#04");
  fs::create_directory("Test.#04");
  // .#03 is now taken by the previous call and .#04 is a folder, so the search runs on to index
  // 36, .#10.
  ASSERT_TRUE(ChooseRunFileName(&dialog));
  EXPECT_EQ(::Run.RunFileName, "Test.#10");
  EXPECT_EQ(folder.Read("Test.#05"), "run");
}

TEST_F(RunFilesTest, TheLastNameIsTakenWhenAllBeforeItAre) {
  // Indexes 0 to 1294 exist, so only the final name is free; it is created empty like any other.
  MakeRunFiles(kRunFileNameCount - 1);
  ASSERT_TRUE(ChooseRunFileName(&dialog));
  EXPECT_EQ(::Run.RunFileName, "Test.#zz");
  EXPECT_EQ(folder.Read("Test.#zz"), "");
}

TEST_F(RunFilesTest, AllNamesTakenRefusesTheRunAndCreatesNothing) {
  UseLog();
  folder.Write("CurrentLogFileName.dat", "Test\n");
  MakeRunFiles(kRunFileNameCount);
  ExpectError(
      "The number of test files exceeded maximum (1296) - please open a new log file and try "
      "again.");
  ::Run.RunFileName = "before";
  EXPECT_FALSE(ChooseRunFileName(&dialog));
  EXPECT_EQ(::Run.RunFileName, "before");
  EXPECT_EQ(LogMessages("Test"),
            std::vector<std::string>{"The number of test files exceeded maximum (1296) - run "
                                     "aborted."});
  // Nothing new in the folder: the 1296 run files, the log, its name file and the users folder.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()),
            kRunFileNameCount + 3);  // the runs, the log, its name file, users
}

TEST_F(RunFilesTest, ALogPathWithoutRoomForTheSuffixRefusesTheRun) {
  std::string name(123, 'n');
  folder.Write("CurrentLogFileName.dat", name + "\n");
  // A 123-character name plus ".#00" is still accepted; one more character is refused.
  ASSERT_TRUE(ChooseRunFileName(&dialog));  // 123 characters still fit
  EXPECT_EQ(::Run.RunFileName, name + ".#00");

  name += "m";
  folder.Write("CurrentLogFileName.dat", name + "\n");
  ExpectError(
      "The log file path is too long for its run files - please open a new log file and try "
      "again.");
  EXPECT_FALSE(ChooseRunFileName(&dialog));
  EXPECT_EQ(LogMessages(name),
            std::vector<std::string>{"The log file path is too long for its run files - run "
                                     "aborted."});
  // The refusal comes before any file is created.
  EXPECT_FALSE(folder.Exists(name + ".#00"));
}

TEST_F(RunFilesTest, ALogPathThatTheNameBufferWouldCutRefusesTheRun) {
  // 125 characters fit the buffer alone; behind "users/" the cut ends in
  // the blanks, which the buffer drops: a shorter name, where the log's
  // lines go but whose run summary table could never be built.
  StationMode = 0;
  const std::string cut = std::string(100, 'n');
  folder.Write("CurrentLogFileName.dat", cut + std::string(24, ' ') + "m\n");
  ExpectError(
      "The log file path is too long for its run files - please open a new log file and try "
      "again.");
  EXPECT_FALSE(ChooseRunFileName(&dialog));
  // The log's lines go to the name the buffer shortened, without its blanks, under "users/".
  EXPECT_EQ(LogMessages("users/" + cut),
            std::vector<std::string>{"The log file path is too long for its run files - run "
                                     "aborted."});
  EXPECT_FALSE(folder.Exists("users/" + cut + ".#00"));
}

TEST_F(RunFilesTest, ALogNameThatWouldPlaceRunFilesElsewhereEndsTheProgram) {
  folder.Write("CurrentLogFileName.dat", "../Test\n");
  // Refused before anything is created, with the log's own message.
  ExpectError("Error opening file ../Test - please fix the problem and restart the program.");
  // The name file is read, and the program ends with code 1 before any run file is made outside
  // the folder.
  EXPECT_EQ(ExitCodeOf([&] { ChooseRunFileName(&dialog); }), 1);
  EXPECT_FALSE(fs::exists("../Test.#00"));
}

TEST_F(RunFilesTest, RunFileNameAndRunParametersKeepTheirLayouts) {
  ::Run.RunFileName = "users/Test.#0a";
  WriteRunFileNameFile(&dialog);
  // The name is written with a line end, and reading it back drops that line end.
  EXPECT_EQ(folder.Read("RunFileName.dat"), "users/Test.#0a\n");
  EXPECT_EQ(ReadRunFileNameOrExit(&dialog), "users/Test.#0a");
  folder.Write("RunFileName.dat", "Test.#01\r\nTest.#00\r\n");
  // Only the first line is read, without its carriage return.
  EXPECT_EQ(ReadRunFileNameOrExit(&dialog), "Test.#01");
  folder.Write("RunFileName.dat", "");
  EXPECT_EQ(ReadRunFileNameOrExit(&dialog), "");

  folder.Write("RunParameters.dat", "F\n41\t1.23456789\t7\t10\t500");
  RunParameters parameters;
  ReadRunParameters(&dialog, parameters);
  EXPECT_EQ(parameters.PresetFlag, 'F');
  EXPECT_EQ(::Run.RunNumber, 41);
  // The fluence preset is the mantissa times ten to the exponent: 1.23456789 × 10^7.
  EXPECT_DOUBLE_EQ(::Run.FluencePreset, 1.23456789e7);
  EXPECT_EQ(::Run.TimePreset, 10);
  EXPECT_EQ(::Run.EventsPreset, 500);
  folder.Write("RunNumberIncrement.dat", "1\n");
  // An increment of 1 turns run 41 into 42.
  parameters.RunNumber = ReadNextRunNumber(&dialog, parameters.RunNumber);
  WriteRunParameters(&dialog, parameters);
  // The mantissa goes back in the default format, six significant digits (1.23457), and the file
  // ends without a line end.
  EXPECT_EQ(folder.Read("RunParameters.dat"), "F\n42\t1.23457\t7\t10\t500");
}

// The numbering files are staged in files made anew: a link there never
// takes the numbering out of the folder, and a folder there is the
// numbering file's opening error, with the file kept.
TEST_F(RunFilesTest, NumberingFilesAreStagedAnewNeverThroughALink) {
  // The other values stay zero, so the file holds "N\n8\t0\t0\t0\t0".
  RunParameters parameters{.PresetFlag = 'N', .RunNumber = 8};
  {
    OutsideFile outside;
    // Both staging names are links to a file outside the folder; the writes must go to new files
    // and leave that file unchanged.
    outside.LinkAt("RunParameters.dat.new");
    outside.LinkAt("RunFileName.dat.new");
    WriteRunParameters(&dialog, parameters);
    ::Run.RunFileName = "Test.#00";
    WriteRunFileNameFile(&dialog);
    EXPECT_TRUE(outside.Untouched());
    EXPECT_TRUE(IsPlainFile("RunParameters.dat"));
    EXPECT_EQ(folder.Read("RunParameters.dat"), "N\n8\t0\t0\t0\t0");
    EXPECT_EQ(folder.Read("RunFileName.dat"), "Test.#00\n");
  }
  // A folder at the staging name makes the write fail, so run 9 is never written and run 8 stays
  // in the file.
  fs::create_directory("RunParameters.dat.new");
  parameters.RunNumber = 9;
  ExpectError(
      "Error opening file runparameters.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(ExitCodeOf([&] { WriteRunParameters(&dialog, parameters); }), 1);
  EXPECT_EQ(folder.Read("RunParameters.dat"), "N\n8\t0\t0\t0\t0");
}

TEST_F(RunFilesTest, MissingNumberingFilesEndTheProgram) {
  RunParameters parameters;
  ExpectError(
      "Error opening file runparameters.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(ExitCodeOf([&] { ReadRunParameters(&dialog, parameters); }), 1);
  // The message for "RunNumberIncrement.dat" ends without a full stop, unlike the other two.
  ExpectError(
      "Error opening file RunNumberIncrement.dat - please fix the problem and restart "
      "the program");
  EXPECT_EQ(ExitCodeOf([&] { ReadNextRunNumber(&dialog, 41); }), 1);
  // A folder in the file's place counts as a missing file.
  fs::create_directory("RunFileName.dat");
  ExpectError(
      "Error opening file runfilename.dat - please fix the problem and restart the program.");
  EXPECT_EQ(ExitCodeOf([&] { ReadRunFileNameOrExit(&dialog); }), 1);
  // After the three fatal ends, the backend holds no box still pending.
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(RunFilesTest, EveryRowFieldEndsUnderItsNameInTheHeader) {
  std::string header = RunFileHeader();
  EXPECT_EQ(header,
            "\nFLUX = 150 * Calibration factor * (TLC + TRC + BLC + BRC) / CLKC\n"
            "eFLUENCE =  eFLUENCE + 2.5 * Calibration factor * (TLC + TRC + BLC + BRC) * "
            "|cos(DUT tilt angle)|\n\n"
            "                               CLKC          TLC          TRC          BLC"
            "          BRC      UNIF(%)         FLUX       eFLUENCE\n\n");
  // The column head, the line after the formulas that name the columns too.
  std::string head = header.substr(header.find("\n ") + 1);
  head = head.substr(0, head.find('\n'));
  // The time stamp takes 22 characters, so the CLKC field of 13 ends at index 34, as does "CLKC"
  // after 31 blanks in the head.
  std::string row = FormatRunFileRow(platform::LocalTime(2024, 3, 5, 9, 7, 3),
                                     {60, 1234, 98765, 7, 0, 96, 15234.5678, 123456789.0});
  EXPECT_EQ(row,
            "24/03/05   09:07:03   "
            "           60         1234        98765            7            0           96"
            "      15234.6    1.23457e+08\n");
  for (const char* name : {"CLKC", "TLC", "TRC", "BLC", "BRC", "UNIF(%)", "FLUX", "eFLUENCE"}) {
    // end is the index of the name's last character in the head; the row's field must end on that
    // same column.
    size_t end = head.find(name) + std::string(name).size() - 1;
    EXPECT_NE(row[end], ' ') << name;
    // The last column, eFLUENCE, ends the head, so the row has its line end there instead of a
    // blank.
    EXPECT_EQ(row[end + 1], end + 1 < head.size() ? ' ' : '\n') << name;
  }
}

TEST_F(RunFilesTest, TheHeaderIsWrittenFromTheStartOfTheRunFile) {
  folder.Write("Test.#00", "old");
  ::Run.RunFileName = "Test.#00";
  WriteRunFileHeader(&dialog);
  // The header replaces the old content from the first byte; nothing of "old" is left.
  EXPECT_EQ(folder.Read("Test.#00"), RunFileHeader());
}

TEST_F(RunFilesTest, ARunFileThatCannotBeOpenedIsLoggedAndEndsTheProgram) {
  UseLog();
  fs::create_directory("Test.#00");
  ::Run.RunFileName = "Test.#00";
  ExpectError("Error opening file Test.#00 - please fix the problem and restart the program.");
  // A folder at the run file's name cannot be opened: the log line comes first, then the box and
  // exit code 1.
  EXPECT_EQ(ExitCodeOf([&] { WriteRunFileHeader(&dialog); }), 1);
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Error opening file Test.#00 - run aborted"});
}

// A full disk that stops the run file's header stops its log line too: the
// log's failure ends the program with its one box, and nothing goes back
// to the log on the way out.
TEST_F(RunFilesTest, ARunFileFailureWhoseLogLineFailsTooEndsWithTheLogsBox) {
  const std::string log = "24/03/05   09:00:00   Clicked Run.\n";
  folder.Write("Test", log);
  ::Run.RunFileName = "Test.#00";
  ExpectError("Error opening file Test - please fix the problem and restart the program.");
  // The size limit equals the log's present size, so neither the header nor the log line can be
  // written; only the log's own box is shown.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, static_cast<long>(log.size()),
                                       [&] { WriteRunFileHeader(&dialog); }),
            1);
  // The log keeps exactly the line it held.
  EXPECT_EQ(folder.Read("Test"), log);
}

TEST_F(RunFilesTest, TextIsAppendedToTheRunFileOrItsFailureEndsTheProgram) {
  folder.Write("Test.#00", "header\n");
  ::Run.RunFileName = "Test.#00";
  AppendToRunFileOrExit(&dialog, "row 1\n");
  AppendToRunFileOrExit(&dialog, "row 2\n");
  const std::string written = "header\nrow 1\nrow 2\n";
  // Each call adds its text after what the file held, in call order.
  EXPECT_EQ(folder.Read("Test.#00"), written);

  ::Run.RunFileName = "Test.#01";
  fs::create_directory("Test.#01");
  ExpectError("Error opening file Test.#01 - please fix the problem and restart the program.");
  // The folder cannot be opened for appending, so the program ends with the run file's message.
  EXPECT_EQ(ExitCodeOf([&] { AppendToRunFileOrExit(&dialog, "row\n"); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);

  // A full disk: what the file held stays.
  ::Run.RunFileName = "Test.#00";
  ExpectError("Error opening file Test.#00 - please fix the problem and restart the program.");
  // The file holds 19 bytes and the limit is 30, so the 40 characters cannot be written whole and
  // the program ends.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(
                backend, 30, [&] { AppendToRunFileOrExit(&dialog, std::string(40, 'r')); }),
            1);
  // The first 19 bytes, all of the earlier content, are still in the file.
  EXPECT_EQ(folder.Read("Test.#00").substr(0, written.size()), written);
}

// A row after one that a full disk cut starts a line of its own.
TEST_F(RunFilesTest, ARowAfterOneTheDiskCutStartsALineOfItsOwn) {
  // The file ends in the middle of a row, with no line end.
  folder.Write("Test.#00", "header\nrow 1 cu");
  ::Run.RunFileName = "Test.#00";
  AppendToRunFileOrExit(&dialog, "row 2\n");
  // A line end is written before the new row, so the cut row and the new one stay on separate
  // lines.
  EXPECT_EQ(folder.Read("Test.#00"), "header\nrow 1 cu\nrow 2\n");
}

}  // namespace

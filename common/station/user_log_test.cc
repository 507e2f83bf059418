/*
 * Tests the user log's line writer. Each AppendLogLine call reads the log's name from
 * CurrentLogFileName.dat and prefixes "users/" when StationMode is 0 or 1. It then appends a
 * 22-character local timestamp and the text to that path. The fixture resets frame and station
 * state and installs a headless backend with a fixed clock inside a working folder, and cases that
 * need their own layout make a nested WorkingFolder each. A name that is refused or cannot be
 * opened shows a fatal error box and ends with exit code 1.
 */
#include "common/station/user_log.h"

#include <gtest/gtest.h>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/station_mode.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "testing/exit_code.h"
#include "testing/working_folder.h"

namespace {

using platform::Icon;

using platform::LocalTime;

class UserLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameState("Tovrin");
    ResetStationState();
    // Every expected "24/03/15   14:05:09   " prefix below rests on this fixed clock.
    backend.SetNow(LocalTime(2024, 3, 15, 14, 5, 9));
  }

  // Expects the fatal opening error for name and the end with exit code 1.
  void ExpectFatalOpeningError(const std::string& name, const std::string& text) {
    backend.ExpectBox({.text = "Error opening file " + name +
                               " - please fix the problem and restart the program.",
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::Ok,
                       .icon = Icon::Error});
    // ExitCodeOf runs the append and catches the program's end; the expected box must have been
    // shown, so none stays pending afterwards.
    EXPECT_EQ(ExitCodeOf([&] { AppendLogLine(nullptr, text); }), 1);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(UserLogTest, TimeStampIsLocalTimeInTheLogsLayout) {
  struct Case {
    std::time_t time;
    const char* text;
  } cases[] = {
      {LocalTime(2024, 3, 5, 9, 7, 3), "24/03/05   09:07:03   "},
      {LocalTime(2024, 3, 15, 14, 5, 9), "24/03/15   14:05:09   "},
      {LocalTime(2009, 12, 31, 23, 59, 59), "09/12/31   23:59:59   "},
      {LocalTime(2031, 1, 1, 0, 0, 0), "31/01/01   00:00:00   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatLogTimestamp(c.time), c.text);
    // Two-digit year, month and day, three blanks, hours, minutes and seconds, three blanks: 8 + 3
    // + 8 + 3 = 22 characters.
    EXPECT_EQ(FormatLogTimestamp(c.time).size(), 22u);
  }
}

TEST_F(UserLogTest, TheLogLiesInTheUsersFolderOnlyWithSignalHardware) {
  struct Case {
    int mode;
    const char* path;
  } cases[] = {{0, "users/run2024"}, {1, "users/run2024"}, {2, "run2024"}, {3, "run2024"}};
  for (const Case& c : cases) {
    WorkingFolder here;
    here.Write("users/.keep", "");
    // Only the first line names the log, without its CR: "run2024\r\nother" gives "run2024".
    here.Write("CurrentLogFileName.dat", "run2024\r\nother\n");
    StationMode = c.mode;
    AppendLogLine(nullptr, "Clicked Run.");
    EXPECT_EQ(here.Read(c.path), "24/03/15   14:05:09   Clicked Run.\n") << c.mode;
    // CommandBuffer holds the path that was opened and WorkString the whole one; they match while
    // the path is short.
    EXPECT_EQ(std::string(CommandBuffer), c.path);
    EXPECT_EQ(WorkString, c.path);
    EXPECT_FALSE(here.Exists(c.mode <= 1 ? "run2024" : "users/run2024"));
  }
}

TEST_F(UserLogTest, LinesAreAppendedToTheFileNamedAtEachLine) {
  // Blanks and the line end after the name are dropped: "first.log   \n" opens first.log.
  folder.Write("CurrentLogFileName.dat", "first.log   \n");
  AppendLogLine(nullptr, "Clicked Stagehand.");
  backend.SetNow(LocalTime(2024, 3, 15, 14, 6, 0));
  // An empty text still writes the timestamp and a line end.
  AppendLogLine(nullptr, "");
  // The name file is read again for each line, so changing it sends the next line to another file.
  folder.Write("CurrentLogFileName.dat", "second.log");
  AppendLogLine(nullptr, "Status bar cleared.");
  EXPECT_EQ(folder.Read("first.log"),
            "24/03/15   14:05:09   Clicked Stagehand.\n"
            "24/03/15   14:06:00   \n");
  EXPECT_EQ(folder.Read("second.log"), "24/03/15   14:06:00   Status bar cleared.\n");
  // LogText, LogTimestamp and LogTime keep the parts of the last line written.
  EXPECT_EQ(LogText, "Status bar cleared.");
  EXPECT_EQ(LogTimestamp, "24/03/15   14:06:00   ");
  EXPECT_EQ(LogTime, LocalTime(2024, 3, 15, 14, 6, 0));
}

TEST_F(UserLogTest, TextIsWrittenUnchanged) {
  folder.Write("CurrentLogFileName.dat", "log");
  // The text is written byte for byte: neither the format specifier nor the escaped backslash is
  // interpreted.
  AppendLogLine(nullptr, "Fluence 1E7 ions/cm\xB2 %d \\n");
  EXPECT_EQ(folder.Read("log"), "24/03/15   14:05:09   Fluence 1E7 ions/cm\xB2 %d \\n\n");
}

TEST_F(UserLogTest, TheShownNameHasNoUserFolder) {
  folder.Write("users/.keep", "");
  folder.Write("CurrentLogFileName.dat", "mylog   \n");
  StationMode = 0;
  std::vector<std::string> shown;
  // The callback gets the name as read, without the "users/" prefix.
  LogFileNameShown = [&](const std::string& name) { shown.push_back(name); };
  AppendLogLine(nullptr, "Clicked Ionpicker.");
  EXPECT_EQ(shown, (std::vector<std::string>{"mylog"}));
}

TEST_F(UserLogTest, ALongPathIsCutTo127Characters) {
  folder.Write("users/.keep", "");
  std::string name(130, 'n');
  folder.Write("CurrentLogFileName.dat", name + "\n");
  StationMode = 1;
  AppendLogLine(nullptr, "x");
  // "users/" takes 6 of the 127 characters, leaving 121 of the 130 n's; WorkString keeps the whole
  // 136-character path.
  std::string opened = "users/" + std::string(121, 'n');
  EXPECT_EQ(std::string(CommandBuffer), opened);
  EXPECT_EQ(WorkString, "users/" + name);
  EXPECT_EQ(folder.Read(opened), "24/03/15   14:05:09   x\n");
}

TEST_F(UserLogTest, AMissingLogNameFileEndsTheProgram) {
  // Without the name file, the error names CurrentLogFileName.dat itself.
  ExpectFatalOpeningError("CurrentLogFileName.dat", "Clicked Run.");
}

TEST_F(UserLogTest, ALogThatCannotBeOpenedEndsTheProgram) {
  struct Case {
    int mode;
    bool usersFolder;
    const char* nameFile;
    const char* opened;
  } cases[] = {
      {0, true, "", "users/"},             // the bare prefix is a folder
      {2, true, "", ""},                   // nothing between the two texts
      {1, false, "run7\n", "users/run7"},  // the users folder is not created
      {3, true, "users\n", "users"},       // a folder, not a file
  };
  for (const Case& c : cases) {
    WorkingFolder here;
    if (c.usersFolder) here.Write("users/.keep", "");
    here.Write("CurrentLogFileName.dat", c.nameFile);
    StationMode = c.mode;
    ExpectFatalOpeningError(c.opened, "Clicked Run.");
    EXPECT_EQ(MessageText, "Error opening file " + std::string(c.opened) +
                               " - please fix the problem and restart the program.");
    // No case leaves a users/run7 file, not even the mode 1 case whose users folder is missing.
    EXPECT_FALSE(here.Exists("users/run7"));
  }
}

TEST_F(UserLogTest, ANameThatWouldPlaceTheLogElsewhereIsRefused) {
  struct Case {
    int mode;
    const char* name;
    const char* opened;
  } cases[] = {{3, "../outside", "../outside"},
               {2, "sub/log", "sub/log"},
               {0, "..", "users/.."},
               {1, ".", "users/."},
               {3, "a\\b", "a\\b"},
               {0, "/tmp/log", "users//tmp/log"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkingFolder here;
    here.Write("users/sub/.keep", "");
    here.Write("sub/.keep", "");
    here.Write("CurrentLogFileName.dat", std::string(c.name) + "\n");
    StationMode = c.mode;
    // The error shows the path with its prefix as it would have been opened, and nothing is
    // written to sub/log.
    ExpectFatalOpeningError(c.opened, "Clicked Run.");
    EXPECT_FALSE(here.Exists("sub/log"));
  }
  // Dots inside a name are only dots.
  EXPECT_TRUE(AcceptableLogName("run..2024"));
  EXPECT_TRUE(AcceptableLogName(".log"));
}

}  // namespace

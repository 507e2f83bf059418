// The demo working folder gives Tallyman a log whose run files, written by
// TovrinW's own runs, make a table of one layout.
#include "testing/demo_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/state/common_state.h"
#include "common/station/run_summary_table.h"
#include "common/text_io.h"
#include "platform/headless_backend.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Field(const std::string& line, int column) {
  return line.substr((column - 1) * kRunSummaryFieldWidth, kRunSummaryFieldWidth);
}

TEST(TallymanDemoFolderTest, TheDemoLogsRunFilesGiveRowsThatLineUpWithTheHead) {
  WorkingFolder folder;
  fs::path demo = MakeDemoFolder(folder);
  ASSERT_FALSE(demo.empty());
  fs::current_path(demo);
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  ResetCommonState("Tallyman");

  ASSERT_EQ(WriteRunSummaryTable(nullptr, "demo-log", UserFolderRule::kNotApplied, nullptr),
            "demo-log.rep");
  std::ifstream table("demo-log.rep");
  std::vector<std::string> lines;
  for (std::string line; ReadLine(table, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u + 3);  // empty, head, empty, three rows
  EXPECT_EQ(lines[1], RunSummaryTableHead());
  for (int run = 1; run <= 3; ++run) {
    const std::string& row = lines[2 + run];
    SCOPED_TRACE(row);
    EXPECT_EQ(Field(row, 1), std::to_string(run) + std::string(24, ' '));
    EXPECT_EQ(Field(row, 2), "demo-log.#0" + std::to_string(run - 1) + std::string(13, ' '));
    // The runs are TovrinW's own: its display texts, not hand-made ones.
    EXPECT_EQ(Field(row, 8), "0.000" + std::string(20, ' '));
    EXPECT_EQ(Field(row, 9), "3_(BeamTest)" + std::string(13, ' '));
    EXPECT_EQ(Field(row, 10), "14.9" + std::string(21, ' '));
    EXPECT_EQ(Field(row, 17), "Vacuum_chamber" + std::string(11, ' '));
    EXPECT_EQ(Field(row, 28), "12.500_mm" + std::string(16, ' '));
    EXPECT_EQ(Field(row, 38), std::string(25, ' '));
  }
  EXPECT_EQ(Field(lines[3], 39), "Tuning_done" + std::string(14, ' '));
}

}  // namespace

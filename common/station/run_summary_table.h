// The run summary table of a user log: a text file beside the log, named
// after it with ".rep", with one row per run file and one 25-character
// column per labelled line of the run's summary block, then one column per
// comment appended after the run. People read it; no program reads it back.
//
// The file: an empty line, the head (39 column names, each padded to 25
// characters), then for each run file with a summary block a line end and
// its fields, and one final line end. A row has no line end of its own: the
// next row's leading one, or the final one, ends it.
//
// TovrinW and Tallyman both write it through WriteRunSummaryTable; they
// differ only in where the log's name comes from, whether the user folder
// applies, and where the progress is shown.
#ifndef TOVRIN_COMMON_STATION_RUN_SUMMARY_TABLE_H_
#define TOVRIN_COMMON_STATION_RUN_SUMMARY_TABLE_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace platform {
class Dialog;
}

constexpr size_t kRunSummaryFieldWidth = 25;
constexpr size_t kRunSummaryHeadColumns = 39;

// The head line without its line end: 975 characters.
std::string RunSummaryTableHead();

// The field a run-file line gives: the text after its first ':' and the
// character after it, cut to 127 characters, without trailing blanks,
// inner blanks turned into '_', leading '_' removed, and padded to 25
// characters; a value of 25 characters or more keeps its last 21 behind
// "..." and ends in a blank. A value that comes out empty gives 25 blanks,
// so that later fields keep their columns. No field for a line without ':'.
std::optional<std::string> RunSummaryField(const std::string& line);

// Appends the run file's row to out: a line end, then the field of every
// line from the first that holds "Run number" to the last that ends with a
// line end (an unterminated last line is left out). A run file without
// such a line (a run that never ended) adds nothing. False, with nothing
// added, when the run file cannot be opened.
bool AppendRunToTable(std::ostream& out, const std::string& runFile);

// Whether the user folder goes in front of the log's name: TovrinW applies
// the rule (under the station mode), Tallyman never does.
enum class UserFolderRule { kApplied, kNotApplied };

// Told each progress text as it is set: "Processing file " + a run file's
// name before each run file, then the table's name + " created
// successfully!". The caller shows it at once, as nothing else is painted
// while the walk runs.
using RunSummaryStatus = std::function<void(const std::string& text)>;

// Builds the table of the log from nothing: writes the head, walks over the
// log's run files in naming order up to the first that is missing, appending
// each one's row, and writes the closing line end. The table is written to a
// staging file beside it (common/replace_file.h) and renamed into place once
// whole, so a failed build leaves the previous table or none. Returns the
// table's name, or nothing after "Error opening file " + table + " - please
// fix the problem and restart the program." (owned by owner, which may be
// null): the table cannot be created (a folder in its place), written whole
// or put in place, or the log's path is too long for its run files' names or
// its name is not acceptable (AcceptableLogName), which is refused before
// any file is written. The program goes on either way.
std::optional<std::string> WriteRunSummaryTable(platform::Dialog* owner, const std::string& logName,
                                                UserFolderRule rule,
                                                const RunSummaryStatus& status);

#endif  // TOVRIN_COMMON_STATION_RUN_SUMMARY_TABLE_H_

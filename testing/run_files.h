// Run files for tests of their readers, in the layouts the run start, the
// timer, the run record and the comments write: texts built here with
// fixed values, and a folder of finished run files with the run summary
// table they give.
#ifndef TOVRIN_TESTING_RUN_FILES_H_
#define TOVRIN_TESTING_RUN_FILES_H_

#include <string>
#include <vector>

#include "testing/working_folder.h"

// One labelled line of a summary block: the label padded to 36 characters,
// ": ", the value and a line end.
std::string SummaryLine(const std::string& label, const std::string& value);

// What a run file holds before its summary block when the counts are
// written: the header, a diagnostic line and two per-second rows, each
// with colons in its time stamp.
std::string RunFileOpening();

// A whole summary block (vacuum chamber, two layers) for the run number
// and run-file name; every other value is fixed.
std::string SummaryBlockText(int runNumber, const std::string& runFileName);

// The row of the run summary table such a run gives: its block's fields,
// then one field for each comment (the values as they stand in their
// fields, before the padding to 25 characters).
std::string SummaryBlockRow(int runNumber, const std::string& runFileName,
                            const std::vector<std::string>& commentFields = {});

// A comment appended after the run: a line end, "Comment: ", the text and
// a line end.
std::string RunFileComment(const std::string& text);

// The finished log "BeamTest" of the fixture folder: copies the log, its
// run files and one more log without run files ("Calib") into the folder.
void CopyRunSummaryFixture(const WorkingFolder& folder);
// The run summary table "BeamTest.rep" that the fixture's log gives.
std::string FixtureRunSummaryTable();

#endif  // TOVRIN_TESTING_RUN_FILES_H_

// Each run's own file, named after the user log (".#" and two characters,
// common/station/run_file_names.h), and the small files that number runs:
// "RunFileName.dat" (the latest run file), "RunParameters.dat" (the latest
// run number and the presets, prepared by the outside run-parameter
// program) and "RunNumberIncrement.dat".
#ifndef TOVRIN_TOVRINW_RUN_FILES_H_
#define TOVRIN_TOVRINW_RUN_FILES_H_

#include <ctime>
#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kRunFileNameFile = "RunFileName.dat";
constexpr const char* kRunParametersFile = "RunParameters.dat";
constexpr const char* kRunIncrementFile = "RunNumberIncrement.dat";

// Chooses the run's file: the log's path (with the user folder under the
// station mode) and the first suffix whose file does not exist, created
// empty at once and exclusively (an existing file is never truncated), into
// Run.RunFileName. False, after a message and a log line and with nothing
// created, when all 1296 names are taken or the log's path leaves no room
// for the suffix. A name that cannot be created ends the program after its
// log line and message; a log name that is not a file's own ends it with
// the log's opening message, before anything is created.
bool ChooseRunFileName(platform::Dialog* owner);

// Writes Run.RunFileName and a line end to "RunFileName.dat"; a failure
// ends the program with its message.
void WriteRunFileNameFile(platform::Dialog* owner);
// The latest run file's name, line 1 of "RunFileName.dat" (empty when the
// file holds none); a file that cannot be opened ends the program with
// "Error opening file runfilename.dat - ...".
std::string ReadRunFileNameOrExit(platform::Dialog* owner);

// "RunParameters.dat": the preset flag (one character) on its own line,
// then the run number, the fluence preset as a mantissa and a power of ten,
// the live-time preset (s) and the events preset.
struct RunParameters {
  char PresetFlag = '\0';
  int RunNumber = 0;
  double FluenceMantissa = 0;
  int FluenceExponent = 0;
  int TimePreset = 0;
  int EventsPreset = 0;
};

// Reads the file and sets Run.RunNumber and the presets from it. A file
// that cannot be opened ends the program with "Error opening file
// runparameters.dat - ..."; so does one that does not hold its six values
// (each a whole token of its type, the flag a printable character), after
// the empty run file Run.RunFileName is removed: no run starts from it, and
// parameters keep what they held.
void ReadRunParameters(platform::Dialog* owner, RunParameters& parameters);
// Rewrites the file: the flag and a line end, then the five values one tab
// apart (the mantissa in the default format), without a line end. A file
// that cannot be written ends the program as above.
void WriteRunParameters(platform::Dialog* owner, const RunParameters& parameters);

// The number of the run to start: latest, the run number read from
// "RunParameters.dat", plus the step of "RunNumberIncrement.dat". A file
// that cannot be opened ends the program with its message (without a full
// stop), and so does one whose first token is not a whole number of the int
// range, or whose step takes the run number out of that range, after the
// empty run file is removed as above. The step is the file at fault there:
// the latest number stands as a run that was started.
int ReadNextRunNumber(platform::Dialog* owner, int latest);

// Writes the header (RunFileHeader, common/station/run_file_names.h) into the run file from its
// beginning; a file that cannot be opened logs "... - run aborted" and ends the program.
void WriteRunFileHeader(platform::Dialog* owner);

// Appends text to the run file Run.RunFileName, after a line end that ends
// a last row a full disk cut (OpenForAppendingLines); a file that cannot be
// opened or written whole ends the program with its message (what the file
// held before stays).
void AppendToRunFileOrExit(platform::Dialog* owner, const std::string& text);

// One row of a run file: the tick's time stamp, the counts and the
// uniformity in fields of 13, the flux ("%g") in 13 and the effective
// fluence ("%g") in 15 characters, and a line end.
struct RunFileRowValues {
  int CLKC = 0, TLC = 0, TRC = 0, BLC = 0, BRC = 0;
  int Uniformity = 0;
  double Flux = 0;
  double EffectiveFluence = 0;
};
std::string FormatRunFileRow(std::time_t time, const RunFileRowValues& values);

#endif  // TOVRIN_TOVRINW_RUN_FILES_H_

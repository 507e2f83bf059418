// The program-wide values of all the shared code, put back as they are when
// a program starts. Tests of the programs and of the beam computation call
// this before each case, so that no case sees what an earlier one left
// behind in the same process. It stands above every layer of common/ and is
// linked only where all of them are.
#ifndef TOVRIN_COMMON_STATE_COMMON_STATE_H_
#define TOVRIN_COMMON_STATE_COMMON_STATE_H_

#include <string>

// The box caption becomes caption; the name buffer, the last log line, the
// station mode (3) and options, the beam results and flags, the
// calculator's results and its coefficient tables start afresh.
void ResetCommonState(const std::string& caption);

#endif  // TOVRIN_COMMON_STATE_COMMON_STATE_H_

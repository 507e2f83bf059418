// The message for a failed layer pass of the range calculator.
#ifndef TOVRIN_COMMON_BEAM_CALCULATION_ERROR_H_
#define TOVRIN_COMMON_BEAM_CALCULATION_ERROR_H_

#include <string>

namespace platform {
class Dialog;
}

// Shows the error box (program's caption, OK) for a nonzero result code of
// ComputeLayerPassage and returns when it is closed; code 0 and codes
// without a text show nothing. name is the pass: "Al degrader", a layer
// name followed by " layer" or by " range".
void ReportCalculationError(platform::Dialog* owner, int code, const std::string& name);

#endif  // TOVRIN_COMMON_BEAM_CALCULATION_ERROR_H_

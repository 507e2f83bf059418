/*
 * Turns a nonzero result code of a layer pass into its message and shows it through ShowError, so
 * each caller reports a failed pass the same way. A code with no text shows nothing, because the
 * empty string is the signal to skip the box.
 */
#include "common/beam/calculation_error.h"

#include "common/calc/layer_passage.h"
#include "common/frame/messages.h"

namespace {

// Empty for a code without a text.
std::string CalculationErrorText(int code, const std::string& name) {
  // Only five codes carry a text. The stopping-table and legacy-file messages leave the pass name
  // out.
  switch (code) {
    case kNegativeEntryEnergy:
      return "Error in " + name + " calculation: negative beam energy.";
    case kGoalOnWrongSide:
      return "Error in " + name + " calculation - beam energy steps are in the wrong direction.";
    case kZeroEntryEnergy:
      return "Error in " + name + " calculation - beam fully stopped.";
    case kNoStoppingTable:
      return " \n\nError - Stopping power table for the selected nuclide not found.\n\n"
             "Use Prefsmith to switch to legacy calculations and try again.";
    case kNoLegacyFile:
      return "Error - unable to open DoLegacyCalculations.dat";
    default:
      return "";
  }
}

}  // namespace

void ReportCalculationError(platform::Dialog* owner, int code, const std::string& name) {
  std::string text = CalculationErrorText(code, name);
  if (!text.empty()) ShowError(owner, text);
}

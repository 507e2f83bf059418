// "RangeTable.txt": the ion stepped down to rest in the device's substrate
// on a 0.01 MeV/u grid, with its depth and LET at each step, the nominal
// range and the energy of the highest LET.
#ifndef TOVRIN_COMMON_BEAM_RANGE_TABLE_H_
#define TOVRIN_COMMON_BEAM_RANGE_TABLE_H_

#include <ostream>
#include <string>

#include "common/calc/calculator_layer.h"
#include "common/calc/layer_passage.h"

class CalculationRun;

namespace platform {
class Dialog;
}

constexpr const char* kRangeTableFile = "RangeTable.txt";
// Also for a table that did not reach the disk whole or cannot be put in
// place.
constexpr const char* kRangeTableOpeningError =
    "Error opening RangeTable.txt - please fix the problem and restart the program.";

struct RangeTableInput {
  std::string beamName;  // as the name buffer leaves it
  int z = 0;
  double mass = 0;            // u
  double entryEnergy = 0;     // MeV/u at the substrate's entry
  double entryLet = 0;        // MeV cm2/mg there
  CalculatorLayer substrate;  // the layer the ion comes to rest in
  std::string substrateName;
  int compoundIndex = 0;
  double cosT = 1;       // cosine of the tilt used by the calculation
  double measuredT = 0;  // the positioner's T, for the title
  std::string tLabel;    // T's axis word from the setup file
  bool legacy = false;   // marks the header "LEGACY CALCULATIONS"
};

struct RangeTableOutput {
  double nominalRange = 0;      // um
  double highestLetEnergy = 0;  // total MeV
};

// Writes the range table, its passes joining the computation's run, to its
// staging file beside "RangeTable.txt" (StagingFileName), which the commit
// of the beam files renames into place with them: a computation whose
// commit is refused leaves the table of the committed beam. A table that
// cannot be staged (a read-only "RangeTable.txt" or a folder there) or
// written whole ends the program with kRangeTableOpeningError; a pass that
// fails is reported once and ends the table with the rows written so far.
// The highest LET is sought among the entry and the grid points, not at
// rest.
RangeTableOutput WriteRangeTable(platform::Dialog* owner, const RangeTableInput& input,
                                 CalculatorResults& results, CalculationRun& run);

// The same table written to out.
RangeTableOutput WriteRangeTable(std::ostream& out, platform::Dialog* owner,
                                 const RangeTableInput& input, CalculatorResults& results,
                                 CalculationRun& run);

#endif  // TOVRIN_COMMON_BEAM_RANGE_TABLE_H_

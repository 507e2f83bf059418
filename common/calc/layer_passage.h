// The layer passage calculator: carries an ion through one homogeneous layer
// (one element, or a compound by its elements' mass fractions) in steps of
// a thousandth of its energy until it reaches a depth or an energy, or
// stops. Stopping comes from a precomputed table where the ion and material
// have one, from the element formulas by Bragg's rule otherwise. Every pass
// appends its steps to the trace "atempt.txt".
#ifndef TOVRIN_COMMON_CALC_LAYER_PASSAGE_H_
#define TOVRIN_COMMON_CALC_LAYER_PASSAGE_H_

#include "common/calc/calculator_layer.h"

class CalculationRun;

// What a pass leaves; the result codes say which fields a failed pass sets.
// Callers keep one instance for all their passes, so that a failed pass
// leaves the previous results in place.
struct CalculatorResults {
  double Depth = 0;        // mg/cm2 from the layer's entry, signed like the steps
  double FinalEnergy = 0;  // MeV/u; 0 when the ion stopped
  double Let = 0;          // electronic stopping at the final energy, MeV cm2/mg
};

// What the goal of a pass is.
constexpr int kMatchDepth = 1;   // a depth in mg/cm2
constexpr int kMatchEnergy = 3;  // an energy in MeV/u

// Result codes.
constexpr int kPassDone = 0;             // goal reached or ion stopped
constexpr int kNegativeEntryEnergy = 1;  // results unchanged
constexpr int kGoalOnWrongSide = 2;      // results unchanged
constexpr int kZeroEntryEnergy = 3;      // energy and LET set to 0, depth unchanged
constexpr int kNoStoppingTable = 5;      // results unchanged
constexpr int kNoLegacyFile = 7;         // results unchanged

constexpr const char* kLegacyCalculationsFile = "DoLegacyCalculations.dat";

// Passes the ion (mass rm1 in u, atomic number iz1) entering the layer at
// energy MeV/u towards goal (match: kMatchDepth or kMatchEnergy). icompound
// is the layer's compound index (1-8; 0 for none). Needs the stopping
// coefficients loaded; takes "DoLegacyCalculations.dat" (1: always the
// formulas) and the stopping table, if one applies, from the run, and
// appends to the run's trace.
int ComputeLayerPassage(const CalculatorLayer& layer, double rm1, int iz1, double energy,
                        double goal, int match, int icompound, CalculatorResults& results,
                        CalculationRun& run);

// One pass as a run of its own: the trace and the files are opened for it.
int ComputeLayerPassage(const CalculatorLayer& layer, double rm1, int iz1, double energy,
                        double goal, int match, int icompound, CalculatorResults& results);

#endif  // TOVRIN_COMMON_CALC_LAYER_PASSAGE_H_

#include "common/calc/layer_passage.h"

#include <cmath>
#include <string>

#include "common/calc/calculation_run.h"
#include "common/calc/calculation_trace.h"
#include "common/calc/layer_stopping.h"
#include "common/calc/stopping_table.h"

namespace {

// Energy and stopping at or below this count as none: the ion has stopped.
constexpr double kStoppedLimit = 1e-9;
// Below this energy (MeV/u) the last step takes all that is left.
constexpr double kLastStepEnergy = 1e-4;
constexpr double kStepFraction = 0.001;

// Written as "not above" so that a value that is not a number counts as
// stopped too and a pass always ends.
bool AtRest(double value) { return !(value > kStoppedLimit); }

struct Step {
  double dx;
  double dE;
};

// The next step, shortened so that it lands exactly on the goal when the
// goal lies within it.
Step NextStep(double x, double e, double s, double rm1, double d, double goal, int match) {
  double dE = e < kLastStepEnergy ? e : kStepFraction * e * d;
  double dx = rm1 * dE / s;
  if (match == kMatchDepth && std::abs(goal) > std::abs(x) &&
      std::abs(x) + std::abs(dx) > std::abs(goal)) {
    dx = goal - x;
    dE = dx * s / rm1;
  } else if (match == kMatchEnergy && e * d > goal * d && goal * d > (e - dE) * d) {
    dE = e - goal;
    dx = rm1 * dE / s;
  }
  return {dx, dE};
}

bool GoalReached(double x, double e, double goal, int match) {
  return (match == kMatchDepth && x == goal) || (match == kMatchEnergy && e == goal);
}

// Steps from the layer's entry until the goal is reached or the ion stops.
int Pass(const LayerStopping& stopping, double rm1, double energy, double goal, int match, double d,
         CalculationTrace& trace, CalculatorResults& results) {
  double x = 0;
  double e = energy;
  StoppingPower s;
  for (bool first = true;; first = false) {
    s = stopping.At(e * rm1 * 1000);
    trace.WriteStep(x, e, s.total);
    if (GoalReached(x, e, goal, match)) {
      // A goal met at the entry returns the entry values as they are.
      if (first) {
        results = {x, e, s.electronic};
        return kPassDone;
      }
      break;
    }
    if (AtRest(s.total) || AtRest(e)) break;
    Step step = NextStep(x, e, s.total, rm1, d, goal, match);
    x += step.dx;
    e -= step.dE;
  }
  if (AtRest(e)) {
    e = 0;
    s.total = 0;
  } else if (AtRest(s.total)) {
    e = 0;
  }
  results = {x, e, s.electronic};
  trace.WriteStep(x, e, s.total);
  return kPassDone;
}

}  // namespace

int ComputeLayerPassage(const CalculatorLayer& layer, double rm1, int iz1, double energy,
                        double goal, int match, int icompound, CalculatorResults& results,
                        CalculationRun& run) {
  double d = layer.LayerThickness < 0 ? -1 : 1;
  CalculationTrace& trace = run.trace();
  trace.WriteCall(match, layer.ElementZ[1], energy, goal, layer.ElementCount);
  if (energy < 0) return kNegativeEntryEnergy;
  if (match == kMatchEnergy && (energy - goal) * layer.LayerThickness < 0) return kGoalOnWrongSide;
  if (energy == 0) {
    results.FinalEnergy = 0;
    results.Let = 0;
    return kZeroEntryEnergy;
  }
  const Ion ion{iz1, rm1};
  std::string tableName = StoppingTableName(ion, layer.ElementCount, layer.ElementZ[1], icompound);
  int legacy = 0;
  if (!run.LegacyFlag(legacy)) return kNoLegacyFile;
  const StoppingTable* table = nullptr;
  if (!tableName.empty() && legacy != 1) {
    trace.WriteTableUse(icompound, ion);
    table = run.Table(tableName);
    if (!table) return kNoStoppingTable;
  }
  LayerStopping stopping(layer, ion, table, icompound != 0);
  return Pass(stopping, rm1, energy, goal, match, d, trace, results);
}

int ComputeLayerPassage(const CalculatorLayer& layer, double rm1, int iz1, double energy,
                        double goal, int match, int icompound, CalculatorResults& results) {
  CalculationRun run;
  return ComputeLayerPassage(layer, rm1, iz1, energy, goal, match, icompound, results, run);
}

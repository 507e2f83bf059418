// Stopping power of an ion in a calculator layer at one energy: from a
// stopping table, or from the element formulas weighted by mass fraction
// (Bragg's rule).
#ifndef TOVRIN_COMMON_CALC_LAYER_STOPPING_H_
#define TOVRIN_COMMON_CALC_LAYER_STOPPING_H_

#include "common/calc/calculator_layer.h"
#include "common/calc/ion.h"
#include "common/calc/stopping_table.h"

// MeV cm2/mg.
struct StoppingPower {
  double total = 0;       // drives the steps
  double electronic = 0;  // the LET
};

class LayerStopping {
 public:
  // table is null for the formulas; the layer, and a table, must outlive
  // this object. With a table, compound says whether it holds a compound's
  // total stopping rather than an element's electronic stopping.
  LayerStopping(const CalculatorLayer& layer, const Ion& ion, const StoppingTable* table,
                bool compound);

  // At kinetic energy t (keV).
  StoppingPower At(double t) const;

 private:
  StoppingPower FromFormulas(double t) const;
  StoppingPower FromElementTable(double t) const;
  StoppingPower FromCompoundTable(double t) const;
  double WeightedNuclearStopping(double t) const;

  const CalculatorLayer& layer_;
  Ion ion_;
  const StoppingTable* table_;
  bool compound_;
  int elementCount_;
  int gas_;
};

#endif  // TOVRIN_COMMON_CALC_LAYER_STOPPING_H_

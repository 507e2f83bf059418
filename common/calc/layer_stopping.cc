/*
 * Gives an ion's stopping power in a layer at one energy in keV, as a total that drives the steps
 * and an electronic part that is the LET. At uses the source fixed at construction. With no table,
 * it sums each element's electronic and nuclear stopping by mass fraction. An element table's
 * value is the electronic part, plus element 1's nuclear stopping. A compound table's value is the
 * total, less the weighted nuclear stopping.
 */
#include "common/calc/layer_stopping.h"

#include "common/calc/electronic_stopping.h"
#include "common/calc/nuclear_stopping.h"

LayerStopping::LayerStopping(const CalculatorLayer& layer, const Ion& ion,
                             const StoppingTable* table, bool compound)
    : layer_(layer),
      ion_(ion),
      table_(table),
      compound_(compound),
      elementCount_(UsableElementCount(layer)),
      gas_(layer.LayerDensity < kGasDensityLimit ? 1 : 0) {}

StoppingPower LayerStopping::At(double t) const {
  if (!table_) return FromFormulas(t);
  return compound_ ? FromCompoundTable(t) : FromElementTable(t);
}

StoppingPower LayerStopping::FromFormulas(double t) const {
  StoppingPower s;
  for (int i = 1; i <= elementCount_; ++i) {
    int z = layer_.ElementZ[i];
    double m = layer_.ElementMass[i];
    double f = layer_.ElementFraction[i];
    double se = ElectronicStopping(ion_, z, m, t, gas_);
    double sn = NuclearStopping(ion_, z, m, t);
    s.electronic += f * se;
    s.total += f * (se + sn);
  }
  return s;
}

StoppingPower LayerStopping::FromElementTable(double t) const {
  double se = InterpolateStoppingTable(t, table_->lnE, table_->lnS);
  double sn = NuclearStopping(ion_, layer_.ElementZ[1], layer_.ElementMass[1], t);
  return {se + sn, se};
}

// The table gives the compound's total stopping; its electronic part is what
// remains after the elements' nuclear stopping, weighted like the formulas.
StoppingPower LayerStopping::FromCompoundTable(double t) const {
  double total = InterpolateStoppingTable(t, table_->lnE, table_->lnS);
  return {total, total - WeightedNuclearStopping(t)};
}

double LayerStopping::WeightedNuclearStopping(double t) const {
  double sn = 0;
  for (int i = 1; i <= elementCount_; ++i)
    sn += layer_.ElementFraction[i] *
          NuclearStopping(ion_, layer_.ElementZ[i], layer_.ElementMass[i], t);
  return sn;
}

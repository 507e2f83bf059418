/*
 * Builds calculator layers for the degrader's aluminium and for a layer record's material.
 */
#include "common/beam/calculator_layers.h"

#include "common/beam/degrader.h"

CalculatorLayer DegraderLayer(double effectiveThickness) {
  // um times g/cm3 divided by 10 gives mg/cm2, so 100 um of aluminium comes to 100 * 2.702 / 10 =
  // 27.02 mg/cm2.
  return SingleElementLayer(kAluminiumZ, kAluminiumMolarMass, kAluminiumDensity,
                            effectiveThickness * kAluminiumDensity / 10);
}

CalculatorLayer LayerToPass(const LayerRecord& record, double thickness) {
  CalculatorLayer layer;
  layer.LayerDensity = record.density;
  layer.ElementCount = record.elementCount;
  for (int i = 0; i < record.elementCount; ++i) {
    // The calculator's element arrays start at slot 1, so record element i goes to slot i + 1.
    layer.ElementZ[i + 1] = record.elements[i].z;
    layer.ElementMass[i + 1] = record.elements[i].molarMass;
    layer.ElementFraction[i + 1] = record.elements[i].massFraction;
  }
  layer.LayerThickness = thickness;
  return layer;
}

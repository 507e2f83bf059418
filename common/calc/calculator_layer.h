// The layer the range calculator passes: density, elements and thickness,
// set by the caller before each pass.
#ifndef TOVRIN_COMMON_CALC_CALCULATOR_LAYER_H_
#define TOVRIN_COMMON_CALC_CALCULATOR_LAYER_H_

#include <algorithm>
#include <array>

constexpr int kMaxLayerElements = 10;
// Below this density (g/cm3) a layer counts as a gas.
constexpr double kGasDensityLimit = 0.0715;

// The layer to pass. Elements are numbered from 1; index 0 is not used.
struct CalculatorLayer {
  double LayerDensity = 0;  // g/cm3
  int ElementCount = 0;     // 0 to kMaxLayerElements
  std::array<int, kMaxLayerElements + 1> ElementZ{};
  std::array<double, kMaxLayerElements + 1> ElementMass{};      // g/mol
  std::array<double, kMaxLayerElements + 1> ElementFraction{};  // by mass
  // Areal thickness (mg/cm2). Negative steps the ion backwards: it gains
  // energy.
  double LayerThickness = 0;
};

// The number of elements to use: ElementCount kept within 0 and
// kMaxLayerElements, so that a bad count never reads outside the arrays.
inline int UsableElementCount(const CalculatorLayer& layer) {
  return std::clamp(layer.ElementCount, 0, kMaxLayerElements);
}

// A layer of one element (atomic number z, molar mass g/mol), thickness in
// mg/cm2.
inline CalculatorLayer SingleElementLayer(int z, double molarMass, double density,
                                          double thickness) {
  CalculatorLayer layer;
  layer.LayerDensity = density;
  layer.ElementCount = 1;
  layer.ElementZ[1] = z;
  layer.ElementMass[1] = molarMass;
  layer.ElementFraction[1] = 1;
  layer.LayerThickness = thickness;
  return layer;
}

#endif  // TOVRIN_COMMON_CALC_CALCULATOR_LAYER_H_

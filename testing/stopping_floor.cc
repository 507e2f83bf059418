/*
 * Rebuilds a traced computation's stopping evaluations: the constructor reads the trace and sets
 * up one layer per pass, and ForEachEvaluation pairs them.
 */
#include "testing/stopping_floor.h"

#include "common/beam/calculator_layers.h"

StoppingFloor::StoppingFloor(const Ion& ion, const std::vector<LayerRecord>& upstream)
    : ion_(ion), passes_(TracedEvaluations()) {
  // The degrader's thickness and the layers' do not change the stopping.
  layers_.push_back(DegraderLayer(0));
  // Reversed, so the layers follow the degrader in beam order, with the substrate last.
  for (auto layer = upstream.rbegin(); layer != upstream.rend(); ++layer)
    layers_.push_back(LayerToPass(*layer, ArealThickness(*layer)));
}

double StoppingFloor::Evaluate() const {
  double sum = 0;
  ForEachEvaluation([&](const LayerStopping& stopping, double t) { sum += stopping.At(t).total; });
  return sum;
}

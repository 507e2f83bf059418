// The floor of a beam-at-target computation made by the formulas (the
// legacy flag 1): the stopping evaluations it made, read back from its
// trace, made again with no file and no text. The benchmark sets the
// computation's time against it; a test holds it against the evaluations
// really made.
#ifndef TOVRIN_TESTING_STOPPING_FLOOR_H_
#define TOVRIN_TESTING_STOPPING_FLOOR_H_

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/calc/calculator_layer.h"
#include "common/calc/ion.h"
#include "common/calc/layer_stopping.h"
#include "common/station/layer_record.h"
#include "testing/traced_evaluations.h"

class StoppingFloor {
 public:
  // After a computation of ion through upstream (the layer file's records,
  // the substrate first) whose trace is "atempt.txt" in the working folder.
  // Its passes are the degrader's, one for each layer in beam order, then
  // the range table's, all in the substrate.
  StoppingFloor(const Ion& ion, const std::vector<LayerRecord>& upstream);

  int Evaluations() const { return EvaluationCount(passes_); }

  // each(stopping, t) for every evaluation, in the computation's order:
  // the ion's stopping by the formulas in the layer of the evaluation's
  // pass, and its energy t (keV) as precise as the trace gives it.
  template <class Each>
  void ForEachEvaluation(Each each) const {
    for (std::size_t k = 0; k < passes_.size(); ++k) {
      LayerStopping stopping(layers_[std::min(k, layers_.size() - 1)], ion_, nullptr, false);
      for (double e : passes_[k]) each(stopping, e * ion_.mass * 1000);
    }
  }

  // Makes every evaluation; their sum, so that none of them can be left
  // out.
  double Evaluate() const;

 private:
  Ion ion_;
  TracedPasses passes_;
  std::vector<CalculatorLayer> layers_;  // the degrader first, the substrate last
};

#endif  // TOVRIN_TESTING_STOPPING_FLOOR_H_

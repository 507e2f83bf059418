// The calculator layers of the beam's passes: the degrader's aluminium and
// the layers of a layer set.
#ifndef TOVRIN_COMMON_BEAM_CALCULATOR_LAYERS_H_
#define TOVRIN_COMMON_BEAM_CALCULATOR_LAYERS_H_

#include "common/calc/calculator_layer.h"
#include "common/station/layer_record.h"

// The degrader's aluminium, effectiveThickness um thick along the beam.
CalculatorLayer DegraderLayer(double effectiveThickness);

// The record's material with the given thickness (mg/cm2, which the caller
// has turned from the record's unit and the tilt).
CalculatorLayer LayerToPass(const LayerRecord& record, double thickness);

#endif  // TOVRIN_COMMON_BEAM_CALCULATOR_LAYERS_H_

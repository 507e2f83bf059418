// Layers of one element for tests, and a layer file's text made from them.
#ifndef TOVRIN_TESTING_SAMPLE_LAYERS_H_
#define TOVRIN_TESTING_SAMPLE_LAYERS_H_

#include <sstream>
#include <string>
#include <vector>

#include "common/station/layer_record.h"
#include "testing/station_folder.h"

// The device's substrate, of no thickness, as the station describes it.
inline LayerRecord Substrate() { return ElementLayer("silicon", 14, 28.0855, 2.33, 0); }
inline LayerRecord Aluminium(double thickness, int unit = kMicrometre, int rotating = 0) {
  return ElementLayer("aluminium", 13, 26.982, 2.702, thickness, unit, rotating);
}
inline LayerRecord Gold(double thickness, int unit = kMicrometre, int rotating = 0) {
  return ElementLayer("gold", 79, 196.967, 19.32, thickness, unit, rotating);
}

// A layer file's text: the records in upstream order.
inline std::string LayerFileText(const std::vector<LayerRecord>& upstream) {
  std::ostringstream out;
  for (const LayerRecord& layer : upstream) WriteLayerRecord(out, layer);
  return out.str();
}

#endif  // TOVRIN_TESTING_SAMPLE_LAYERS_H_

// The readable forms of a layer set: one summary line per layer
// ("LayerSummary") and the full description ("LayerDetails.dat").
#ifndef TOVRIN_COMMON_STATION_LAYER_REPORTS_H_
#define TOVRIN_COMMON_STATION_LAYER_REPORTS_H_

#include <array>
#include <ostream>
#include <string>

#include "common/station/layer_record.h"

// Names of the thickness units by unit code, as a writing program spells
// them; the two layer programs differ, and the difference reaches the files.
using ThicknessUnitNames = std::array<const char*, 5>;
extern const ThicknessUnitNames kPlywrightUnitNames;  // "um", ..., "mg/cm2"
extern const ThicknessUnitNames kPlypickerUnitNames;  // " um", ..., " mg/cm2"

// The unit's name, or "" for a code outside 0..4.
const char* UnitName(const ThicknessUnitNames& names, int unit);

// Lower-case element name by atomic number (1..118), "" outside that range.
const char* ElementName(int z);

// name, "   ", ROT or FIX, "   ", thickness, " ", unit name, line end.
void WriteLayerSummaryLine(std::ostream& out, const LayerRecord& layer,
                           const ThicknessUnitNames& names);

// The details of every layer in table order, numbered from 0, after the
// heading naming the layer file (line 1 of "CurrentLayerFileName.dat").
void WriteLayerDetails(std::ostream& out, const std::string& layerFileName, const LayerTable& table,
                       const ThicknessUnitNames& names);

#endif  // TOVRIN_COMMON_STATION_LAYER_REPORTS_H_

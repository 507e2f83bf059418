// The layer set: records of the material layers in front of the device,
// as ".lay" files and "CurrentLayersReversed" hold them.
#ifndef TOVRIN_COMMON_STATION_LAYER_RECORD_H_
#define TOVRIN_COMMON_STATION_LAYER_RECORD_H_

#include <array>
#include <istream>
#include <ostream>
#include <string>

constexpr int MaxLayers = 100;
constexpr int MaxElements = 10;

// Thickness units of a layer.
enum ThicknessUnit {
  kMicrometre = 0,
  kMillimetre = 1,
  kCentimetre = 2,
  kMil = 3,
  kMilligramPerSquareCentimetre = 4
};

struct LayerElement {
  int z = 0;
  double molarMass = 0;  // g
  double atomsPerMolecule = 0;
  double massFraction = 0;
};

struct LayerRecord {
  std::string name;      // the whole line, blanks kept
  double density = 0;    // g/cm3
  int elementCount = 0;  // 0..MaxElements
  int rotating = 0;      // 1: turns with the device
  std::array<LayerElement, MaxElements> elements;
  double thickness = 0;       // in the layer's unit
  double totalMolarMass = 0;  // g
  int unit = kMicrometre;     // ThicknessUnit
};

// Layers in file order; last is the index of the last layer (-1: none).
struct LayerTable {
  std::array<LayerRecord, MaxLayers> layers;
  int last = -1;
  int count() const { return last + 1; }
};

// How a reader knows the list has ended.
enum class EndOfListRule {
  // A name line of 2 characters or fewer (an empty line or the end of the
  // file counts as one) ends the list.
  kNameLength,
  // Only the end of the file ends the list; any name line starts a layer.
  kEndOfFile,
};

enum class LayerReadStatus {
  kComplete,
  kTooMany,  // a 101st layer began; the table holds the first 100
  // A record could not be read whole: it broke off, had more elements than
  // a layer holds, or a name line stood where numbers belong (a blank line
  // between records, a title line before the first one, a file of text).
  kMalformed,
};

// The layer's thickness in mg/cm2 from its unit (um, mm, cm, mil; any
// other unit is taken as mg/cm2 already) and density.
double ArealThickness(const LayerRecord& layer);

// Writes the record's lines: name; density, element count and rotating;
// one line per element; thickness, total molar mass and unit (TAB between
// the numbers of a line).
void WriteLayerRecord(std::ostream& out, const LayerRecord& layer);

// Reads records into the table, setting table.last. After the last record,
// blank lines and text without numbers end the list without a layer; before
// the first record only blank lines may stand.
LayerReadStatus ReadLayerRecords(std::istream& in, EndOfListRule rule, LayerTable& table);

// The same layers in the opposite order: upstream order (the substrate
// first, as in a layer file) becomes beam order (the substrate last, as in
// "CurrentLayersReversed") and back.
LayerTable ReversedLayers(const LayerTable& table);

#endif  // TOVRIN_COMMON_STATION_LAYER_RECORD_H_

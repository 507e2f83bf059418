#include "common/station/layer_record.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "common/text_io.h"

namespace {

enum class RecordRead { kRead, kNone, kBroken };

// Reads a record's numbers after its name line. kNone when not even the
// density is there (nothing but a name); kBroken when the record stops
// half-way or claims more elements than a layer holds.
RecordRead ReadRecordBody(std::istream& in, LayerRecord& layer) {
  if (!ReadValue(in, layer.density)) return RecordRead::kNone;
  int count = layer.elementCount;
  if (!ReadValue(in, count) || !ReadValue(in, layer.rotating)) return RecordRead::kBroken;
  if (count < 0 || count > MaxElements) return RecordRead::kBroken;
  layer.elementCount = count;
  for (int i = 0; i < count; ++i) {
    LayerElement& element = layer.elements[i];
    if (!ReadValue(in, element.z) || !ReadValue(in, element.molarMass) ||
        !ReadValue(in, element.atomsPerMolecule) || !ReadValue(in, element.massFraction))
      return RecordRead::kBroken;
  }
  if (!ReadValue(in, layer.thickness) || !ReadValue(in, layer.totalMolarMass) ||
      !ReadValue(in, layer.unit))
    return RecordRead::kBroken;
  // Whatever follows the unit on its line is skipped.
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return RecordRead::kRead;
}

// The next name line; false when the list ends there under the rule.
bool ReadNameLine(std::istream& in, EndOfListRule rule, std::string& name) {
  bool read = ReadLine(in, name);
  if (rule == EndOfListRule::kNameLength) return read && name.size() > 2;
  return read;
}

bool IsBlank(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

// A token that formatted input would begin to read as a number, "nan" and
// "inf" included.
bool IsNumberToken(const std::string& token) {
  char* end = nullptr;
  std::strtod(token.c_str(), &end);
  return end != token.c_str();
}

// Whether what is left after a name line that no record follows may end
// the list: after records, blank lines and text without numbers; before
// the first record, blank lines only. Anything else is a record that could
// not be read.
bool OnlyTrailingTextRemains(std::istream& in, const std::string& name, bool afterRecords) {
  in.clear();
  std::string token;
  if (!afterRecords) return IsBlank(name) && !(in >> token);
  while (in >> token)
    if (IsNumberToken(token)) return false;
  return true;
}

}  // namespace

void WriteLayerRecord(std::ostream& out, const LayerRecord& layer) {
  out << layer.name << "\n"
      << FormatDefault(layer.density) << "\t" << layer.elementCount << "\t" << layer.rotating
      << "\n";
  for (int i = 0; i < layer.elementCount && i < MaxElements; ++i) {
    const LayerElement& e = layer.elements[i];
    out << e.z << "\t" << FormatDefault(e.molarMass) << "\t" << FormatDefault(e.atomsPerMolecule)
        << "\t" << FormatDefault(e.massFraction) << "\n";
  }
  out << FormatDefault(layer.thickness) << "\t" << FormatDefault(layer.totalMolarMass) << "\t"
      << layer.unit << "\n";
}

LayerReadStatus ReadLayerRecords(std::istream& in, EndOfListRule rule, LayerTable& table) {
  table.last = -1;
  std::string name;
  while (ReadNameLine(in, rule, name)) {
    LayerRecord layer;
    layer.name = name;
    switch (ReadRecordBody(in, layer)) {
      case RecordRead::kNone:
        return OnlyTrailingTextRemains(in, name, table.count() > 0) ? LayerReadStatus::kComplete
                                                                    : LayerReadStatus::kMalformed;
      case RecordRead::kBroken:
        return LayerReadStatus::kMalformed;
      case RecordRead::kRead:
        break;
    }
    if (table.count() == MaxLayers) return LayerReadStatus::kTooMany;
    table.layers[++table.last] = layer;
  }
  return LayerReadStatus::kComplete;
}

LayerTable ReversedLayers(const LayerTable& table) {
  LayerTable reversed;
  for (int k = table.last; k >= 0; --k) reversed.layers[++reversed.last] = table.layers[k];
  return reversed;
}

double ArealThickness(const LayerRecord& layer) {
  static const double kMicrometres[] = {1, 1000, 10000, 25.4};
  if (layer.unit < 0 || layer.unit > 3) return layer.thickness;
  return layer.thickness * kMicrometres[layer.unit] * layer.density / 10;
}

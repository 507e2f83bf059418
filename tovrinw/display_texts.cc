/*
 * Turns numbers and the layer summary into display text: a precision picked by size, a division
 * guarded against zero mass, a line count, and name cuts by word search and by length.
 */
#include "tovrinw/display_texts.h"

#include <algorithm>

#include "common/text_io.h"

std::string FormatThreeStep(double value) {
  const char* format = value < 1 ? "%.3f" : value < 10 ? "%.2f" : "%.1f";
  return StringPrintf(format, value);
}

std::string FormatThreeStepOrZero(double value) {
  return value == 0 ? "0" : FormatThreeStep(value);
}

std::string FormatOneDecimalOrZero(double value) {
  return value == 0 ? "0" : StringPrintf("%.1f", value);
}

std::string FormatEnergyPerNucleon(double energy, double mass) {
  return mass == 0 ? "Infinite!" : FormatThreeStep(energy / mass);
}

LayerSummaryHead ReadLayerSummaryHead(std::istream& in) {
  LayerSummaryHead head;
  std::string line;
  if (ReadLine(in, line)) head.firstLine = line;
  // The count follows the station's loop: a read, then the test for the
  // end of the file.
  while (!in.eof()) {
    // For "a\nb\nc\n" the reads give b, c and a failing read at the end, each counted, so 3;
    // without the last line end, c's read sets eof and the count is 2.
    std::getline(in, line);
    ++head.layerCount;
    if (in.bad()) break;
  }
  return head;
}

std::string SubstrateName(const std::string& summaryLine) {
  size_t end = summaryLine.size();
  for (const char* word : {"FIX", "ROT"}) {
    size_t at = summaryLine.find(word);
    // at >= 2 keeps the cut at index 1 or later; only each word's first occurrence is tried.
    if (at != std::string::npos && at >= 2) end = std::min(end, at - 1);
  }
  return summaryLine.substr(0, end);
}

std::string LayersText(int layerCount, const std::string& layerFileName) {
  size_t kept = layerFileName.size() > 4 ? layerFileName.size() - 4 : 0;
  return StringPrintf("%d (%s)", layerCount, layerFileName.substr(0, kept).c_str());
}

// What TovrinW's displays show: the number formats, and the texts the
// start-up makes of the station's files.
#ifndef TOVRIN_TOVRINW_DISPLAY_TEXTS_H_
#define TOVRIN_TOVRINW_DISPLAY_TEXTS_H_

#include <istream>
#include <string>

// "%.1f", "%.2f" below 10, "%.3f" below 1 (each comparison strict): the
// energies and LETs of the displays.
std::string FormatThreeStep(double value);

// "0" for exactly 0, otherwise the given format: the effective LET (three
// steps) and range ("%.1f").
std::string FormatThreeStepOrZero(double value);
std::string FormatOneDecimalOrZero(double value);

// The beam's energy per nucleon: "Infinite!" for a mass of exactly 0,
// otherwise the three-step format.
std::string FormatEnergyPerNucleon(double energy, double mass);

// "LayerSummary.dat": its first line and the layer count, the number of
// further line reads until the end of the file (the number of lines when
// every line ends with a line end; 0 for an empty file).
struct LayerSummaryHead {
  std::string firstLine;
  int layerCount = 0;
};
LayerSummaryHead ReadLayerSummaryHead(std::istream& in);

// The first layer's name from the summary's first line: the line ends
// before the character in front of the first "FIX", and likewise of the
// first "ROT", each only where the word starts at the third character or
// later; the earlier cut wins. A summary line "Silicon   ROT   0 um" gives
// the name and two blanks.
std::string SubstrateName(const std::string& summaryLine);

// "%d (%s)": the layer count and the layer file's name without its last
// four characters (".lay"); a name of four characters or fewer leaves
// nothing of the name.
std::string LayersText(int layerCount, const std::string& layerFileName);

#endif  // TOVRIN_TOVRINW_DISPLAY_TEXTS_H_

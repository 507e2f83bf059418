/*
 * Turns a layer table into readable text: a one-line summary per layer, and a details report with
 * a heading and a block per layer and per element. The caller passes the unit-name table to use,
 * so the same code serves both spellings. Element names are looked up by atomic number. Codes
 * outside a table's range print as an empty string instead of failing, and every double goes
 * through FormatDefault.
 */
#include "common/station/layer_reports.h"

#include "common/text_io.h"

// Both tables are indexed by ThicknessUnit code.
const ThicknessUnitNames kPlywrightUnitNames = {"um", "mm", "cm", "mil", "mg/cm2"};
// Each name starts with a blank, and the writers already put " " before the unit, so this table
// yields two blanks, as in "25.4  mil".
const ThicknessUnitNames kPlypickerUnitNames = {" um", " mm", " cm", " mil", " mg/cm2"};

namespace {

// As the station has always spelled them (flourine and thalium included).
constexpr std::array<const char*, 118> kElementNames = {
    "hydrogen",     "helium",        "lithium",     "beryllium",   "boron",        "carbon",
    "nitrogen",     "oxygen",        "flourine",    "neon",        "sodium",       "magnesium",
    "aluminum",     "silicon",       "phosphorus",  "sulfur",      "chlorine",     "argon",
    "potassium",    "calcium",       "scandium",    "titanium",    "vanadium",     "chromium",
    "manganese",    "iron",          "cobalt",      "nickel",      "copper",       "zinc",
    "gallium",      "germanium",     "arsenic",     "selenium",    "bromine",      "krypton",
    "rubidium",     "strontium",     "yttrium",     "zirconium",   "niobium",      "molybdenum",
    "technetium",   "ruthenium",     "rhodium",     "palladium",   "silver",       "cadmium",
    "indium",       "tin",           "antimony",    "tellurium",   "iodine",       "xenon",
    "cesium",       "barium",        "lanthanum",   "cerium",      "praseodymium", "neodymium",
    "promethium",   "samarium",      "europium",    "gadolinium",  "terbium",      "dysprosium",
    "holmium",      "erbium",        "thulium",     "ytterbium",   "lutetium",     "hafnium",
    "tantalum",     "tungsten",      "rhenium",     "osmium",      "iridium",      "platinum",
    "gold",         "mercury",       "thalium",     "lead",        "bismuth",      "polonium",
    "astatine",     "radon",         "francium",    "radium",      "actinium",     "thorium",
    "protactinium", "uranium",       "neptunium",   "plutonium",   "americium",    "curium",
    "berkelium",    "californium",   "einsteinium", "fermium",     "mendelevium",  "nobelium",
    "lawrencium",   "rutherfordium", "dubnium",     "seaborgium",  "bohrium",      "hassium",
    "meitnerium",   "darmstadtium",  "roentgenium", "copernicium", "ununtrium",    "ununquadium",
    "ununpentium",  "ununhexium",    "ununseptium", "ununoctium"};

// Only 0 and 1 are named; any other value gives an empty status. The summary line differs here: it
// shows FIX for every value except 1.
const char* RotationStatus(int rotating) {
  if (rotating == 1) return "rotating";
  if (rotating == 0) return "fixed";
  return "";
}

// number is the element's 1-based position in the layer, not its atomic number.
void WriteElementDetails(std::ostream& out, int number, const LayerElement& e) {
  out << "   Element " << number << ": " << ElementName(e.z) << "\n"
      << "      Atomic number = " << e.z << "\n"
      << "      Molar mass (g) = " << FormatDefault(e.molarMass) << "\n"
      << "      Number of atoms per molecule = " << FormatDefault(e.atomsPerMolecule) << "\n"
      << "      Mass fraction in molecule = " << FormatDefault(e.massFraction) << "\n";
}

void WriteOneLayerDetails(std::ostream& out, int k, const LayerRecord& layer,
                          const ThicknessUnitNames& names) {
  out << "\n"
      << "Layer " << k << ": " << layer.name << "\n"
      << "   Layer density (g/cm3) = " << FormatDefault(layer.density) << "\n"
      << "   Status: " << RotationStatus(layer.rotating) << "\n"
      << "   Number of elements in molecule = " << layer.elementCount << "\n";
  // The loop also stops at MaxElements, so a stored elementCount above 10 never indexes past the
  // array, while the count line above still prints the stored value.
  for (int i = 0; i < layer.elementCount && i < MaxElements; ++i)
    WriteElementDetails(out, i + 1, layer.elements[i]);
  out << "   Total molar mass (g) = " << FormatDefault(layer.totalMolarMass) << "\n"
      << "   Layer thickness = " << FormatDefault(layer.thickness) << " "
      << UnitName(names, layer.unit) << "\n";
}

}  // namespace

// For the five-entry tables, codes 0..4 select a name; a negative code or 5 and above gives "".
const char* UnitName(const ThicknessUnitNames& names, int unit) {
  return unit >= 0 && unit < static_cast<int>(names.size()) ? names[unit] : "";
}

// Atomic number z sits at index z-1, so 1 gives index 0 and 118 gives the last entry; 0 and 119
// give "".
const char* ElementName(int z) {
  return z >= 1 && z <= static_cast<int>(kElementNames.size()) ? kElementNames[z - 1] : "";
}

// ROT only when rotating is exactly 1; 0, 2 or any other value prints FIX.
void WriteLayerSummaryLine(std::ostream& out, const LayerRecord& layer,
                           const ThicknessUnitNames& names) {
  out << layer.name << "   " << (layer.rotating == 1 ? "ROT" : "FIX") << "   "
      << FormatDefault(layer.thickness) << " " << UnitName(names, layer.unit) << "\n";
}

// Layers are numbered from 0 up to table.last inclusive; an empty table (last -1) writes only the
// heading line.
void WriteLayerDetails(std::ostream& out, const std::string& layerFileName, const LayerTable& table,
                       const ThicknessUnitNames& names) {
  out << "Layer data from file \"" << layerFileName << "\"\n";
  for (int k = 0; k <= table.last; ++k) WriteOneLayerDetails(out, k, table.layers[k], names);
}

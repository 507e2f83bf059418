/*
 * Builds the texts of the three element files from one table of symbols and names for atomic
 * numbers 1 to 92, and writes them into a working folder. EveryLine walks the table in order and
 * hands each formatter Z with its element, so line Z of every file belongs to the same element.
 * Each text has one line per element, each line ending in a newline.
 */
#include "testing/element_files.h"

#include <functional>
#include <iterator>

namespace {

// Both fields point at string literals in the table, so nothing is allocated until a line is
// formatted.
struct Element {
  const char* symbol;
  const char* name;
};

// Atomic numbers 1 to 92, in order.
constexpr Element kElements[] = {
    {"H", "hydrogen"},    {"He", "helium"},     {"Li", "lithium"},      {"Be", "beryllium"},
    {"B", "boron"},       {"C", "carbon"},      {"N", "nitrogen"},      {"O", "oxygen"},
    {"F", "fluorine"},    {"Ne", "neon"},       {"Na", "sodium"},       {"Mg", "magnesium"},
    {"Al", "aluminium"},  {"Si", "silicon"},    {"P", "phosphorus"},    {"S", "sulfur"},
    {"Cl", "chlorine"},   {"Ar", "argon"},      {"K", "potassium"},     {"Ca", "calcium"},
    {"Sc", "scandium"},   {"Ti", "titanium"},   {"V", "vanadium"},      {"Cr", "chromium"},
    {"Mn", "manganese"},  {"Fe", "iron"},       {"Co", "cobalt"},       {"Ni", "nickel"},
    {"Cu", "copper"},     {"Zn", "zinc"},       {"Ga", "gallium"},      {"Ge", "germanium"},
    {"As", "arsenic"},    {"Se", "selenium"},   {"Br", "bromine"},      {"Kr", "krypton"},
    {"Rb", "rubidium"},   {"Sr", "strontium"},  {"Y", "yttrium"},       {"Zr", "zirconium"},
    {"Nb", "niobium"},    {"Mo", "molybdenum"}, {"Tc", "technetium"},   {"Ru", "ruthenium"},
    {"Rh", "rhodium"},    {"Pd", "palladium"},  {"Ag", "silver"},       {"Cd", "cadmium"},
    {"In", "indium"},     {"Sn", "tin"},        {"Sb", "antimony"},     {"Te", "tellurium"},
    {"I", "iodine"},      {"Xe", "xenon"},      {"Cs", "caesium"},      {"Ba", "barium"},
    {"La", "lanthanum"},  {"Ce", "cerium"},     {"Pr", "praseodymium"}, {"Nd", "neodymium"},
    {"Pm", "promethium"}, {"Sm", "samarium"},   {"Eu", "europium"},     {"Gd", "gadolinium"},
    {"Tb", "terbium"},    {"Dy", "dysprosium"}, {"Ho", "holmium"},      {"Er", "erbium"},
    {"Tm", "thulium"},    {"Yb", "ytterbium"},  {"Lu", "lutetium"},     {"Hf", "hafnium"},
    {"Ta", "tantalum"},   {"W", "tungsten"},    {"Re", "rhenium"},      {"Os", "osmium"},
    {"Ir", "iridium"},    {"Pt", "platinum"},   {"Au", "gold"},         {"Hg", "mercury"},
    {"Tl", "thallium"},   {"Pb", "lead"},       {"Bi", "bismuth"},      {"Po", "polonium"},
    {"At", "astatine"},   {"Rn", "radon"},      {"Fr", "francium"},     {"Ra", "radium"},
    {"Ac", "actinium"},   {"Th", "thorium"},    {"Pa", "protactinium"}, {"U", "uranium"}};

// Z runs from 1 to the table's size and indexes at z - 1. Every line, the last too, gets "\n", so
// each text ends in a newline with no empty line.
std::string EveryLine(const std::function<std::string(int z, const Element&)>& line) {
  std::string text;
  // The count comes from std::size, so a longer table lengthens every file alike.
  for (int z = 1; z <= static_cast<int>(std::size(kElements)); ++z)
    text += line(z, kElements[z - 1]) + "\n";
  return text;
}

}  // namespace

std::string ElementIdentifiersText() {
  return EveryLine([](int z, const Element& e) {
    // Example: z 20 with {"Ca", "calcium"} gives "20 Ca (calcium)".
    return std::to_string(z) + " " + e.symbol + " (" + e.name + ")";
  });
}

std::string ElementSymbolsText() {
  return EveryLine([](int, const Element& e) { return std::string(e.symbol); });
}

std::string ElementNamesText() {
  return EveryLine([](int, const Element& e) { return std::string(e.name); });
}

// The demo folder uses these same three names; each text goes to the file whose name matches its
// builder.
void WriteElementFiles(const WorkingFolder& folder) {
  folder.Write("ChemicalElementIdentifiers.dat", ElementIdentifiersText());
  folder.Write("ChemicalElementSymbols.dat", ElementSymbolsText());
  folder.Write("ChemicalElementNames.dat", ElementNamesText());
}

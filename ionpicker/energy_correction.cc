#include "ionpicker/energy_correction.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "common/text_io.h"

namespace {

// The listed names begin with the energy per nucleon in this many
// characters ("15.0", "9.40").
constexpr size_t kEnergyFieldWidth = 4;

}  // namespace

double EnergyIncrement(const std::string& text) {
  // from_chars reads decimal numbers only (no hexadecimal, whatever the
  // locale); it takes no '+', which a typed number may carry.
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;
  double value = 0;
  std::from_chars_result read = std::from_chars(begin, end, value, std::chars_format::general);
  return read.ec == std::errc() && std::isfinite(value) ? value : 0;
}

void CorrectListedEnergy(double increment, ListedBeamRecord& record, std::string& name) {
  record.energy += increment * record.mass;
  name.erase(0, kEnergyFieldWidth);
  if (record.mass != 0) name = StringPrintf("%.2f", record.energy / record.mass) + name;
}

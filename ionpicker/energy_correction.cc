#include "ionpicker/energy_correction.h"

#include "common/text_io.h"

namespace {

// The listed names begin with the energy per nucleon in this many
// characters ("15.0", "9.40").
constexpr size_t kEnergyFieldWidth = 4;

}  // namespace

void CorrectListedEnergy(double increment, ListedBeamRecord& record, std::string& name) {
  record.energy += increment * record.mass;
  name.erase(0, kEnergyFieldWidth);
  if (record.mass != 0) name = StringPrintf("%.2f", record.energy / record.mass) + name;
}

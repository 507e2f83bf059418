#include "common/beam/range_table.h"

#include <cmath>

#include "common/beam/calculation_error.h"
#include "common/calc/calculation_run.h"
#include "common/frame/written_file.h"
#include "common/text_io.h"

namespace {

constexpr double kGridStep = 0.01;  // MeV/u
constexpr double kGridEnd = 0.001;  // the last grid goal lies above this

// "%#8.4g": the LETs keep four significant digits, zeros included.
constexpr NumberFormat kLetFormat{'g', 4, 8, true};

// The LET along the ion's path as seen across a tilted device.
double Effective(double let, double cosT) { return cosT == 0 ? let : std::fabs(let / cosT); }

std::string EnergyPerNucleonText(double e) { return StringPrintf(e < 1 ? "%.3f" : "%.2f", e); }

std::string Title(const RangeTableInput& in) {
  return in.beamName + "   at " + EnergyPerNucleonText(in.entryEnergy) + " MeV/amu (" +
         StringPrintf("%.0f", in.mass * in.entryEnergy) + " MeV)   in " + in.substrateName +
         " at " + StringPrintf("%.3f", in.measuredT) + " " + in.tLabel +
         "   LET = " + FormatDefault(in.entryLet) +
         "   eLET = " + FormatDefault(Effective(in.entryLet, in.cosT)) +
         "   A = " + FormatDefault(in.mass);
}

class RangeTableWriter {
 public:
  // The highest LET starts at the entry.
  RangeTableWriter(std::ostream& out, const RangeTableInput& in)
      : out_(out), in_(in), highestLet_(in.entryLet), highestEnergy_(in.entryEnergy) {}

  // "%8.2f %10.3f %7.1f %7.1f   %#8.4g   %#8.4g".
  void Row(double e, double depth, double let) {
    rows_.Number(e, {'f', 2, 8}).Text(" ").Number(in_.mass * e, {'f', 3, 10}).Text(" ");
    rows_.Number(depth, {'f', 1, 7}).Text(" ").Number(std::fabs(depth * in_.cosT), {'f', 1, 7});
    rows_.Text("   ").Number(let, kLetFormat).Text("   ");
    rows_.Number(Effective(let, in_.cosT), kLetFormat).EndLine();
  }

  // Only the grid points compete for the highest LET, not the point at rest.
  void GridPoint(double e, double let) {
    // On equal LETs the later, lower-energy point wins.
    if (let >= highestLet_) {
      highestLet_ = let;
      highestEnergy_ = e;
    }
  }

  void Trailer() {
    rows_.Flush();
    out_ << "\n"
         << "Highest LET: " << FormatDefault(highestLet_)
         << ",  highest effective LET: " << FormatDefault(Effective(highestLet_, in_.cosT))
         << "  at  E = " << FormatDefault(highestEnergy_) << " MeV/u"
         << "  or  " << FormatDefault(in_.mass * highestEnergy_) << " MeV"
         << "\n"
         << "\n";
  }

  double highestTotalEnergy() const { return in_.mass * highestEnergy_; }

 private:
  std::ostream& out_;
  const RangeTableInput& in_;
  double highestLet_;
  double highestEnergy_;
  BlockWriter rows_{out_};  // written to out_ before the trailer
};

}  // namespace

RangeTableOutput WriteRangeTable(std::ostream& out, platform::Dialog* owner,
                                 const RangeTableInput& in, CalculatorResults& results,
                                 CalculationRun& run) {
  out << Title(in) << "\n\n"
      << "   MeV/u        MeV    (nom)um(eff)   (nom)MeVcm2/mg(eff)"
      << (in.legacy ? "   LEGACY CALCULATIONS" : "") << "\n\n";
  RangeTableWriter table(out, in);
  table.Row(in.entryEnergy, 0, in.entryLet);

  const std::string passName = in.substrateName + " range";
  double e = in.entryEnergy;
  double depth = 0;
  // One pass towards goal; false (after its message) when it failed or
  // left the energy where it was, which would step the grid for ever.
  auto pass = [&](double goal) {
    int code = ComputeLayerPassage(in.substrate, in.mass, in.z, e, goal, kMatchEnergy,
                                   in.compoundIndex, results, run);
    ReportCalculationError(owner, code, passName);
    if (code != kPassDone || !(results.FinalEnergy < e)) return false;
    e = results.FinalEnergy;
    depth += results.Depth * 10 / in.substrate.LayerDensity;
    table.Row(e, depth, results.Let);
    return true;
  };
  bool ok = true;
  for (double goal = std::trunc(e * 100) / 100 - kGridStep; ok && goal > kGridEnd;
       goal = e - kGridStep) {
    ok = pass(goal);
    if (ok) table.GridPoint(e, results.Let);
  }
  if (ok) pass(0);
  table.Trailer();
  return {depth, table.highestTotalEnergy()};
}

RangeTableOutput WriteRangeTable(platform::Dialog* owner, const RangeTableInput& in,
                                 CalculatorResults& results, CalculationRun& run) {
  RangeTableOutput output;
  StageFileOrExit(owner, kRangeTableFile, kRangeTableOpeningError, [&](std::ostream& out) {
    output = WriteRangeTable(out, owner, in, results, run);
  });
  return output;
}

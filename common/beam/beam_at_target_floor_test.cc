// The benchmark's floor (testing/stopping_floor.h) against the stopping
// evaluations a whole beam-at-target computation really makes: as many, at
// the same energies, in the same layers, in the same order.
//
// Every evaluation goes through LayerStopping::At. This test's executable
// is linked with --wrap for that symbol (common/beam/CMakeLists.txt): the
// calls from the other objects reach the wrapper below, which makes the real
// evaluation and records it while a test listens. The production code and
// the programs are built and linked as ever. Should the call ever be
// inlined into the layer passage (link-time optimisation), the wrapper would
// see none and the test would fail, not pass unseen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "common/calc/layer_stopping.h"
#include "common/station/selection_marker.h"
#include "platform/headless_backend.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"
#include "testing/stopping_floor.h"

namespace {

struct Evaluation {
  double t;      // keV
  double total;  // MeV cm2/mg
};

std::vector<Evaluation>* g_listener = nullptr;

}  // namespace

// LayerStopping::At(double) const, with this first, as the C++ ABI calls it.
extern "C" StoppingPower __real__ZNK13LayerStopping2AtEd(const LayerStopping* self, double t);

extern "C" StoppingPower __wrap__ZNK13LayerStopping2AtEd(const LayerStopping* self, double t) {
  StoppingPower s = __real__ZNK13LayerStopping2AtEd(self, t);
  if (g_listener) g_listener->push_back({t, s.total});
  return s;
}

namespace {

using platform::Icon;

constexpr int kArgonZ = 18;

// The evaluations made while the beam is computed.
std::vector<Evaluation> ComputeAndRecord() {
  std::vector<Evaluation> made;
  g_listener = &made;
  SelectionMarker marker(SelectionKind::kBeam);
  RecomputeBeamAtTarget(nullptr, marker);
  g_listener = nullptr;
  return made;
}

bool Near(double a, double b, double relative) {
  return std::fabs(a - b) <= relative * std::fabs(b) + 1e-12;
}

struct FloorCase {
  const char* name;
  double energyPerNucleon;
  double s;  // the degrader foil
  std::vector<LayerRecord> upstream;
  const char* warning;  // nullptr when the beam reaches the device
};

TEST(BeamAtTargetFloorTest, MakesEachEvaluationOfTheComputationAgain) {
  const LayerRecord thickAluminium =
      ElementLayer("thick aluminium", 13, 26.982, 2.702, 1, kCentimetre);
  const FloorCase cases[] = {
      {"the benchmark's layers at 1 MeV/u",
       1,
       0,
       {Substrate(), Aluminium(5), ElementLayer("copper", 29, 63.546, 8.96, 1), Gold(0.5)},
       nullptr},
      {"behind the first foil", 15, 1, {Substrate(), Aluminium(10), Gold(1)}, nullptr},
      {"stopped in a layer",
       15,
       0,
       {Substrate(), thickAluminium},
       "Beam fully stopped in thick aluminium layer."},
      {"stopped in the degrader",
       1,
       8,
       {Substrate(), Gold(1)},
       "Beam fully stopped in Al degrader."},
  };
  for (const FloorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgramGlobals("Ionpicker", 6);
    WorkingFolder folder;
    StationSetup setup;
    setup.s = c.s;
    WriteStationFiles(folder, setup);
    WriteBeam(folder, 54, kArgonZ, kArgonMass, c.energyPerNucleon * kArgonMass, "40Ar @ K150");
    WriteLayerSet(folder, "Floor.lay", c.upstream, false);
    platform::HeadlessBackend backend;
    platform::ScopedBackend installed{backend};
    if (c.warning)
      backend.ExpectBox({.text = c.warning, .caption = "Ionpicker", .icon = Icon::Exclamation});

    const std::vector<Evaluation> made = ComputeAndRecord();
    const StoppingFloor floor({kArgonZ, kArgonMass}, c.upstream);
    ASSERT_GT(made.size(), 0u);
    ASSERT_EQ(static_cast<size_t>(floor.Evaluations()), made.size());

    // The trace keeps six digits of each energy; the floor's layer must
    // give the very stopping made at the exact one.
    size_t k = 0;
    size_t wrong = made.size();
    floor.ForEachEvaluation([&](const LayerStopping& stopping, double t) {
      if (wrong == made.size() &&
          !(Near(t, made[k].t, 1e-5) && stopping.At(made[k].t).total == made[k].total))
        wrong = k;
      ++k;
    });
    EXPECT_EQ(wrong, made.size()) << "evaluation " << wrong << " made at " << made[wrong].t
                                  << " keV, " << made[wrong].total;
  }
}

}  // namespace

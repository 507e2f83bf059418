/*
 * Tests LayerSetProblem on beam-ordered tables, and checks that LayerSetCanBePassed shows an error
 * box only for a set it refuses, using a headless backend that matches each shown box against the
 * boxes it expects.
 */
#include "common/station/layer_set_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/frame/messages.h"
#include "platform/headless_backend.h"

namespace {

// Builds a one-element layer with only the density, thickness and unit the checks read; rotating
// and total molar mass stay 0.
LayerRecord Layer(const std::string& name, double density, double thickness,
                  int unit = kMicrometre) {
  LayerRecord layer;
  layer.name = name;
  layer.density = density;
  layer.elementCount = 1;
  layer.elements[0] = {14, 28.0855, 1, 1};
  layer.thickness = thickness;
  layer.unit = unit;
  return layer;
}

// The layers in beam order, the substrate last.
LayerTable BeamOrder(const std::vector<LayerRecord>& layers) {
  // last is incremented before each store, so the first layer lands at index 0 and an empty vector
  // leaves last at -1.
  LayerTable table;
  for (const LayerRecord& layer : layers) table.layers[++table.last] = layer;
  return table;
}

constexpr const char* kEnding = " - beam parameters remain unchanged.";

// The cases set the rules against each other: density 0 is allowed in front but not for the
// substrate, a density fault outranks a thickness fault in the same layer, and of two faulty
// layers the one nearer the front is named.
TEST(LayerSetCheckTest, NamesTheFirstLayerTheBeamCannotPass) {
  const LayerRecord substrate = Layer("silicon", 2.33, 0);
  struct Case {
    const char* what;
    std::vector<LayerRecord> layers;
    std::string problem;
  } cases[] = {
      {"a set that can be passed", {Layer("gold", 19.32, 1), substrate}, ""},
      {"no layers at all", {}, ""},
      {"a spacer of density 0", {Layer("vacuum", 0, 100), substrate}, ""},
      {"a substrate of density 0",
       {Layer("gold", 19.32, 1), Layer("die", 0, 0)},
       "The density of the die layer is not positive - beam parameters remain unchanged."},
      {"a negative density in front, which no thickness message may hide",
       {Layer("foil", -2.7, 5), substrate},
       "The density of the foil layer is not positive - beam parameters remain unchanged."},
      {"a negative thickness",
       {Layer("foil   ", 2.7, -5), substrate},
       "The thickness of the foil layer is negative - beam parameters remain unchanged."},
      {"a negative areal thickness whatever the density",
       {Layer("coat", 0, -1, kMilligramPerSquareCentimetre), substrate},
       "The thickness of the coat layer is negative - beam parameters remain unchanged."},
      {"the first of two problems the beam meets",
       {Layer("front", 1, -1), Layer("back", -1, 1), substrate},
       "The thickness of the front layer is negative - beam parameters remain unchanged."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayerSetProblem(BeamOrder(c.layers), kEnding), c.problem) << c.what;
}

// The first call passes and must show no box. The expected box is queued before the refused call,
// and a pending count of 0 confirms it was shown. The text ends in kLayerInformationUnchanged, and
// the caption comes from MessageCaption.
TEST(LayerSetCheckTest, ARefusedSetIsShownAsAnError) {
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  MessageCaption = "Plypicker";
  EXPECT_TRUE(LayerSetCanBePassed(nullptr, BeamOrder({Layer("silicon", 2.33, 0)}), kEnding));
  backend.ExpectBox({.text = "The density of the silicon layer is not positive - layer "
                             "information remains unchanged.",
                     .caption = "Plypicker",
                     .icon = platform::Icon::Error});
  EXPECT_FALSE(LayerSetCanBePassed(nullptr, BeamOrder({Layer("silicon", 0, 0)}),
                                   kLayerInformationUnchanged));
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace

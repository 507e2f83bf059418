/*
 * Checks IsValidLayerFileName case by case: each reserved character, control characters, DEL and
 * the two dot names are refused, while blanks at either end, a byte above ASCII and other dotted
 * names pass.
 */
#include "plywright/layer_file_name.h"

#include <gtest/gtest.h>

namespace {

TEST(LayerFileNameTest, RefusesWhatAFileNameMayNotHold) {
  for (const char* bad :
       {"a/b", "a\\b", "C:stack", "st*ck", "st?ck", "\"stack\"", "<stack", "stack>", "a|b",
        "tab\there", "line\nend", "bell\a", "del\x7F", ".", ".."}) {
    EXPECT_FALSE(IsValidLayerFileName(bad)) << bad;
  }
}

TEST(LayerFileNameTest, AcceptsOrdinaryNames) {
  for (const char* good : {"Stack", "stack 2", " leading", "trailing ", "Kapton_25\xB5m", "v1.2",
                           "...", ".hidden", "a-b+c(d)[e]"}) {
    EXPECT_TRUE(IsValidLayerFileName(good)) << good;
  }
}

}  // namespace

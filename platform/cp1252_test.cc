/*
 * Checks both directions of the Windows-1252 and UTF-8 conversion: pairs of strings that must turn
 * into each other, a round trip of bytes 1 to 255, and the '?' that stands for characters and
 * broken sequences the code page cannot take.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp1252Test, ConvertsTheStationsSpecialCharactersBothWays) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  };
  const Case cases[] = {
      {"Nominal LET (MeVcm\xB2/mg):", "Nominal LET (MeVcm\u00B2/mg):"},
      {"Nominal range (\xB5m):", "Nominal range (\u00B5m):"},
      {"\x80 \x93quoted\x94 \x85", "\u20AC \u201Cquoted\u201D \u2026"},
      {"plain ASCII", "plain ASCII"},
      {"\xFF\xA0", "\u00FF\u00A0"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  }
}

TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  // This holds for the bytes 0x80 to 0x9F too, because ToByte finds each code point of the table
  // again at its own index.
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252Test, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("\u03B1 \u4E2D \U0001F600"), "? ? ?");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");      // sequence cut short
  EXPECT_EQ(Utf8ToCp1252("a\x80z"), "a?z");    // stray continuation byte
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82z"), "?z");  // bad continuation
}

}  // namespace
}  // namespace platform

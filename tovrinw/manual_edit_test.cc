/*
 * Checks CManual's filter with sample printable characters and control characters, including
 * Backspace, Enter, Esc, DEL and NUL.
 */
#include "tovrinw/manual_edit.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualEditTest, PrintableCharactersAndBlanksPassControlCharactersDoNot) {
  // The << int(c) prints a failing character's code, since control characters would not show.
  for (char c : {'a', 'Z', '0', ' ', '~', '%', '.'}) EXPECT_TRUE(CManual::OnChar(c)) << int(c);
  for (char c : {'\b', '\r', '\n', '\t', '\x1b', '\x03', '\x7f', '\0'})
    EXPECT_FALSE(CManual::OnChar(c)) << int(c);
}

}  // namespace

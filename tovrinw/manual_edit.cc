/*
 * Lets a typed character through when it is a blank or printable, casting to unsigned char so
 * negative chars stay within isprint's defined range.
 */
#include "tovrinw/manual_edit.h"

#include <cctype>

bool CManual::OnChar(char c) { return c == ' ' || std::isprint(static_cast<unsigned char>(c)); }

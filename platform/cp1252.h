// Windows-1252, the 8-bit code page of every text the programs handle, to
// and from UTF-8, which the desktop speaks. Only the window backend converts.
#ifndef TOVRIN_PLATFORM_CP1252_H_
#define TOVRIN_PLATFORM_CP1252_H_

#include <string>

namespace platform {

std::string Cp1252ToUtf8(const std::string& text);

// Characters the code page cannot hold, and broken UTF-8, become '?'.
std::string Utf8ToCp1252(const std::string& text);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_CP1252_H_

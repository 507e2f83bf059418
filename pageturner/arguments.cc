/*
 * Turns Pageturner's argument words into an Arguments value in one left-to-right pass, and builds
 * the usage line shown when that pass refuses them.
 */
#include "pageturner/arguments.h"

#include <string_view>

#include "platform/process.h"

namespace pageturner {

std::optional<Arguments> ParseArguments(int argc, const char* const* argv) {
  Arguments arguments;
  int next = 1;
  if (next < argc && std::string_view(argv[next]) == "--print") {
    arguments.print = true;
    ++next;
  }
  if (next < argc && std::string_view(argv[next]) == "--") {
    ++next;
  } else if (next < argc && argv[next][0] == '-') {
    return std::nullopt;  // an option Pageturner does not have
  }
  // Exactly one non-empty word must remain; with no word left next equals argc, so argv[next] is
  // never read.
  if (next != argc - 1 || argv[next][0] == '\0') return std::nullopt;
  arguments.file = argv[next];
  return arguments;
}

std::string Usage() {
  return std::string("usage: ") + platform::kTextViewer + " [--print] [--] FILE";
}

}  // namespace pageturner

// Pageturner's command line: "Pageturner FILE" shows the file and
// "Pageturner --print FILE" prints it; "--" before FILE ends the options,
// for a file whose name begins with "-". Anything else is a wrong argument
// list, answered with the usage and exit code 2.
#ifndef TOVRIN_PAGETURNER_ARGUMENTS_H_
#define TOVRIN_PAGETURNER_ARGUMENTS_H_

#include <optional>
#include <string>

namespace pageturner {

struct Arguments {
  bool print = false;
  std::string file;  // the bytes of the name as given
};

std::optional<Arguments> ParseArguments(int argc, const char* const* argv);

// "usage: Pageturner [--print] [--] FILE"
std::string Usage();

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_ARGUMENTS_H_

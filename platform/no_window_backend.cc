// Stand-in for builds without the window backend.
#include <iostream>

#include "platform/window_backend.h"

namespace platform {

std::unique_ptr<Backend> MakeWindowBackend(int&, char**) {
  std::cerr << "This build has no window backend; set TOVRIN_HEADLESS_SCRIPT "
               "to run a program without a window.\n";
  return nullptr;
}

}  // namespace platform

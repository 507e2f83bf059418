// The backend that shows dialogs in real windows on the desktop.
#ifndef TOVRIN_PLATFORM_WINDOW_BACKEND_H_
#define TOVRIN_PLATFORM_WINDOW_BACKEND_H_

#include <memory>

#include "platform/backend.h"

namespace platform {

// Null, with a message on stderr, when no window can be opened.
std::unique_ptr<Backend> MakeWindowBackend(int& argc, char** argv);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_WINDOW_BACKEND_H_

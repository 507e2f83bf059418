#include "tovrinw/marker_guard.h"

#include <cstdio>
#include <fstream>

#include "common/frame/messages.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "platform/program_exit.h"

namespace {

constexpr int kQuietLooks = 5;

// A folder of the marker's name is no marker: start-up then fails to create
// the marker itself, with its message.
bool MarkerPresent(const char* marker) { return OpenInputFile(marker).is_open(); }

}  // namespace

void MarkerGuard(platform::Dialog* owner, const char* marker, const std::string& text) {
  for (int looks = 1; MarkerPresent(marker); ++looks) {
    if (looks < kQuietLooks) {
      platform::WaitTicks(1000);
      continue;
    }
    platform::Answer answer =
        ShowMessage(owner, text, platform::Buttons::AbortRetryIgnore, platform::Icon::Exclamation,
                    /*defaultButton=*/1);
    if (answer == platform::Answer::Abort) platform::FatalExit(1);
    if (answer == platform::Answer::Ignore) {
      std::remove(marker);
      return;
    }
  }
}

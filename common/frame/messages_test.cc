#include "common/frame/messages.h"

#include <gtest/gtest.h>

#include "common/frame/frame_reset.h"
#include "platform/dialog.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"

namespace {

// A dialog whose timer tick fails fatally.
class FailingTicks : public platform::Dialog {
 public:
  FailingTicks() : platform::Dialog(platform::DialogTemplate{.id = 300, .title = "Ticks"}) {}
  int ticks = 0;

 protected:
  bool OnInitDialog() override {
    SetTimer(1, 1000);
    SetTimer(2, 500);
    return true;
  }
  void OnTimer(int) override {
    ++ticks;
    FailFatally(this, "Error opening file x.dat");
  }
};

// The fatal box stops the owner's timers before it opens: no tick under it
// raises the same box again.
TEST(FailFatallyTest, StopsTheOwnersTimersFirst) {
  ResetFrameState("Tovrin");
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  FailingTicks dialog;
  dialog.Open();
  backend.ExpectBox({.text = "Error opening file x.dat",
                     .caption = "Tovrin",
                     .icon = platform::Icon::Error,
                     .ticksWhileOpen = 3});
  EXPECT_THROW(backend.Tick(), platform::ProgramExit);
  EXPECT_EQ(dialog.ticks, 1);
  EXPECT_FALSE(backend.TimerRunning(dialog, 1));
  EXPECT_FALSE(backend.TimerRunning(dialog, 2));
}

}  // namespace

// What a program with windows asks of its surroundings before it opens
// one: whether there is a screen, and when a screenshot run takes its
// picture.
#ifndef TOVRIN_PLATFORM_DISPLAY_H_
#define TOVRIN_PLATFORM_DISPLAY_H_

namespace platform {

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM (offscreen) is set.
bool HasDisplay();

// How long the first window shows before TOVRIN_SCREENSHOT takes it: long
// enough for a few timer ticks to fill the displays.
inline constexpr int kScreenshotDelayMs = 3000;

}  // namespace platform

#endif  // TOVRIN_PLATFORM_DISPLAY_H_

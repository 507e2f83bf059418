// The frame's program-wide values, put back as they are when a program
// starts; ResetCommonState calls this, and the frame's own tests do.
#ifndef TOVRIN_COMMON_FRAME_FRAME_RESET_H_
#define TOVRIN_COMMON_FRAME_FRAME_RESET_H_

#include <string>

// The box caption becomes caption; the box text and the name buffer start
// empty.
void ResetFrameState(const std::string& caption);

#endif  // TOVRIN_COMMON_FRAME_FRAME_RESET_H_

// Modal message boxes: what is asked and what comes back.
#ifndef TOVRIN_PLATFORM_MESSAGE_BOX_H_
#define TOVRIN_PLATFORM_MESSAGE_BOX_H_

#include <string>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, AbortRetryIgnore };
enum class Icon { None, Error, Exclamation, Information, Question };
enum class Answer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxRequest {
  std::string text;  // Windows-1252
  std::string caption;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int defaultButton = 0;  // index into the buttons, from the left
};

// Names for messages and scripts ("Yes", "Exclamation", ...).
const char* ToString(Buttons buttons);
const char* ToString(Icon icon);
const char* ToString(Answer answer);
bool ParseAnswer(const std::string& name, Answer* answer);

// The answer a button at the given index of a button set stands for.
Answer AnswerAt(Buttons buttons, int index);
int ButtonCount(Buttons buttons);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_MESSAGE_BOX_H_

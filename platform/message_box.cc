/*
 * Names the buttons, icons and answers of a message box for messages and scripts, parses an answer
 * back from its name, and maps a button's place in a button set to the answer that button gives.
 */
#include "platform/message_box.h"

#include <array>

namespace platform {

namespace {

// Ordered as the Answer enumerators, because ToString and ParseAnswer convert between an Answer
// and an index into this table: index 5 is "Yes".
constexpr std::array<const char*, 7> kAnswerNames = {"Ok",     "Cancel", "Abort", "Retry",
                                                     "Ignore", "Yes",    "No"};

}  // namespace

const char* ToString(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return "Ok";
    case Buttons::OkCancel:
      return "OkCancel";
    case Buttons::YesNo:
      return "YesNo";
    case Buttons::AbortRetryIgnore:
      return "AbortRetryIgnore";
  }
  return "?";
}

const char* ToString(Icon icon) {
  switch (icon) {
    case Icon::None:
      return "None";
    case Icon::Error:
      return "Error";
    case Icon::Exclamation:
      return "Exclamation";
    case Icon::Information:
      return "Information";
    case Icon::Question:
      return "Question";
  }
  return "?";
}

const char* ToString(Answer answer) { return kAnswerNames[static_cast<size_t>(answer)]; }

bool ParseAnswer(const std::string& name, Answer* answer) {
  for (size_t i = 0; i < kAnswerNames.size(); ++i) {
    // The match is exact and case-sensitive, so "yes" is not found and *answer is left untouched.
    if (name == kAnswerNames[i]) {
      *answer = static_cast<Answer>(i);
      return true;
    }
  }
  return false;
}

int ButtonCount(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return 1;
    case Buttons::OkCancel:
    case Buttons::YesNo:
      return 2;
    case Buttons::AbortRetryIgnore:
      return 3;
  }
  return 1;
}

// Any index other than those tested gives the leftmost answer: OkCancel with index 1 gives Cancel,
// and with 0 or 7 gives Ok.
Answer AnswerAt(Buttons buttons, int index) {
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::OkCancel:
      return index == 1 ? Answer::Cancel : Answer::Ok;
    case Buttons::YesNo:
      return index == 1 ? Answer::No : Answer::Yes;
    case Buttons::AbortRetryIgnore:
      return index == 2 ? Answer::Ignore : (index == 1 ? Answer::Retry : Answer::Abort);
  }
  return Answer::Ok;
}

}  // namespace platform

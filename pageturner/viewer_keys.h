// The keys of a Pageturner window, as a Linux viewer has them: Esc and
// Ctrl+W close it, Ctrl+Home and Ctrl+End go to the start and the end,
// Ctrl+F opens the find bar and F3 finds the next match, and a help page
// goes back to the page before with Alt+Left or Backspace.
// In the find bar, Enter finds the next match and Esc closes the bar.
#ifndef TOVRIN_PAGETURNER_VIEWER_KEYS_H_
#define TOVRIN_PAGETURNER_VIEWER_KEYS_H_

#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

namespace pageturner {

void AddViewerKeys(QPlainTextEdit* view);
void AddViewerKeys(QTextEdit* view, std::function<void()> back);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_VIEWER_KEYS_H_

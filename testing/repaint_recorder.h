// For tests of handlers that show their progress while they run: records a
// control's text each time the dialog repaints it at once, which is all a
// window shows until the handler returns.
#ifndef TOVRIN_TESTING_REPAINT_RECORDER_H_
#define TOVRIN_TESTING_REPAINT_RECORDER_H_

#include <string>
#include <vector>

#include "platform/dialog.h"

class RepaintRecorder : public platform::DialogView {
 public:
  // Watches the control of the dialog until the recorder goes.
  RepaintRecorder(platform::Dialog& dialog, int id) : dialog_(dialog), id_(id) {
    dialog_.SetView(this);
  }
  ~RepaintRecorder() override { dialog_.SetView(nullptr); }
  RepaintRecorder(const RepaintRecorder&) = delete;
  RepaintRecorder& operator=(const RepaintRecorder&) = delete;

  void ControlChanged(int) override {}
  void Repaint(int id) override {
    if (id == id_) texts.push_back(dialog_.GetItemText(id));
  }
  void FrameChanged() override {}
  void Ended() override {}

  std::vector<std::string> texts;

 private:
  platform::Dialog& dialog_;
  int id_;
};

#endif  // TOVRIN_TESTING_REPAINT_RECORDER_H_

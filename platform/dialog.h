// The dialog model every program's window is built on. A dialog owns the
// state of its controls; a backend shows that state (or, headless, only
// keeps it) and feeds the user's input back through the User* calls, which
// route it to the handlers the dialog registered.
#ifndef TOVRIN_PLATFORM_DIALOG_H_
#define TOVRIN_PLATFORM_DIALOG_H_

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/message_box.h"

namespace platform {

struct Font {
  std::string face;  // empty: the dialog's own font
  int pointSize = 0;
  bool operator==(const Font&) const = default;
};

struct ControlState {
  std::string text;
  int check = 0;
  bool enabled = true;
  bool visible = true;
  bool readOnlyLook = false;  // edits: grey, not typed into
  std::vector<std::string> items;
  int selection = -1;
  Font font;
  int bitmap = 0;
  size_t textLimit = 0;  // 0: no limit on typing
};

// Told by the dialog when its state changes, so a window can follow it.
class DialogView {
 public:
  virtual ~DialogView() = default;
  virtual void ControlChanged(int id) = 0;
  virtual void Repaint(int id) = 0;
  virtual void FrameChanged() = 0;  // system menu, icon
  virtual void Ended() = 0;
};

class Dialog;

// What an edit that must hold a whole number reports when it holds none.
constexpr const char* kEnterAnInteger = "Enter an integer.";

// Moves values between dialog members and controls in one direction. A
// value that cannot be taken from its control ends the exchange: it and
// every value after it keep what they held.
class DataExchange {
 public:
  DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}
  bool saving() const { return saving_; }
  // True once a value could not be taken.
  bool failed() const { return failed_; }

  void Text(int id, std::string& value);
  // A whole number in an edit (blanks around it allowed). Text that is not
  // one is reported through the dialog's ReportInvalidEntry and fails the
  // exchange.
  void Int(int id, int& value);
  void Check(int id, bool& value);
  // Index of the checked radio button in the group that starts at firstId,
  // -1 when none is checked.
  void Radio(int firstId, int& index);
  // The text of the list's selected entry, "" without one. Showing selects
  // the first entry that begins with the text, in any case; with no such
  // entry, or an empty text, the selection stays as it was.
  void ListText(int id, std::string& value);
  // Limits what the user can type into an edit.
  void TextLimit(int id, size_t limit);

 private:
  Dialog& dialog_;
  bool saving_;
  bool failed_ = false;
};

class Dialog {
 public:
  using Handler = std::function<void()>;

  explicit Dialog(DialogTemplate tmpl);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  const DialogTemplate& Template() const { return template_; }
  const std::vector<ControlSpec>& Controls() const { return template_.controls; }
  bool HasControl(int id) const;
  const ControlSpec& Declaration(int id) const;
  const ControlState& State(int id) const;

  // Runs the dialog modally through the current backend; returns the value
  // given to EndDialog.
  int DoModal();

  // Control operations.
  void SetItemText(int id, const std::string& text);
  std::string GetItemText(int id) const;
  void ShowItem(int id, bool show);
  void EnableItem(int id, bool enable);
  void CheckItem(int id, int check);
  int IsChecked(int id) const;
  void SetReadOnlyLook(int id, bool readOnly);
  int ListAdd(int id, const std::string& text);
  void ListClear(int id);
  int ListCount(int id) const;
  std::string ListText(int id, int index) const;
  int ListCurSel(int id) const;
  void ListSetCurSel(int id, int index);
  void SetItemFont(int id, const Font& font);
  void SetPicture(int id, int bitmap);
  void SetTextLimit(int id, size_t limit);
  void SetFocusTo(int id);
  int Focus() const { return focus_; }
  void RepaintNow(int id);

  // The window frame.
  void AddSystemMenuItem(int command, const std::string& text);  // "" = separator
  const std::vector<std::pair<int, std::string>>& SystemMenu() const { return systemMenu_; }
  void SetIcon(int icon);
  int Icon() const { return icon_; }

  // Both directions of data exchange, as DoDataExchange binds them; false
  // when a value could not be taken from its control.
  bool UpdateData(bool saveAndValidate);

  void EndDialog(int result);
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  bool SetTimer(int id, int periodMs);
  void KillTimer(int id);
  // Stops every timer the dialog started, so that a program about to end
  // on a fatal box does not tick (and raise the same box again) under it.
  void KillTimers();

  Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                    platform::Icon icon, int defaultButton = 0);
  // A value that the data exchange could not take from control id: a box
  // with the dialog's title and the exclamation icon, then the focus goes
  // to the control.
  void ReportInvalidEntry(int id, const std::string& text);

  // Entry points for the user's actions and the backend's events. Input to
  // a hidden or disabled control is dropped, as a window would drop it.
  void Open();  // OnInitDialog, once
  void UserClick(int id);
  void UserCommand(int id);  // a command without a control, such as help
  void UserSetText(int id, const std::string& text);
  void UserChar(int id, char c);
  void UserSelect(int id, int index);
  // An arrow of an up-down control: step +1 for the up arrow, -1 for the
  // down arrow.
  void UserSpin(int id, int step);
  void UserEnter();
  void UserEscape();
  void UserClose();
  void UserSysCommand(int command);
  // The user moved the keyboard focus to control id (kNoId: a control
  // without one), or the window moved it off a control that went away.
  // Nothing is shown again: the window already shows it. A later
  // SetFocusTo of the control that had the focus is a move again.
  void UserFocus(int id) { focus_ = id; }
  // Whether the edit's character filter (and a digits-only style) lets c
  // through; a window asks before it lets an edit take a typed character.
  bool PassesCharFilter(int id, char c) const;
  void Paint() { OnPaint(); }
  void Destroy();  // OnDestroy, once
  void TimerTick(int id) { OnTimer(id); }

  void SetView(DialogView* view) { view_ = view; }

 protected:
  virtual bool OnInitDialog() { return true; }
  virtual void DoDataExchange(DataExchange&) {}
  virtual void OnOK();      // default: save the controls, end with OK
  virtual void OnCancel();  // default: end with Cancel
  virtual void OnClose() { OnCancel(); }
  virtual void OnTimer(int) {}
  virtual void OnSysCommand(int) {}
  virtual void OnPaint() {}
  virtual void OnDestroy() {}

  // The handler table: one handler per control and notification.
  void OnClicked(int id, Handler handler) { clicked_[id] = std::move(handler); }
  void OnEditChange(int id, Handler handler) { changed_[id] = std::move(handler); }
  void OnSelChange(int id, Handler handler) { selChanged_[id] = std::move(handler); }
  // An up-down control's arrow; the handler gets the step (+1 up, -1 down).
  void OnDeltaPos(int id, std::function<void(int)> handler) { deltaPos_[id] = std::move(handler); }
  // Decides which typed characters reach an edit.
  void SetCharFilter(int id, std::function<bool(char)> filter) {
    charFilters_[id] = std::move(filter);
  }

 private:
  ControlState& MutableState(int id);
  size_t IndexOf(int id) const;
  bool TakesInput(int id) const;
  void Changed(int id);
  void Fire(const std::map<int, Handler>& table, int id);
  void StoreText(int id, const std::string& text);  // raises the change
  void CheckRadioInGroup(int id);

  DialogTemplate template_;
  std::vector<ControlState> states_;
  std::vector<std::pair<int, std::string>> systemMenu_;
  std::map<int, Handler> clicked_;
  std::map<int, Handler> changed_;
  std::map<int, Handler> selChanged_;
  std::map<int, std::function<void(int)>> deltaPos_;
  std::map<int, std::function<bool(char)>> charFilters_;
  std::set<int> timers_;
  DialogView* view_ = nullptr;
  int focus_ = kNoId;
  int icon_ = 0;
  bool opened_ = false;
  bool destroyed_ = false;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_DIALOG_H_

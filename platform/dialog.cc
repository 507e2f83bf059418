/*
 * Keeps the state of every control and moves it between the controls, the dialog's members and the
 * handlers. The constructor builds one ControlState per template row. Each setter finds that row
 * by id, changes the state and tells the attached DialogView through Changed. The User* calls drop
 * input to hidden or disabled controls, change state the way a window would, then fire the handler
 * registered for the control; ids 1 and 2 fall back to OnOK and OnCancel. Each UpdateData call
 * runs DoDataExchange in one direction and stops taking values at the first one that fails.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "platform/backend.h"

namespace platform {

namespace {

// ReadOnlyEdit counts as an edit, so it also starts empty and raises its change handler when code
// sets its text.
bool IsEdit(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit;
}

// A whole number with nothing but blanks or tabs around it, within the
// range of int.
std::optional<int> ParseInt(const std::string& text) {
  // Empty or all-blank text has no digit to read and is rejected here.
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  size_t end = text.find_last_not_of(" \t") + 1;
  // from_chars takes no leading '+', so a single '+' is skipped; "+-1" and a lone "+" keep it and
  // fail.
  if (text[first] == '+' && first + 1 < end && text[first + 1] != '-') ++first;
  int value = 0;
  auto [stop, error] = std::from_chars(text.data() + first, text.data() + end, value);
  // Overflow such as "2147483648" gives an error. Trailing text stops short of end: "0x10" stops
  // after the 0, and "4 2" stops at the blank.
  if (error != std::errc() || stop != text.data() + end) return std::nullopt;
  return value;
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  // A prefix longer than the text never matches; an empty prefix matches any text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

void DataExchange::Text(int id, std::string& value) {
  // Once a value has failed, every later call leaves both its member and its control alone.
  if (failed_) return;
  if (saving_)
    value = dialog_.GetItemText(id);
  else
    dialog_.SetItemText(id, value);
}

void DataExchange::Int(int id, int& value) {
  if (failed_) return;
  if (!saving_) {
    dialog_.SetItemText(id, std::to_string(value));
    return;
  }
  // Only a whole number replaces value; otherwise value keeps what it held.
  if (std::optional<int> read = ParseInt(dialog_.GetItemText(id))) {
    value = *read;
    return;
  }
  // failed_ is set before the report, so the rest of this exchange is skipped.
  failed_ = true;
  dialog_.ReportInvalidEntry(id, kEnterAnInteger);
}

void DataExchange::ListText(int id, std::string& value) {
  if (failed_) return;
  // With no selection, the saved text is "", because ListText(id, -1) gives "".
  int selected = dialog_.ListCurSel(id);
  if (saving_) {
    value = dialog_.ListText(id, selected);
    return;
  }
  // An empty text leaves the selection as it is instead of clearing it.
  if (value.empty()) return;
  const std::vector<std::string>& items = dialog_.State(id).items;
  auto match = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
    return StartsWithIgnoringCase(item, value);
  });
  // ListSetCurSel fires no selection handler, so showing a value never looks like the user's
  // choice.
  if (match != items.end()) dialog_.ListSetCurSel(id, static_cast<int>(match - items.begin()));
}

void DataExchange::Check(int id, bool& value) {
  if (failed_) return;
  if (saving_)
    value = dialog_.IsChecked(id) != 0;
  else
    dialog_.CheckItem(id, value ? 1 : 0);
}

void DataExchange::Radio(int firstId, int& index) {
  if (failed_) return;
  // The group runs from firstId to the next control that starts a group.
  const auto& controls = dialog_.Controls();
  // If no control has that id, the loop never runs: saving yields -1 and showing changes nothing.
  auto it = std::find_if(controls.begin(), controls.end(),
                         [&](const ControlSpec& c) { return c.id == firstId; });
  // A group with nothing checked saves -1; if several are checked, the last one wins.
  if (saving_) index = -1;
  for (int n = 0; it != controls.end(); ++it, ++n) {
    // The group ends at the first control that is not a radio button, or at a later one carrying
    // kGroupStart; n > 0 skips the first button's own kGroupStart. With A(start), B, C,
    // Other(start), n runs from 0 to 2.
    if (it->kind != ControlKind::RadioButton || (n > 0 && (it->style & kGroupStart))) break;
    if (saving_) {
      if (dialog_.IsChecked(it->id)) index = n;
    } else {
      // An index of 2 checks the third button and unchecks the rest; an index outside the group
      // unchecks them all.
      dialog_.CheckItem(it->id, n == index ? 1 : 0);
    }
  }
}

void DataExchange::TextLimit(int id, size_t limit) {
  // The limit is applied only when showing, so it is in place before the user types.
  if (!saving_ && !failed_) dialog_.SetTextLimit(id, limit);
}

Dialog::Dialog(DialogTemplate tmpl) : template_(std::move(tmpl)) {
  states_.resize(template_.controls.size());
  for (size_t i = 0; i < states_.size(); ++i) {
    const ControlSpec& declared = template_.controls[i];
    ControlState& state = states_[i];
    state.visible = !(declared.style & kHidden);
    state.enabled = !(declared.style & kDisabled);
    state.readOnlyLook = declared.kind == ControlKind::ReadOnlyEdit;
    state.bitmap = declared.bitmap;
    // Edits and list boxes start empty; their caption is never used as content.
    if (!IsEdit(declared.kind) && declared.kind != ControlKind::ListBox)
      state.text = declared.caption;
  }
}

Dialog::~Dialog() = default;

size_t Dialog::IndexOf(int id) const {
  for (size_t i = 0; i < template_.controls.size(); ++i)
    if (template_.controls[i].id == id) return i;
  // An unknown id throws std::out_of_range, naming the dialog and the control, from every accessor
  // that goes through IndexOf.
  throw std::out_of_range("dialog " + std::to_string(template_.id) + " has no control " +
                          std::to_string(id));
}

bool Dialog::HasControl(int id) const {
  return std::any_of(template_.controls.begin(), template_.controls.end(),
                     [&](const ControlSpec& c) { return c.id == id; });
}

const ControlSpec& Dialog::Declaration(int id) const { return template_.controls[IndexOf(id)]; }

const ControlState& Dialog::State(int id) const { return states_[IndexOf(id)]; }

ControlState& Dialog::MutableState(int id) { return states_[IndexOf(id)]; }

void Dialog::Changed(int id) {
  if (view_) view_->ControlChanged(id);
}

void Dialog::Fire(const std::map<int, Handler>& table, int id) {
  auto it = table.find(id);
  if (it != table.end()) it->second();
}

int Dialog::DoModal() { return Current().RunModal(*this); }

void Dialog::StoreText(int id, const std::string& text) {
  ControlState& state = MutableState(id);
  // Setting the same text again does nothing: no view update and no change handler.
  if (state.text == text) return;
  state.text = text;
  Changed(id);
  // Edits report every change of their text, whoever made it.
  if (IsEdit(Declaration(id).kind)) Fire(changed_, id);
}

void Dialog::SetItemText(int id, const std::string& text) { StoreText(id, text); }

std::string Dialog::GetItemText(int id) const { return State(id).text; }

void Dialog::ShowItem(int id, bool show) {
  MutableState(id).visible = show;
  Changed(id);
}

void Dialog::EnableItem(int id, bool enable) {
  MutableState(id).enabled = enable;
  Changed(id);
}

void Dialog::CheckItem(int id, int check) {
  MutableState(id).check = check;
  Changed(id);
}

int Dialog::IsChecked(int id) const { return State(id).check; }

void Dialog::SetReadOnlyLook(int id, bool readOnly) {
  MutableState(id).readOnlyLook = readOnly;
  Changed(id);
}

int Dialog::ListAdd(int id, const std::string& text) {
  ControlState& state = MutableState(id);
  // Unsorted lists append. Sorted lists insert after any equal items, in std::string's byte-wise
  // order, so "a" added to {"b","c"} lands at index 0.
  auto where = state.items.end();
  if (Declaration(id).style & kSorted)
    where = std::upper_bound(state.items.begin(), state.items.end(), text);
  int index = static_cast<int>(where - state.items.begin());
  state.items.insert(where, text);
  Changed(id);
  return index;
}

void Dialog::ListClear(int id) {
  ControlState& state = MutableState(id);
  state.items.clear();
  state.selection = -1;
  Changed(id);
}

int Dialog::ListCount(int id) const { return static_cast<int>(State(id).items.size()); }

std::string Dialog::ListText(int id, int index) const {
  const ControlState& state = State(id);
  // An index out of range, including -1 for no selection, gives "" rather than throwing.
  if (index < 0 || index >= static_cast<int>(state.items.size())) return "";
  return state.items[index];
}

int Dialog::ListCurSel(int id) const { return State(id).selection; }

void Dialog::ListSetCurSel(int id, int index) {
  ControlState& state = MutableState(id);
  // Any index outside the list, such as 5 in a list of 3, becomes -1 (no selection).
  state.selection = index >= 0 && index < static_cast<int>(state.items.size()) ? index : -1;
  Changed(id);
}

void Dialog::SetItemFont(int id, const Font& font) {
  MutableState(id).font = font;
  Changed(id);
}

void Dialog::SetPicture(int id, int bitmap) {
  MutableState(id).bitmap = bitmap;
  Changed(id);
}

void Dialog::SetTextLimit(int id, size_t limit) {
  MutableState(id).textLimit = limit;
  Changed(id);
}

void Dialog::SetFocusTo(int id) {
  IndexOf(id);  // the control must exist
  focus_ = id;
  Changed(id);
}

void Dialog::RepaintNow(int id) {
  if (view_) view_->Repaint(id);
}

void Dialog::AddSystemMenuItem(int command, const std::string& text) {
  systemMenu_.emplace_back(command, text);
  if (view_) view_->FrameChanged();
}

void Dialog::SetIcon(int icon) {
  icon_ = icon;
  if (view_) view_->FrameChanged();
}

bool Dialog::UpdateData(bool saveAndValidate) {
  // Each call makes a fresh exchange, so a failure in an earlier call does not block this one.
  DataExchange exchange(*this, saveAndValidate);
  DoDataExchange(exchange);
  return !exchange.failed();
}

void Dialog::ReportInvalidEntry(int id, const std::string& text) {
  // The box comes first; the focus moves only after it returns.
  MessageBox(text, template_.title, Buttons::Ok, platform::Icon::Exclamation);
  SetFocusTo(id);
}

void Dialog::EndDialog(int result) {
  // Only the first call counts: a nested handler that ends again keeps the first result, and the
  // view hears Ended once.
  if (ended_) return;
  ended_ = true;
  result_ = result;
  if (view_) view_->Ended();
}

bool Dialog::SetTimer(int id, int periodMs) { return Current().SetTimer(*this, id, periodMs); }

void Dialog::KillTimer(int id) { Current().KillTimer(*this, id); }

Answer Dialog::MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                          platform::Icon icon, int defaultButton) {
  return Current().ShowMessageBox(this, {text, caption, buttons, icon, defaultButton});
}

void Dialog::OnOK() {
  UpdateData(true);
  EndDialog(kIdOk);
}

void Dialog::OnCancel() { EndDialog(kIdCancel); }

void Dialog::Open() {
  if (opened_) return;
  opened_ = true;
  OnInitDialog();
}

void Dialog::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  OnDestroy();
}

bool Dialog::TakesInput(int id) const {
  if (!HasControl(id)) return false;
  const ControlState& state = State(id);
  return state.visible && state.enabled;
}

void Dialog::CheckRadioInGroup(int id) {
  // Uncheck the other radio buttons of the group the clicked one is in.
  size_t index = IndexOf(id);
  size_t first = index;
  // Walks back to the first button of the group. It stops at a row with kGroupStart, or where the
  // row before is not a radio button. Clicking B in A(start), B, C gives A's row.
  while (first > 0 && !(template_.controls[first].style & kGroupStart) &&
         template_.controls[first - 1].kind == ControlKind::RadioButton)
    --first;
  for (size_t i = first; i < template_.controls.size(); ++i) {
    const ControlSpec& declared = template_.controls[i];
    if (declared.kind != ControlKind::RadioButton || (i > first && (declared.style & kGroupStart)))
      break;
    CheckItem(declared.id, i == index ? 1 : 0);
  }
}

void Dialog::UserClick(int id) {
  if (!TakesInput(id)) return;
  const ControlSpec& declared = Declaration(id);
  // The state changes before the command, so a click handler reads the new check state.
  switch (declared.kind) {
    case ControlKind::CheckBox:
      CheckItem(id, IsChecked(id) ? 0 : 1);
      break;
    case ControlKind::RadioButton:
      CheckRadioInGroup(id);
      break;
    case ControlKind::Picture:
      // A picture without kNotify sends no command.
      if (!(declared.style & kNotify)) return;
      break;
    case ControlKind::PushButton:
      break;
    // Edits, labels, lists and up-downs send no command on a click.
    default:
      return;
  }
  UserCommand(id);
}

void Dialog::UserCommand(int id) {
  // A registered handler replaces the default OK or Cancel behaviour; an id with neither does
  // nothing.
  if (clicked_.count(id))
    Fire(clicked_, id);
  else if (id == kIdOk)
    OnOK();
  else if (id == kIdCancel)
    OnCancel();
}

void Dialog::UserSetText(int id, const std::string& text) {
  // Only the Edit kind takes text from the user; a ReadOnlyEdit takes none.
  if (!TakesInput(id) || Declaration(id).kind != ControlKind::Edit) return;
  size_t limit = State(id).textLimit;
  // A limit of 0 means no limit. Otherwise the text is cut: "longer than five" with a limit of 5
  // stores "longe".
  StoreText(id, limit && text.size() > limit ? text.substr(0, limit) : text);
}

bool Dialog::PassesCharFilter(int id, char c) const {
  // Control characters (Backspace, Enter, Esc) pass a digits-only edit.
  unsigned char typed = static_cast<unsigned char>(c);
  // Bytes from 0x80 up count as >= ' ' here, so a digits-only edit rejects them too.
  if ((Declaration(id).style & kDigitsOnly) && typed >= ' ' && !std::isdigit(typed)) return false;
  auto filter = charFilters_.find(id);
  return filter == charFilters_.end() || filter->second(c);
}

void Dialog::UserChar(int id, char c) {
  // Keys reach the focused edit even when it is hidden, as long as it is
  // enabled: a hidden trap edit is how a keystroke stops a measurement.
  if (!HasControl(id) || !State(id).enabled) return;
  // The read-only look blocks typing, even in an Edit that was greyed at run time.
  if (!IsEdit(Declaration(id).kind) || State(id).readOnlyLook) return;
  // The filter also sees Backspace, Enter and Esc, so a filter that rejects them keeps them from
  // acting.
  if (!PassesCharFilter(id, c)) return;
  std::string text = State(id).text;
  if (c == '\b') {
    if (!text.empty()) text.pop_back();
  } else if (c == '\r' || c == '\n') {
    UserEnter();
    return;
  } else if (c == 27) {
    UserEscape();
    return;
  } else if (std::isprint(static_cast<unsigned char>(c)) || c == ' ' ||
             static_cast<unsigned char>(c) >= 0xA0) {
    // This branch is reached only for printable ASCII and bytes from 0xA0; the final else drops
    // other control bytes.
    size_t limit = State(id).textLimit;
    // When the text is already at the limit, the typed character is dropped and nothing is
    // replaced.
    if (limit && text.size() >= limit) return;
    text += c;
  } else {
    return;
  }
  StoreText(id, text);
}

void Dialog::UserSelect(int id, int index) {
  if (!TakesInput(id) || Declaration(id).kind != ControlKind::ListBox) return;
  ListSetCurSel(id, index);
  // Unlike ListSetCurSel called from code, a user's selection fires the handler.
  Fire(selChanged_, id);
}

void Dialog::UserSpin(int id, int step) {
  if (!TakesInput(id) || Declaration(id).kind != ControlKind::UpDown) return;
  auto handler = deltaPos_.find(id);
  // With no handler, the step is lost, since the control holds no value of its own.
  if (handler != deltaPos_.end()) handler->second(step);
}

void Dialog::UserEnter() {
  // Enter presses the default button, or OK when there is none.
  for (const ControlSpec& declared : template_.controls) {
    // Only the first default button is looked at. If it is hidden or disabled, Enter does nothing
    // and does not fall back to OK.
    if (declared.kind == ControlKind::PushButton && (declared.style & kDefaultButton)) {
      if (TakesInput(declared.id)) UserCommand(declared.id);
      return;
    }
  }
  // kIdOk goes through UserCommand, so a handler registered for id 1 replaces OnOK here as well.
  UserCommand(kIdOk);
}

void Dialog::UserEscape() { UserCommand(kIdCancel); }

void Dialog::UserClose() { OnClose(); }

void Dialog::UserSysCommand(int command) { OnSysCommand(command); }

}  // namespace platform

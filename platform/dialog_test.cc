/*
 * Exercises Dialog against a headless backend. TestTemplate lists one or more controls of each
 * kind with the styles under test. TestDialog records every click, edit change, selection change
 * and up-down step it is told of, and binds a fixed set of members in DoDataExchange. Each test
 * gets a fresh fixture, so handlers and state start from the template.
 */
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include "platform/headless_backend.h"

namespace platform {
namespace {

// The ids start at 10 to stay clear of kIdOk (1) and kIdCancel (2), whose clicks would otherwise
// go to OnOK and OnCancel.
enum : int {
  kButton = 10,
  kCheck,
  kRadioA,
  kRadioB,
  kRadioC,
  kOther,
  kEdit,
  kTrap,
  kList,
  kSortedList,
  kPicture,
  kClickPicture,
  kHiddenButton,
  kReadOnly,
  kNumber,
  kSpin,
  kOffSpin
};

DialogTemplate TestTemplate() {
  DialogTemplate t;
  t.id = 200;
  t.title = "Test";
  // Row order matters: kOther's kGroupStart ends the A-B-C group. kTrap is hidden but enabled, so
  // it still takes keys.
  t.controls = {
      {kButton, ControlKind::PushButton, "Go", {}, kDefaultButton},
      {kCheck, ControlKind::CheckBox, "Check", {}},
      {kRadioA, ControlKind::RadioButton, "A", {}, kGroupStart},
      {kRadioB, ControlKind::RadioButton, "B", {}},
      {kRadioC, ControlKind::RadioButton, "C", {}},
      {kOther, ControlKind::RadioButton, "Other group", {}, kGroupStart},
      {kEdit, ControlKind::Edit, "", {}},
      {kTrap, ControlKind::Edit, "", {}, kHidden},
      {kList, ControlKind::ListBox, "", {}, kNotify},
      {kSortedList, ControlKind::ListBox, "", {}, kSorted},
      {kPicture, ControlKind::Picture, "", {}, 0, 130},
      {kClickPicture, ControlKind::Picture, "", {}, kNotify, 138},
      {kHiddenButton, ControlKind::PushButton, "Hidden", {}, kHidden | kDisabled},
      {kReadOnly, ControlKind::ReadOnlyEdit, "", {}},
      {kNumber, ControlKind::Edit, "", {}, kDigitsOnly},
      {kSpin, ControlKind::UpDown, "", {}},
      {kOffSpin, ControlKind::UpDown, "", {}, kDisabled},
      {kNoId, ControlKind::StaticText, "Label", {}},
  };
  return t;
}

// Counts the notifications each control raised.
class TestDialog : public Dialog {
 public:
  TestDialog() : Dialog(TestTemplate()) {
    // kPicture and kHiddenButton get handlers too, so the tests can show that their clicks never
    // reach them; kRadioC gets none.
    for (int id :
         {kButton, kCheck, kRadioA, kRadioB, kOther, kClickPicture, kPicture, kHiddenButton})
      OnClicked(id, [this, id] { clicks.push_back(id); });
    OnEditChange(kEdit, [this] { ++editChanges; });
    OnEditChange(kTrap, [this] { ++trapChanges; });
    OnSelChange(kList, [this] { ++selChanges; });
    // Lets through only space up to 126, so Backspace, Enter and Esc never reach the trap.
    SetCharFilter(kTrap, [](char c) { return c == ' ' || (c > ' ' && c < 127); });
    for (int id : {kSpin, kOffSpin}) OnDeltaPos(id, [this](int step) { steps.push_back(step); });
  }
  // Order matters: Text is taken before Int and Check, and ListText after them, so a failing
  // number shows which values were taken.
  void DoDataExchange(DataExchange& dx) override {
    dx.Text(kEdit, text);
    dx.TextLimit(kEdit, 5);
    dx.Int(kNumber, number);
    dx.Check(kCheck, checked);
    dx.Radio(kRadioA, radio);
    dx.ListText(kList, listText);
  }
  std::vector<int> clicks;
  std::vector<int> steps;
  int number = 0;
  std::string listText;
  int editChanges = 0;
  int trapChanges = 0;
  int selChanges = 0;
  std::string text;
  bool checked = false;
  int radio = -1;
};

class DialogTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  // Members are built in declaration order, so the backend is installed before the dialog exists
  // and is removed only after the dialog is gone.
  ScopedBackend installed{backend};
  TestDialog dialog;
};

TEST_F(DialogTest, InitialStateFollowsTheTemplate) {
  // The button's caption becomes its text.
  EXPECT_EQ(dialog.GetItemText(kButton), "Go");
  EXPECT_FALSE(dialog.State(kHiddenButton).visible);
  EXPECT_FALSE(dialog.State(kHiddenButton).enabled);
  EXPECT_TRUE(dialog.State(kReadOnly).readOnlyLook);
  EXPECT_FALSE(dialog.State(kEdit).readOnlyLook);
  EXPECT_EQ(dialog.State(kPicture).bitmap, 130);
  // 999 is no control's id, so IndexOf throws.
  EXPECT_THROW(dialog.State(999), std::out_of_range);
}

TEST_F(DialogTest, ClicksToggleChecksAndRadioGroups) {
  dialog.UserClick(kCheck);
  EXPECT_EQ(dialog.IsChecked(kCheck), 1);
  dialog.UserClick(kCheck);
  EXPECT_EQ(dialog.IsChecked(kCheck), 0);

  // kOther belongs to the next group, so clicks within A-C must leave it checked.
  dialog.CheckItem(kOther, 1);
  dialog.UserClick(kRadioA);
  dialog.UserClick(kRadioB);
  EXPECT_EQ(dialog.IsChecked(kRadioA), 0);
  EXPECT_EQ(dialog.IsChecked(kRadioB), 1);
  EXPECT_EQ(dialog.IsChecked(kOther), 1) << "another group is left alone";
  // kRadioA and kRadioB each fired once, after their state changed.
  EXPECT_EQ(dialog.clicks, (std::vector<int>{kCheck, kCheck, kRadioA, kRadioB}));
}

TEST_F(DialogTest, InputToHiddenOrDisabledControlsIsDropped) {
  dialog.UserClick(kHiddenButton);
  dialog.EnableItem(kButton, false);
  dialog.UserClick(kButton);
  dialog.UserClick(kPicture);  // a picture without click notification
  dialog.UserClick(kClickPicture);
  // Only the notifying picture reaches its handler; the hidden, the disabled and the non-notifying
  // controls do not.
  EXPECT_EQ(dialog.clicks, (std::vector<int>{kClickPicture}));
}

TEST_F(DialogTest, EditChangeIsRaisedForEveryDifferentText) {
  dialog.SetItemText(kEdit, "abc");
  dialog.SetItemText(kEdit, "abc");
  dialog.UserSetText(kEdit, "abd");
  // Two changes: "abc" once, since the repeat does nothing, and "abd".
  EXPECT_EQ(dialog.editChanges, 2);
  dialog.SetItemText(kButton, "Again");  // buttons raise nothing
  EXPECT_EQ(dialog.editChanges, 2);
}

TEST_F(DialogTest, CharacterFilterKeepsControlCharactersOut) {
  // kTrap is hidden by its style; UserChar asks only that it be enabled.
  dialog.EnableItem(kTrap, true);
  dialog.UserChar(kTrap, 'x');
  dialog.UserChar(kTrap, ' ');
  dialog.UserChar(kTrap, '\b');
  dialog.UserChar(kTrap, '\r');
  dialog.UserChar(kTrap, 27);
  // 'x' and ' ' pass the filter. '\b', '\r' and 27 are rejected, so no character is removed and
  // the dialog does not end.
  EXPECT_EQ(dialog.GetItemText(kTrap), "x ");
  EXPECT_EQ(dialog.trapChanges, 2);
  EXPECT_FALSE(dialog.Ended()) << "Enter and Esc never got past the filter";
}

TEST_F(DialogTest, ADigitsOnlyEditTakesDigitsAndBackspaceFromTheKeyboard) {
  // The digits pass. 'a', ' ', '-', '.' and the byte 0xB5 fail the digits-only rule.
  for (char c : std::string("1a2 -3.\xB5")) dialog.UserChar(kNumber, c);
  EXPECT_EQ(dialog.GetItemText(kNumber), "123");
  dialog.UserChar(kNumber, '\b');
  EXPECT_EQ(dialog.GetItemText(kNumber), "12");
  dialog.UserChar(kNumber, '\r');
  // Enter passes the rule and finds kButton as the default, whose handler runs instead of ending
  // the dialog.
  EXPECT_EQ(dialog.clicks, (std::vector<int>{kButton})) << "Enter still presses the default";
}

TEST_F(DialogTest, TypingIntoAnEditWithoutFilter) {
  // '!' is printable and appended, then Backspace removes it.
  for (char c : std::string("hello!")) dialog.UserChar(kEdit, c);
  dialog.UserChar(kEdit, '\b');
  EXPECT_EQ(dialog.GetItemText(kEdit), "hello");
  dialog.UserChar(kReadOnly, 'x');
  EXPECT_EQ(dialog.GetItemText(kReadOnly), "");
}

TEST_F(DialogTest, ListsKeepOrderSortedOrNotAndReportSelection) {
  dialog.ListAdd(kList, "b");
  dialog.ListAdd(kList, "a");
  for (const char* item : {"b", "c"}) dialog.ListAdd(kSortedList, item);
  // upper_bound puts "a" before "b" in the sorted list.
  EXPECT_EQ(dialog.ListAdd(kSortedList, "a"), 0);
  EXPECT_EQ(dialog.State(kList).items, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(dialog.State(kSortedList).items, (std::vector<std::string>{"a", "b", "c"}));
  dialog.UserSelect(kList, 1);
  EXPECT_EQ(dialog.ListCurSel(kList), 1);
  EXPECT_EQ(dialog.ListText(kList, 1), "a");
  EXPECT_EQ(dialog.selChanges, 1);
  dialog.ListClear(kList);
  EXPECT_EQ(dialog.ListCurSel(kList), -1);
  EXPECT_EQ(dialog.ListCount(kList), 0);
}

TEST_F(DialogTest, DataExchangeRunsBothWays) {
  dialog.text = "value";
  dialog.checked = true;
  dialog.radio = 2;
  // Showing also puts "0" into kNumber and the limit of 5 on kEdit; both are needed below.
  dialog.UpdateData(false);
  EXPECT_EQ(dialog.GetItemText(kEdit), "value");
  EXPECT_EQ(dialog.IsChecked(kCheck), 1);
  // A radio value of 2 is the third button of the group that starts at kRadioA.
  EXPECT_EQ(dialog.IsChecked(kRadioC), 1);
  EXPECT_EQ(dialog.IsChecked(kOther), 0) << "the next group is not part of the radio";

  dialog.UserSetText(kEdit, "longer than five");
  dialog.UserClick(kRadioA);
  dialog.UserClick(kCheck);
  // Saving succeeds because kNumber holds "0". The checkbox was 1 after showing, so the click
  // turned it off.
  dialog.UpdateData(true);
  // The text was cut to the limit of 5 set by the earlier show.
  EXPECT_EQ(dialog.text, "longe");
  EXPECT_EQ(dialog.radio, 0);
  EXPECT_FALSE(dialog.checked);
}

TEST_F(DialogTest, AWholeNumberIsTakenWithBlanksAroundIt) {
  const std::pair<const char*, int> cases[] = {
      {"42", 42}, {" 42\t", 42}, {"+7", 7}, {"-3", -3}, {"0", 0}, {"2147483647", 2147483647}};
  for (const auto& [text, value] : cases) {
    dialog.number = -99;
    dialog.SetItemText(kNumber, text);
    EXPECT_TRUE(dialog.UpdateData(true)) << text;
    EXPECT_EQ(dialog.number, value) << text;
  }
  dialog.number = -12;
  dialog.UpdateData(false);
  EXPECT_EQ(dialog.GetItemText(kNumber), "-12");
}

TEST_F(DialogTest, AnEditWithoutAWholeNumberEndsTheExchangeThere) {
  // The cases: empty, blanks only, trailing text, an inner blank, an exponent, overflow, mixed
  // signs, hex and a lone sign.
  for (const char* text : {"", "  ", "4x", "4 2", "1e3", "2147483648", "+-1", "0x10", "-"}) {
    SCOPED_TRACE(text);
    dialog.text = "old";
    dialog.number = 5;
    dialog.checked = false;
    dialog.UserSetText(kEdit, "new");
    dialog.SetItemText(kNumber, text);
    dialog.CheckItem(kCheck, 1);
    // The focus starts elsewhere, so the move to kNumber can be seen.
    dialog.SetFocusTo(kButton);
    // Registers the one box that UpdateData must raise; a pending count of 0 afterwards shows it
    // was raised.
    backend.ExpectBox({.text = "Enter an integer.",
                       .caption = "Test",
                       .buttons = Buttons::Ok,
                       .icon = Icon::Exclamation});
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_EQ(dialog.text, "new") << "taken before the number";
    EXPECT_EQ(dialog.number, 5);
    EXPECT_FALSE(dialog.checked) << "after the number: as it was";
    EXPECT_EQ(dialog.Focus(), kNumber);
  }
}

TEST_F(DialogTest, AListExchangesTheTextOfItsSelectedEntry) {
  for (const char* item : {"20 Ca (calcium)", "48 Cd (cadmium)", "6 C (carbon)"})
    dialog.ListAdd(kList, item);
  // A valid number keeps Int from failing, which would skip the ListText after it.
  dialog.SetItemText(kNumber, "0");
  dialog.UpdateData(true);
  EXPECT_EQ(dialog.listText, "") << "nothing selected";
  dialog.UserSelect(kList, 1);
  dialog.UpdateData(true);
  EXPECT_EQ(dialog.listText, "48 Cd (cadmium)");

  // Showing selects the first entry that begins with the text, in any case.
  dialog.listText = "20 ca";
  dialog.UpdateData(false);
  // "20 ca" is a case-insensitive prefix of the first entry, at index 0.
  EXPECT_EQ(dialog.ListCurSel(kList), 0);
  // No entry begins with it, or the text is empty: the selection stays.
  for (const char* text : {"(carbon)", ""}) {
    dialog.listText = text;
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.ListCurSel(kList), 0) << text;
  }
  EXPECT_EQ(dialog.selChanges, 1) << "showing a selection is no user's choice";
}

TEST_F(DialogTest, UpDownArrowsReportTheirStep) {
  dialog.UserSpin(kSpin, 1);
  dialog.UserSpin(kSpin, -1);
  dialog.UserSpin(kOffSpin, 1);  // disabled
  dialog.UserSpin(kEdit, 1);     // not an up-down control
  EXPECT_EQ(dialog.steps, (std::vector<int>{1, -1}));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  dialog.UserEnter();
  // kButton is the default and has a handler, so Enter fires it and does not end the dialog.
  EXPECT_EQ(dialog.clicks, (std::vector<int>{kButton}));
  EXPECT_FALSE(dialog.Ended());
  dialog.UserEscape();
  // No handler is registered for kIdCancel, so OnCancel ends the dialog with that result.
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), kIdCancel);
}

TEST_F(DialogTest, EndingFromANestedHandlerEndsOnce) {
  dialog.EndDialog(kIdOk);
  // This call is ignored; the first result stays.
  dialog.EndDialog(kIdCancel);
  EXPECT_EQ(dialog.Result(), kIdOk);
}

}  // namespace
}  // namespace platform

/*
 * Checks that DialogWindow builds a widget for each entry of a dialog's control table, mirrors the
 * dialog's later state changes, and passes the user's clicks, keys and typed text to the dialog's
 * handlers. Each test runs SampleDialog under an installed HeadlessBackend. A WindowProbe drives
 * the window and reads back each widget's class, text, place, check and focus. Several tests call
 * ProcessEvents before reading widgets, so that queued updates have reached the screen first.
 */
#include "platform/qt/dialog_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <Qt>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/headless_backend.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/window_probe.h"
#include "platform/resources.h"

namespace platform {
namespace {

// Consecutive ids counting up from 10, one for each control the tests address. The group box and
// first label use kNoId, so they are reached only by their index in the table.
enum : int {
  kEdit = 10,
  kReadOnly,
  kGo,
  kCheck,
  kRadioA,
  kRadioB,
  kStop,
  kTrefoil,
  kList,
  kTrap,
  kOff,
  kHiddenLabel,
  kFiltered,
  kLimited,
  kSpin
};

// One control of each kind the tests need. Its style flags cover right and centred alignment, a
// default button, a radio group start, hidden and disabled controls and a notifying picture and
// list. The filter, text limit and spin handler come from SampleDialog rather than from the table.
DialogTemplate SampleTemplate() {
  DialogTemplate t;
  t.id = 300;
  // The title holds bytes above 127, so the first test checks that the window title gives them
  // back unchanged.
  t.title = "Sample \xB5m\xB2";
  t.width = 260;
  t.height = 160;
  t.controls = {
      {kNoId, ControlKind::GroupBox, "Group", {4, 4, 252, 150}},
      {kNoId, ControlKind::StaticText, "Range (\xB5m):", {10, 18, 60, 8}},
      {kEdit, ControlKind::Edit, "", {72, 16, 60, 12}, kRightAligned},
      {kReadOnly, ControlKind::ReadOnlyEdit, "", {136, 16, 60, 12}, kCentred},
      {kGo, ControlKind::PushButton, "&Go", {200, 16, 50, 14}, kDefaultButton},
      {kCheck, ControlKind::CheckBox, "Check", {10, 36, 50, 10}},
      {kRadioA, ControlKind::RadioButton, "A", {70, 36, 30, 10}, kGroupStart},
      {kRadioB, ControlKind::RadioButton, "B", {104, 36, 30, 10}},
      {kStop, ControlKind::Picture, "", {140, 34, 24, 24}, kNotify, kStopSignBitmap},
      {kTrefoil, ControlKind::Picture, "", {170, 34, 24, 24}, 0, kTrefoilBitmap},
      {kList, ControlKind::ListBox, "", {10, 62, 100, 50}, kNotify | kVerticalScroll},
      {kTrap, ControlKind::Edit, "", {120, 62, 40, 12}, kHidden | kDisabled},
      {kOff, ControlKind::PushButton, "Off", {170, 62, 50, 14}, kDisabled},
      {kHiddenLabel, ControlKind::StaticText, "Hidden", {120, 80, 40, 8}, kHidden},
      {kFiltered, ControlKind::Edit, "", {120, 96, 60, 12}},
      {kLimited, ControlKind::Edit, "", {120, 114, 60, 12}},
      {kSpin, ControlKind::UpDown, "", {184, 96, 10, 14}},
  };
  return t;
}

// Counts or records every handler call, so that tests can compare what reached the dialog with
// what the user did.
class SampleDialog : public Dialog {
 public:
  SampleDialog() : Dialog(SampleTemplate()) {
    // The id is captured by value, so each of the four controls counts under its own key.
    for (int id : {kGo, kRadioA, kRadioB, kStop}) OnClicked(id, [this, id] { ++clicks[id]; });
    OnClicked(kCheck, [this] {
      ++clicks[kCheck];
      // When a test sets refuseChecks, the click handler undoes the click, and the widget must
      // follow the dialog rather than the mouse.
      if (refuseChecks) CheckItem(kCheck, 0);
    });
    OnEditChange(kEdit, [this] { ++edits[kEdit]; });
    OnEditChange(kTrap, [this] { ++edits[kTrap]; });
    OnSelChange(kList, [this] { ++selections; });
    // Only non-digits pass, so typing "a1b2" leaves "ab".
    SetCharFilter(kFiltered, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    // Only characters 32 to 126 pass. Enter gives '\r' and Esc gives 27 from KeyChar, so both are
    // dropped before they can press the default button or cancel.
    SetCharFilter(kTrap, [](char c) { return c >= ' ' && c < 127; });
    // At most 3 characters, so typing "abcdef" leaves "abc".
    SetTextLimit(kLimited, 3);
    OnDeltaPos(kSpin, [this](int step) { steps.push_back(step); });
    OnClicked(kIdHelp, [this] { ++helps; });
  }
  // Esc and the window's close box both end here, and neither ends the dialog.
  void OnCancel() override { ++cancels; }
  void OnSysCommand(int command) override { sysCommands.push_back(command); }
  void OnPaint() override { ++paints; }

  bool refuseChecks = false;
  std::map<int, int> clicks;
  std::map<int, int> edits;
  int selections = 0;
  int cancels = 0;
  int paints = 0;
  std::vector<int> sysCommands;
  std::vector<int> steps;
  int helps = 0;
};

// Members are built in declaration order, so the headless backend is installed before the dialog
// is constructed and is still installed when the dialog is destroyed.
class DialogWindowTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  ScopedBackend installed{backend};
  SampleDialog dialog;
};

TEST_F(DialogWindowTest, EveryControlOfTheTableHasItsWidgetCaptionStateAndPlace) {
  WindowProbe probe(dialog);
  EXPECT_EQ(probe.Title(), "Sample \xB5m\xB2");
  // The window's size must be the whole 260 by 160 dialog-unit frame converted the same way as
  // each control.
  Rect frame = probe.ToPixels({0, 0, 260, 160});
  EXPECT_EQ(probe.Width(), frame.width);
  EXPECT_EQ(probe.Height(), frame.height);
  const auto& controls = dialog.Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlSpec& declared = controls[i];
    SCOPED_TRACE("control " + std::to_string(declared.id) + " " + declared.caption);
    ShownControl shown = probe.ControlAt(i);
    EXPECT_EQ(shown.widgetClass, WidgetClassFor(declared.kind));
    // Captions are compared only for kinds whose widget shows a caption. Edits and the list box
    // show their contents instead.
    if (!IsEditKind(declared.kind) && declared.kind != ControlKind::ListBox) {
      EXPECT_EQ(shown.text, declared.caption);
    }
    EXPECT_EQ(shown.visible, !(declared.style & kHidden));
    EXPECT_EQ(shown.enabled, !(declared.style & kDisabled));
    Rect place = probe.ToPixels(declared.rect);
    EXPECT_EQ(shown.pixels.x, place.x);
    EXPECT_EQ(shown.pixels.y, place.y);
    EXPECT_EQ(shown.pixels.width, place.width);
    EXPECT_EQ(shown.pixels.height, place.height);
    EXPECT_EQ(shown.hasPicture, declared.kind == ControlKind::Picture);
  }
  EXPECT_TRUE(probe.Control(kReadOnly).readOnly);
  EXPECT_FALSE(probe.Control(kEdit).readOnly);
}

TEST(DialogUnitsTest, ScaleWithTheFontsAverageWidthAndHeight) {
  DialogUnits units(6, 13);
  // The expected values fit x*6/4 and y*13/8, with each edge rounded on its own: left 15 and top
  // 32.5, rounded to 33; right 75 and bottom 55.25, rounded to 55. This gives a width of 60 and a
  // height of 22.
  QRect r = units.ToPixels({10, 20, 40, 14});
  EXPECT_EQ(r.x(), 15);
  EXPECT_EQ(r.y(), 33);       // 32.5 rounds up
  EXPECT_EQ(r.width(), 60);   // 75 - 15
  EXPECT_EQ(r.height(), 22);  // 55 - 33
  // Neighbours that touch in dialog units touch in pixels.
  QRect right = units.ToPixels({50, 20, 7, 14});
  EXPECT_EQ(right.x(), r.x() + r.width());
}

TEST_F(DialogWindowTest, TheDialogsStateChangesShowOnTheWidgets) {
  WindowProbe probe(dialog);
  dialog.SetItemText(kReadOnly, "9.845 \xB5m");
  dialog.EnableItem(kOff, true);
  dialog.ShowItem(kHiddenLabel, true);
  dialog.CheckItem(kCheck, 1);
  dialog.ListAdd(kList, "Log file");
  dialog.ListAdd(kList, "Range table");
  dialog.ListSetCurSel(kList, 1);
  dialog.SetItemFont(kReadOnly, {"MS Sans Serif", 12});
  dialog.SetReadOnlyLook(kEdit, true);
  dialog.SetPicture(kTrefoil, kCrossedTrefoilBitmap);
  probe.ProcessEvents();

  EXPECT_EQ(probe.Control(kReadOnly).text, "9.845 \xB5m");
  EXPECT_EQ(probe.Control(kReadOnly).pointSize, 12);
  // The font set on kReadOnly does not spread: the other edit keeps the point size it had.
  EXPECT_EQ(probe.Control(kEdit).pointSize, 8);
  EXPECT_TRUE(probe.Control(kOff).enabled);
  EXPECT_TRUE(probe.Control(kHiddenLabel).visible);
  EXPECT_EQ(probe.Control(kCheck).check, 1);
  EXPECT_EQ(probe.Control(kList).items, (std::vector<std::string>{"Log file", "Range table"}));
  EXPECT_EQ(probe.Control(kList).selection, 1);
  // SetReadOnlyLook makes the widget read-only as the probe sees it, although the table declared a
  // plain edit.
  EXPECT_TRUE(probe.Control(kEdit).readOnly);
  EXPECT_TRUE(probe.Control(kTrefoil).hasPicture);

  // Clearing the list also drops its selection back to -1, as the checks below show.
  dialog.ListClear(kList);
  dialog.ShowItem(kGo, false);
  probe.ProcessEvents();
  EXPECT_TRUE(probe.Control(kList).items.empty());
  EXPECT_EQ(probe.Control(kList).selection, -1);
  EXPECT_FALSE(probe.Control(kGo).visible);
}

TEST_F(DialogWindowTest, TheUsersInputReachesTheDialogsHandlers) {
  WindowProbe probe(dialog);
  probe.Click(kGo);
  probe.Click(kCheck);
  probe.Click(kRadioB);
  probe.Click(kStop);
  probe.Type(kEdit, "12\xB5");
  dialog.ListAdd(kList, "one");
  dialog.ListAdd(kList, "two");
  probe.SelectRow(kList, 1);

  EXPECT_EQ(dialog.clicks, (std::map<int, int>{{kGo, 1}, {kCheck, 1}, {kRadioB, 1}, {kStop, 1}}));
  // The check moved in the dialog's own state, not only on the widget.
  EXPECT_EQ(dialog.IsChecked(kCheck), 1);
  EXPECT_EQ(dialog.IsChecked(kRadioB), 1);
  EXPECT_EQ(probe.Control(kRadioB).check, 1);
  EXPECT_EQ(dialog.GetItemText(kEdit), "12\xB5");
  EXPECT_EQ(dialog.edits[kEdit], 3);  // one change a character
  EXPECT_EQ(dialog.ListCurSel(kList), 1);
  EXPECT_EQ(dialog.selections, 1);

  // A radio click moves the group's check in the dialog and on screen.
  probe.Click(kRadioA);
  EXPECT_EQ(dialog.IsChecked(kRadioB), 0);
  EXPECT_EQ(probe.Control(kRadioB).check, 0);
  EXPECT_EQ(probe.Control(kRadioA).check, 1);
}

TEST_F(DialogWindowTest, AListThatTakesTheFocusReportsNoSelection) {
  // Qt makes the first row current when a list without one gets the
  // keyboard focus; a station list box selects nothing until the user
  // chooses an entry.
  dialog.ListAdd(kList, "one");
  dialog.ListAdd(kList, "two");
  WindowProbe probe(dialog);
  // The window names each control's widget "control" followed by its id, in whichever top-level
  // window holds it.
  QListWidget* list = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (!list) list = top->findChild<QListWidget*>(QString("control%1").arg(kList));
  ASSERT_NE(list, nullptr);
  // A FocusIn with the tab reason is the case in which Qt would make the first row current. The
  // event is sent straight to the list.
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(list, &focus);
  probe.ProcessEvents();
  EXPECT_EQ(dialog.selections, 0);
  EXPECT_EQ(dialog.ListCurSel(kList), -1);
  EXPECT_EQ(probe.Control(kList).selection, -1);

  // A row the user actually chooses is still reported once.
  probe.SelectRow(kList, 0);
  EXPECT_EQ(dialog.selections, 1);
  EXPECT_EQ(dialog.ListCurSel(kList), 0);
}

TEST_F(DialogWindowTest, InputTheDialogRefusesLeavesNoTraceOnScreen) {
  WindowProbe probe(dialog);
  probe.Type(kFiltered, "a1b2");
  EXPECT_EQ(dialog.GetItemText(kFiltered), "ab");
  EXPECT_EQ(probe.Control(kFiltered).text, "ab");
  probe.Type(kLimited, "abcdef");
  EXPECT_EQ(dialog.GetItemText(kLimited), "abc");
  EXPECT_EQ(probe.Control(kLimited).text, "abc");
  // A handler that undoes the click is what the screen shows.
  dialog.refuseChecks = true;
  probe.Click(kCheck);
  // The click was counted, but the handler's uncheck is what both the dialog and the widget show.
  EXPECT_EQ(dialog.clicks[kCheck], 1);
  EXPECT_EQ(dialog.IsChecked(kCheck), 0);
  EXPECT_EQ(probe.Control(kCheck).check, 0);
}

TEST_F(DialogWindowTest, KeysReachAHiddenEditThatHasTheFocus) {
  WindowProbe probe(dialog);
  // kTrap starts hidden and disabled in the table; enabling it lets it take the focus while it
  // stays hidden.
  dialog.EnableItem(kTrap, true);
  dialog.SetFocusTo(kTrap);
  // With no Shift, Key_X types a lowercase x, as the expected "x " shows.
  probe.PressKey(Qt::Key_X);
  probe.PressKey(Qt::Key_Space);
  EXPECT_EQ(dialog.GetItemText(kTrap), "x ");
  EXPECT_EQ(dialog.edits[kTrap], 2);
  // Its filter drops Enter and Esc: neither reaches the dialog.
  probe.PressKey(Qt::Key_Return);
  probe.PressKey(Qt::Key_Escape);
  EXPECT_EQ(dialog.clicks[kGo], 0);
  EXPECT_EQ(dialog.cancels, 0);
  EXPECT_EQ(dialog.GetItemText(kTrap), "x ");
}

// Each focus request of the dialog sends the keys to the control it names,
// whatever took them since: a measurement's timer asks for its keystroke
// trap again at every tick, and the user may have clicked a button.
TEST_F(DialogWindowTest, AFocusRequestWinsTheKeysBackFromWhateverTookThem) {
  dialog.EnableItem(kTrap, true);
  WindowProbe probe(dialog);
  struct Case {
    const char* name;
    int target;
    std::function<void()> takeKeys;
  };
  const Case cases[] = {
      {"a click on a button, then an edit", kEdit, [&] { probe.ClickWithMouse(kGo); }},
      {"a click on a button, then a hidden edit", kTrap, [&] { probe.ClickWithMouse(kGo); }},
      {"the edit hidden and shown again", kEdit,
       [&] {
         dialog.ShowItem(kEdit, false);
         dialog.ShowItem(kEdit, true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared first, so the single space expected below can only come from this press.
    dialog.SetItemText(c.target, "");
    dialog.SetFocusTo(c.target);
    // In the two mouse cases this click is counted on kGo, once per case, which gives the total of
    // 2 checked after the loop.
    c.takeKeys();
    int clicks = dialog.clicks[kGo];
    // The second request must take the keys back even though the dialog already named this control
    // before.
    dialog.SetFocusTo(c.target);
    probe.PressKey(Qt::Key_Space);
    EXPECT_EQ(dialog.GetItemText(c.target), " ");
    EXPECT_EQ(dialog.clicks[kGo], clicks);  // the space bar pressed no button
  }
  EXPECT_EQ(dialog.clicks[kGo], 2);  // the mouse clicks themselves
}

// The user's click moves the dialog's focus too: the program showing a new
// text in the edit that had the focus takes the keys back from nobody.
TEST_F(DialogWindowTest, TheProgramChangingAControlLeavesTheFocusWhereTheUserPutIt) {
  WindowProbe probe(dialog);
  dialog.SetFocusTo(kEdit);
  probe.ClickWithMouse(kGo);
  // A new text in the edit that lost the focus does not pull the focus back, so the space bar
  // presses kGo, which the user clicked.
  dialog.SetItemText(kEdit, "12");
  probe.PressKey(Qt::Key_Space);
  EXPECT_EQ(dialog.clicks[kGo], 2);  // the click and the space bar
  EXPECT_EQ(dialog.GetItemText(kEdit), "12");
}

TEST_F(DialogWindowTest, EnterEscapeAndTheCloseBoxGoToTheDialog) {
  WindowProbe probe(dialog);
  probe.PressKey(Qt::Key_Return);  // the default button
  EXPECT_EQ(dialog.clicks[kGo], 1);
  probe.PressKey(Qt::Key_Escape);
  probe.Close();
  EXPECT_EQ(dialog.cancels, 2);  // the close box ends in OnCancel too
  EXPECT_TRUE(probe.IsOpen());   // the dialog did not end, so neither did the window
  // The window closes only after EndDialog and a pass of the event loop.
  dialog.EndDialog(7);
  probe.ProcessEvents();
  EXPECT_FALSE(probe.IsOpen());
}

TEST_F(DialogWindowTest, UpDownArrowsAndArrowKeysStepAndF1AsksForHelp) {
  WindowProbe probe(dialog);
  // The spin's arrows give +1 and -1, and Up and Down give the same steps once the spin has the
  // focus.
  probe.Spin(kSpin, 1);
  probe.Spin(kSpin, -1);
  dialog.SetFocusTo(kSpin);
  probe.ProcessEvents();
  probe.PressKey(Qt::Key_Up);
  probe.PressKey(Qt::Key_Down);
  EXPECT_EQ(dialog.steps, (std::vector<int>{1, -1, 1, -1}));
  dialog.SetFocusTo(kEdit);
  probe.ProcessEvents();
  // F1 runs the kIdHelp handler. It does not count as a cancel.
  probe.PressKey(Qt::Key_F1);
  EXPECT_EQ(dialog.helps, 1);
  EXPECT_EQ(dialog.cancels, 0);
}

TEST_F(DialogWindowTest, SystemMenuItemsOpenFromTheWindowsContextMenu) {
  WindowProbe probe(dialog);
  // A dialog with no system menu items offers no menu.
  EXPECT_TRUE(probe.MenuItems().empty());
  // An item with id 0 and no text does not appear in the list the probe reports.
  dialog.AddSystemMenuItem(0, "");
  dialog.AddSystemMenuItem(16, "&About Sample...");
  EXPECT_EQ(probe.MenuItems(),
            (std::vector<std::pair<int, std::string>>{{16, "&About Sample..."}}));
  probe.ChooseMenuItem(16);
  EXPECT_EQ(dialog.sysCommands, std::vector<int>{16});
}

TEST_F(DialogWindowTest, PaintingTheWindowRunsTheDialogsPaintHandler) {
  WindowProbe probe(dialog);
  // Painting may already have run when the window opened, so the test counts only paints after
  // this point.
  int before = dialog.paints;
  std::string file = (std::filesystem::temp_directory_path() / "tovrin-paint.png").string();
  ASSERT_TRUE(probe.SaveScreenshot(file));
  std::filesystem::remove(file);
  EXPECT_GT(dialog.paints, before);
}

}  // namespace
}  // namespace platform

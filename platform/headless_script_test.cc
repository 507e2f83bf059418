/*
 * Runs the script layer against real Dialog objects, with a HeadlessBackend installed through
 * ScopedBackend. One test checks PrintControls' output format, and another feeds lines that
 * ParseScript must refuse. The rest play scripts on AskingDialog, whose button 8 raises a Yes/No
 * box, and check the dialog's state, the answers recorded from its boxes and which box lines stay
 * unused.
 */
#include "platform/headless_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/dialog.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"

namespace platform {
namespace {

TEST(HeadlessScriptTest, ControlsArePrintedOneALineWithIdAndText) {
  // The id-less label must be missing from the printout, and the static's line break must be
  // written as backslash-n.
  Dialog dialog(DialogTemplate{400,
                               "Shown",
                               100,
                               50,
                               "MS Sans Serif",
                               8,
                               {{7, ControlKind::Edit, "", {}},
                                {kNoId, ControlKind::StaticText, "Label:", {}},
                                {8, ControlKind::StaticText, "Two\nlines", {}},
                                {9, ControlKind::ListBox, "", {}}}});
  // A byte above 127 is written out unchanged, since only line breaks are escaped.
  dialog.SetItemText(7, "typed \xB2");
  dialog.ListAdd(9, "first");
  dialog.ListAdd(9, "second");
  std::ostringstream out;
  PrintControls(dialog, out);
  // List 9 has empty text, so two tabs come before its first item.
  EXPECT_EQ(out.str(), "7\ttyped \xB2\n8\tTwo\\nlines\n9\t\tfirst\tsecond\n");
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(ParseScript("controls\n", &steps, &error)) << error;
}

TEST(HeadlessScriptTest, RejectsLinesItCannotRead) {
  // In order these fail on an unknown action, a missing id, a non-numeric id, an unknown answer
  // name, and select and spin with one of their two words.
  for (const char* bad : {"clack 5", "click", "click five", "box Maybe", "select 3", "spin 4"}) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(ParseScript(bad, &steps, &error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos);
  }
}

class AskingDialog : public Dialog {
 public:
  AskingDialog()
      : Dialog(DialogTemplate{400,
                              "Scripted",
                              100,
                              50,
                              "MS Sans Serif",
                              8,
                              {{7, ControlKind::Edit, "", {}},
                               {8, ControlKind::PushButton, "Ask", {}},
                               {9, ControlKind::ListBox, "", {}, kNotify},
                               {10, ControlKind::UpDown, "", {}}}}) {
    // Each answer MessageBox returns is recorded, so a test sees what the backend answered.
    OnClicked(8, [this] {
      answers.push_back(MessageBox("Sure?\nReally", "Q", Buttons::YesNo, Icon::Question));
    });
    // Records each up-down step.
    OnDeltaPos(10, [this](int step) { steps.push_back(step); });
    // A command that ends the program at once, as a fatal error does.
    OnClicked(99, [] { FatalExit(1); });
  }
  std::vector<Answer> answers;
  std::vector<int> steps;
};

TEST(HeadlessScriptTest, PlaysTheUserAndAnswersBoxes) {
  HeadlessBackend backend;
  ScopedBackend installed(backend);
  AskingDialog dialog;
  dialog.ListAdd(9, "first");
  dialog.ListAdd(9, "second");
  std::vector<ScriptStep> steps;
  std::string error;
  // The comment line with its CRLF is skipped, and the box line comes before the click that raises
  // it. Escape ends the dialog, so the last click 8 never runs and answers holds a single Yes.
  ASSERT_TRUE(
      ParseScript("# a comment\r\n"
                  "text 7 two words\n"
                  "select 9 1\n"
                  "spin 10 -1\n"
                  "box Yes Sure?\\nReally\n"
                  "click 8\n"
                  "escape\n"
                  "click 8\n",
                  &steps, &error))
      << error;
  ScriptPlayer(steps).Run(backend, dialog);
  EXPECT_EQ(dialog.GetItemText(7), "two words");
  EXPECT_EQ(dialog.ListCurSel(9), 1);
  EXPECT_EQ(dialog.steps, std::vector<int>{-1});
  EXPECT_EQ(dialog.answers, (std::vector<Answer>{Answer::Yes}));
  EXPECT_TRUE(dialog.Ended()) << "nothing runs after the dialog has ended";
}

// Raises a box in its set-up, as TovrinW's start-up guards do.
class WarningOnOpenDialog : public AskingDialog {
 public:
  // Runs during Open, so its box is raised before any scripted action.
  bool OnInitDialog() override {
    answers.push_back(MessageBox("Left over", "Q", Buttons::AbortRetryIgnore, Icon::Exclamation));
    return true;
  }
};

TEST(HeadlessScriptTest, BoxLinesBeforeTheFirstActionAnswerTheBoxesOfTheOpening) {
  HeadlessBackend backend;
  ScopedBackend installed(backend);
  WarningOnOpenDialog dialog;
  std::vector<ScriptStep> steps;
  std::string error;
  // Both box lines come before the first action, so both play before Open. The first answers the
  // opening's Abort/Retry/Ignore box and the second the Yes/No box of click 8.
  ASSERT_TRUE(ParseScript("box Ignore Left over\nbox No\nclick 8\nescape\n", &steps, &error))
      << error;
  ScriptPlayer(steps).Run(backend, dialog);
  EXPECT_EQ(dialog.answers, (std::vector<Answer>{Answer::Ignore, Answer::No}));
  EXPECT_TRUE(dialog.Ended());
}

// The box lines after the step that ended the run are unused, whether the
// dialog ended or a step ended the program at once; those before it were
// used.
TEST(HeadlessScriptTest, BoxLinesAfterTheEndOfTheRunAreUnused) {
  struct Case {
    const char* script;
    bool programExit;
  } cases[] = {{"text 7 x\nbox Yes\nclick 8\nescape\nbox No Spare\n", false},
               {"text 7 x\nbox Yes\nclick 8\ncommand 99\nbox No Spare\n", true}};
  for (const Case& c : cases) {
    HeadlessBackend backend;
    ScopedBackend installed(backend);
    AskingDialog dialog;
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(ParseScript(c.script, &steps, &error)) << error;
    // The player is named so that UnusedBoxLines can still be read after Run has thrown.
    ScriptPlayer player(steps);
    if (c.programExit)
      EXPECT_THROW(player.Run(backend, dialog), ProgramExit);
    else
      player.Run(backend, dialog);
    std::vector<ScriptStep> unused = player.UnusedBoxLines();
    ASSERT_EQ(unused.size(), 1u) << c.script;
    EXPECT_EQ(unused[0].line, 5);
    EXPECT_EQ(unused[0].rest, "Spare");
    // The line-2 box was used by click 8 on both paths.
    EXPECT_EQ(dialog.answers, std::vector<Answer>{Answer::Yes});
  }
}

}  // namespace
}  // namespace platform

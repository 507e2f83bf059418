/*
 * Builds dialog 102's template: the frame's title and size, then each control with its kind,
 * caption, style and rectangle, keyed by the ids declared in the header.
 */
#include "tallyman/main_dialog_template.h"

#include "platform/control_rows.h"

platform::DialogTemplate TallymanDialogTemplate() {
  using namespace platform;
  DialogTemplate t;
  t.id = kTallymanDialogId;
  t.title = "Tallyman";
  t.width = 327;
  t.height = 214;
  // Both file lists share this style: entries kept sorted, selection changes notified, and a
  // vertical scroll bar.
  constexpr unsigned kFileList = kSorted | kNotify | kVerticalScroll;
  // Rectangles read {x, y, width, height}: the left column ends at 7 + 152 = 159, the right starts
  // at 168 and ends at 320, seven units inside the width of 327.
  t.controls = {
      Label(kNoId, "Click the log file to create its report:", {7, 7, 152, 9}),
      Label(kNoId, "Log files:", {7, 19, 152, 9}),
      ListBox(kLogListId, {7, 30, 152, 126}, kFileList),
      Label(kNoId, "Click the report file to view it:", {168, 7, 152, 9}),
      Label(kNoId, "Report files:", {168, 19, 152, 9}),
      ListBox(kReportListId, {168, 30, 152, 126}, kFileList),
      Label(kNoId, "Status:", {7, 166, 26, 9}),
      ReadOnlyEdit(kStatusEditId, {35, 164, 285, 13}),
      PushButton(kClearButtonId, "Clear", {35, 184, 50, 14}),
      CheckBox(kPreviewCheckId, "Preview log file", {95, 186, 68, 10}),
      PushButton(kRefreshButtonId, "Refresh", {168, 184, 50, 14}),
      // Cancel is never shown, yet Esc still closes the dialog through it.
      PushButton(kIdCancel, "Cancel", {214, 193, 50, 14}, kHidden | kDisabled),
      PushButton(kIdOk, "OK", {270, 193, 50, 14}, kDefaultButton),
  };
  return t;
}

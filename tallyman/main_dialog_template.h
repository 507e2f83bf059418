// Dialog 102, Tallyman's window: the logs of the working folder on the
// left, their run summary tables on the right, the status line and the
// buttons below.
#ifndef TOVRIN_TALLYMAN_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_TALLYMAN_MAIN_DIALOG_TEMPLATE_H_

#include "common/frame/about_dialog.h"
#include "platform/dialog_template.h"

constexpr int kTallymanDialogId = 102;
constexpr int kLogListId = 1000;
constexpr int kReportListId = 1001;
constexpr int kStatusEditId = 1002;
constexpr int kClearButtonId = 1003;
constexpr int kRefreshButtonId = 1004;
constexpr int kPreviewCheckId = 1008;

platform::DialogTemplate TallymanDialogTemplate();

// The texts of the program's About box and of the system menu item that
// opens it.
inline constexpr AboutTexts kTallymanAbout = {"About Tallyman", "Tallyman Version 2024",
                                              "&About Tallyman..."};

#endif  // TOVRIN_TALLYMAN_MAIN_DIALOG_TEMPLATE_H_

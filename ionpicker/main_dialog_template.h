// Dialog 102, Ionpicker's window: the K150 beams as one group of radio
// buttons under two headings, the button for a user-defined beam, the
// energy correction and the history check box.
#ifndef TOVRIN_IONPICKER_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_IONPICKER_MAIN_DIALOG_TEMPLATE_H_

#include "common/frame/about_dialog.h"
#include "platform/dialog_template.h"

constexpr int kIonpickerDialogId = 102;

// Statics: the headings of the two beam groups and the proton energies,
// and the label of the user-defined beam's button.
constexpr int kLowEnergyHeadingId = 1038;
constexpr int kHighEnergyHeadingId = 1039;
constexpr int kProtonHeadingId = 1041;
constexpr int kIonforgeLabelId = 1043;
constexpr int kNoHistoryUpdateId = 1044;
constexpr int kIncrementId = 1045;

platform::DialogTemplate IonpickerDialogTemplate();

// The texts of the program's About box and of the system menu item that
// opens it.
inline constexpr AboutTexts kIonpickerAbout = {"About Ionpicker", "Ionpicker Version 2024",
                                               "&About Ionpicker..."};

#endif  // TOVRIN_IONPICKER_MAIN_DIALOG_TEMPLATE_H_

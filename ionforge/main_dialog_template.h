// Dialog 102, Ionforge's window: four framed steps, from the energy and its
// unit through the element search and the ion's values to OK and Cancel.
#ifndef TOVRIN_IONFORGE_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_IONFORGE_MAIN_DIALOG_TEMPLATE_H_

#include "common/frame/about_dialog.h"
#include "platform/dialog_template.h"

constexpr int kIonforgeDialogId = 102;

// Step 1: the energy and its unit.
constexpr int kEnergyId = 1001;
constexpr int kMevPerAmuButtonId = 1002;  // starts the unit group
constexpr int kMevButtonId = 1003;
constexpr int kHelpButtonId = 1016;
// Step 2: the search.
constexpr int kSearchTextId = 1015;
constexpr int kSearchButtonId = 1018;
constexpr int kMessageId = 1021;
constexpr int kElementListId = 1017;
// Step 3: the ion.
constexpr int kAtomicNumberId = 1000;
constexpr int kAtomicNumberSpinId = 1012;
constexpr int kMassId = 1008;
constexpr int kSymbolId = 1013;
constexpr int kElementNameId = 1014;

platform::DialogTemplate IonforgeDialogTemplate();

// The texts of the program's About box and of the system menu item that
// opens it.
inline constexpr AboutTexts kIonforgeAbout = {"About Ionforge", "Ionforge Version 2024",
                                              "&About Ionforge..."};

#endif  // TOVRIN_IONFORGE_MAIN_DIALOG_TEMPLATE_H_

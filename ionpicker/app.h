// CIonpickerApp, Ionpicker's application: it runs the beam selection dialog
// and ends with it.
#ifndef TOVRIN_IONPICKER_APP_H_
#define TOVRIN_IONPICKER_APP_H_

class CIonpickerApp {
 public:
  // Runs the dialog until it ends; false always, so the program ends with
  // it.
  bool InitInstance();
};

#endif  // TOVRIN_IONPICKER_APP_H_

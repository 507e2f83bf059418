// CRigpickerApp, Rigpicker's application: it runs the hardware options
// dialog and ends with it.
#ifndef TOVRIN_RIGPICKER_APP_H_
#define TOVRIN_RIGPICKER_APP_H_

class CRigpickerApp {
 public:
  // Runs the dialog until it ends; false always, so the program ends with
  // it.
  bool InitInstance();
};

#endif  // TOVRIN_RIGPICKER_APP_H_

// CPlypickerApp, Plypicker's application: it runs the dialog and ends with
// it.
#ifndef TOVRIN_PLYPICKER_APP_H_
#define TOVRIN_PLYPICKER_APP_H_

class CPlypickerApp {
 public:
  // Runs the dialog until it ends; false always, so the program ends with
  // it.
  bool InitInstance();
};

#endif  // TOVRIN_PLYPICKER_APP_H_

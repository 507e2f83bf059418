// CPlywrightApp, Plywright's application: it runs the dialog and ends with
// it; the dialog starts the successor.
#ifndef TOVRIN_PLYWRIGHT_APP_H_
#define TOVRIN_PLYWRIGHT_APP_H_

class CPlywrightApp {
 public:
  // Runs the dialog until it ends; false always, so the program ends with
  // it.
  bool InitInstance();
};

#endif  // TOVRIN_PLYWRIGHT_APP_H_

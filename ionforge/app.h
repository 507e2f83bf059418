// CIonforgeApp, Ionforge's application: it runs the dialog for a
// user-defined beam and ends with it.
#ifndef TOVRIN_IONFORGE_APP_H_
#define TOVRIN_IONFORGE_APP_H_

class CIonforgeApp {
 public:
  // Runs the dialog until it ends; false always, so the program ends with
  // it.
  bool InitInstance();
};

#endif  // TOVRIN_IONFORGE_APP_H_

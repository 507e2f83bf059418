// CTallymanApp, Tallyman's application: it runs the dialog and ends with
// it.
#ifndef TOVRIN_TALLYMAN_APP_H_
#define TOVRIN_TALLYMAN_APP_H_

class CTallymanApp {
 public:
  // Runs the dialog until it ends; false always, so the program ends with
  // it.
  bool InitInstance();
};

#endif  // TOVRIN_TALLYMAN_APP_H_

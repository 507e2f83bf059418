/*
 * Builds template 100 of the About box from one program's texts: the program icon, the version
 * line, a fixed subtitle and a default OK button, each at a fixed rectangle.
 */
#include "common/frame/about_dialog.h"

#include "platform/control_rows.h"
#include "platform/resources.h"

platform::DialogTemplate AboutTemplate(const AboutTexts& texts) {
  using namespace platform;
  DialogTemplate t;
  t.id = 100;
  t.title = texts.title;
  t.width = 190;
  t.height = 62;
  t.controls = {
      Picture(kNoId, kProgramIcon, {12, 12, 24, 24}),
      Label(kAboutVersionId, texts.version, {46, 12, 136, 8}),
      Label(kNoId, "Heavy-ion test station control", {46, 24, 136, 8}),
      PushButton(kIdOk, "OK", {132, 41, 50, 14}, kDefaultButton),
  };
  return t;
}

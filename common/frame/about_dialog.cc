#include "common/frame/about_dialog.h"

#include "platform/resources.h"

platform::DialogTemplate AboutTemplate(const AboutTexts& texts) {
  using platform::ControlKind;
  platform::DialogTemplate t;
  t.id = 100;
  t.title = texts.title;
  t.width = 190;
  t.height = 62;
  t.controls = {
      {platform::kNoId, ControlKind::Picture, "", {12, 12, 24, 24}, 0, platform::kProgramIcon},
      {kAboutVersionId, ControlKind::StaticText, texts.version, {46, 12, 136, 8}},
      {platform::kNoId,
       ControlKind::StaticText,
       "Heavy-ion test station control",
       {46, 24, 136, 8}},
      {platform::kIdOk, ControlKind::PushButton, "OK", {132, 41, 50, 14}, platform::kDefaultButton},
  };
  return t;
}

// Dialog 102, Plywright's window: ten rows of a layer page (number,
// material, thickness, five unit radios, rotation), the new file name and
// the page with its up-down control.
#ifndef TOVRIN_PLYWRIGHT_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_PLYWRIGHT_MAIN_DIALOG_TEMPLATE_H_

#include <array>

#include "common/frame/about_dialog.h"
#include "platform/dialog_template.h"

constexpr int kPlywrightDialogId = 102;

// A page shows this many layers; the up-down runs over pages 0 to kLastPage.
constexpr int kRowsPerPage = 10;
constexpr int kLastPage = 9;
// The unit radios of a row, in the order of the ThicknessUnit codes: um,
// mm, cm, mil, mg/cm2.
constexpr int kUnitCount = 5;

// The controls of one row. The label is a static, the material a read-only
// edit; the radios form the row's group, the first one starting it.
struct LayerRowIds {
  int label;
  int material;
  int thickness;
  std::array<int, kUnitCount> units;
  int rotation;
};

inline constexpr std::array<LayerRowIds, kRowsPerPage> kLayerRows = {{
    {1084, 1000, 1001, {1002, 1003, 1004, 1032, 1005}, 1015},
    {1085, 1012, 1007, {1008, 1009, 1010, 1033, 1011}, 1016},
    {1086, 1021, 1013, {1014, 1017, 1018, 1034, 1019}, 1020},
    {1087, 1028, 1022, {1023, 1024, 1025, 1035, 1026}, 1027},
    {1088, 1040, 1029, {1030, 1031, 1036, 1037, 1038}, 1039},
    {1089, 1048, 1041, {1042, 1043, 1044, 1045, 1046}, 1047},
    {1090, 1056, 1049, {1050, 1051, 1052, 1053, 1054}, 1055},
    {1091, 1064, 1057, {1058, 1059, 1060, 1061, 1062}, 1063},
    {1092, 1072, 1065, {1066, 1067, 1068, 1069, 1070}, 1071},
    {1093, 1080, 1073, {1074, 1075, 1076, 1077, 1078}, 1079},
}};

constexpr int kNewFileNameId = 1006;
constexpr int kPageId = 1094;  // read-only
constexpr int kPageSpinId = 1095;

platform::DialogTemplate PlywrightDialogTemplate();

// The texts of the program's About box and of the system menu item that
// opens it.
inline constexpr AboutTexts kPlywrightAbout = {"About Plywright", "Plywright Version 2024",
                                               "&About Plywright..."};

#endif  // TOVRIN_PLYWRIGHT_MAIN_DIALOG_TEMPLATE_H_

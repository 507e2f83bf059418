// Ionpicker's beam buttons: the radio buttons 1008 to 1032, the beam list
// line and record each one stands for, and the button that the current
// beam preselects.
#ifndef TOVRIN_IONPICKER_BEAM_BUTTONS_H_
#define TOVRIN_IONPICKER_BEAM_BUTTONS_H_

// Button numbers 1 to 20 stand for the lines and records of the beam list;
// 21 hands the selection over to Ionforge.
constexpr int kUserDefinedButton = 21;
// A listed beam's BeamNumber is this base plus its button number (51 to
// 70); 71 would be the user-defined button's.
constexpr int kBeamNumberBase = 50;
constexpr int kFirstBeamNumber = 51;
constexpr int kLastBeamNumber = 71;

// The radio buttons that a current BeamNumber can check: 1007 + the
// button number, 1008 to 1028.
constexpr int kFirstBeamButtonId = 1008;
constexpr int kUserDefinedButtonId = 1028;

struct BeamButton {
  int id;
  const char* caption;
  int number;   // what a click makes the selected button
  bool hidden;  // hidden and disabled: "N/A" and the proton energies
};

// In the order of the radio group, which starts at 1008.
inline constexpr BeamButton kBeamButtons[] = {
    {1008, "4He", 1, false},   {1009, "14N ", 2, false},  {1010, "20Ne", 3, false},
    {1011, "40Ar", 4, false},  {1012, "84Kr", 5, false},  {1013, "124Xe", 6, false},
    {1014, "N/A", 21, true},   {1015, "51V", 8, false},   {1016, "63Cu", 9, false},
    {1017, "90Zr", 10, false}, {1018, "92Mo", 11, false}, {1019, "107Ag", 12, false},
    {1020, "4He", 13, false},  {1021, "14N ", 14, false}, {1022, "20Ne", 15, false},
    {1023, "40Ar", 16, false}, {1024, "78Kr", 17, false}, {1025, "N/A", 21, true},
    {1026, "51V", 19, false},  {1027, "63Cu", 20, false}, {1028, "", 21, false},
    {1029, "15", 21, true},    {1030, "25", 21, true},    {1031, "35", 21, true},
    {1032, "45", 21, true},
};

// The button number that the current BeamNumber preselects: its own
// listed button, or the user-defined button for a BeamNumber outside 51 to
// 70 and for 57 and 68, which belong to the hidden "N/A" buttons.
int PreselectedButton(int beamNumber);

// The radio button that shows a button number as checked.
inline int BeamButtonId(int number) { return kFirstBeamButtonId - 1 + number; }

#endif  // TOVRIN_IONPICKER_BEAM_BUTTONS_H_

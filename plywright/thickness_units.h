// Conversion of a layer's thickness between its units (ThicknessUnit: um,
// mm, cm, mil, mg/cm2), as Plywright's unit radios make it.
#ifndef TOVRIN_PLYWRIGHT_THICKNESS_UNITS_H_
#define TOVRIN_PLYWRIGHT_THICKNESS_UNITS_H_

// The thickness t given in unit from, expressed in unit to (both 0 to 4);
// density in g/cm3 links lengths and mg/cm2 (1 mg/cm2 is 10 / density um)
// and must be positive where either unit is mg/cm2. 1 mil is 25.4 um.
double ConvertThickness(double t, int from, int to, double density);

#endif  // TOVRIN_PLYWRIGHT_THICKNESS_UNITS_H_

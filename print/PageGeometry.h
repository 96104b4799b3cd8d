#pragma once
// Inch lengths on the page in device units, and the rounding the printed
// totals use. Standard C++ only.

// Inches to device units, truncated toward zero; held inside the int range.
int Scale(double inches, int unitsPerInch);
// x + 0.5 truncated toward zero; held inside the int range, NaN gives 0.
int RoundToInt(double x);

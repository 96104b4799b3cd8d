#pragma once
// Inch lengths on the page in device units, and the rounding the printed
// totals use. Standard C++ only.

// The space kept between blocks stacked down a page: below every schedule,
// between tables, below the logo.
constexpr double kBlockGapInches = 0.125;
// How far a text stands in from the edge of its column or section.
constexpr double kTextInsetInches = 0.125;

// Inches to device units, truncated toward zero; held inside the int range.
int Scale(double inches, int unitsPerInch);
// x + 0.5 truncated toward zero; held inside the int range, NaN gives 0.
int RoundToInt(double x);

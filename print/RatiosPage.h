#pragma once
// The ratio figures of the ratios page (PrintRatiosPage in PagePrinters.h).
#include <string>

// numerator / denominator x 100 in double precision, truncated toward zero and
// held inside the int range; 0 when the denominator is 0.
int RatioPercent(double numerator, double denominator);
// "0% " for 0, else the dollar format of the percentage (negatives in
// parentheses, thousands separated) and "% ".
std::string RatioText(int percent);

#include "print/PageGeometry.h"

#include <limits>

namespace {
// Truncated toward zero, held inside the int range (NaN counts as 0).
int TruncateToInt(double r) {
  if (!(r == r)) return 0;
  if (r >= 2147483647.0) return std::numeric_limits<int>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}
}  // namespace

int Scale(double inches, int unitsPerInch) { return TruncateToInt(unitsPerInch * inches); }

int RoundToInt(double x) { return TruncateToInt(x + 0.5); }

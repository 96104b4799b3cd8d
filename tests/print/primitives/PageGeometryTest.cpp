// Inch lengths to device units and the rounding of printed totals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "print/PageGeometry.h"

namespace {

// Checks how doubles become ints, with results past the int range held at its limit.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A half is added before truncating toward zero, so -2.7 becomes -2.2 and then -2; NaN gives 0.
TEST(RoundToInt, Table) {
  struct Case {
    double value;
    int result;
  } cases[] = {
      {2.5, 3}, {2.49, 2},    {-2.7, -2},    {-0.4, 0},         {-0.6, 0},
      {0.0, 0}, {1e12, kMax}, {-1e12, kMin}, {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.value), c.result) << c.value;
}

// 0.333 x 300 is 99.9 and gives 99, and -1.5 gives -1.
TEST(Scale, TruncatesTowardZero) {
  struct Case {
    double inches;
    int unitsPerInch;
    int units;
  } cases[] = {{0.125, 90, 11}, {1.0, 600, 600}, {0.333, 300, 99},
               {-0.5, 3, -1},   {0.0, 600, 0},   {1e9, 600, kMax}};
  for (const Case& c : cases) EXPECT_EQ(Scale(c.inches, c.unitsPerInch), c.units) << c.inches;
}

}  // namespace

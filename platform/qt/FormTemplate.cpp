#include "platform/qt/FormTemplate.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace {
// a * b / c rounded half away from zero, as the original's MulDiv.
int MulDiv(int a, int b, int c) {
  long long p = static_cast<long long>(a) * b;
  long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
  return static_cast<int>(q);
}
}  // namespace

DialogUnits DialogUnits::ForFont(const QFont& font) {
  QFontMetrics fm(font);
  // The original averages the 52 letters and rounds the half up.
  int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  DialogUnits u;
  u.baseX = (letters / 26 + 1) / 2;
  u.baseY = fm.height();
  if (u.baseX <= 0) u.baseX = 6;
  if (u.baseY <= 0) u.baseY = 13;
  return u;
}

int DialogUnits::ToPixelsX(int dlu) const { return MulDiv(dlu, baseX, 4); }
int DialogUnits::ToPixelsY(int dlu) const { return MulDiv(dlu, baseY, 8); }

QFont DialogFont() { return QApplication::font(); }

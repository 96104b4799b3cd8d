/*
 * Draws the program's pictures with QPainter instead of loading image files. DrawProductPicture
 * works on a grid of 100 units, so one set of coordinates serves each size; ProductPicture renders
 * it to a pixmap, and the engine behind ProductIcon calls that on demand and remembers the result
 * by size. The toolbar icons are separate drawings in fixed pixel coordinates.
 */
#include "app/Pictures.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <map>

void DrawProductPicture(QPainter& p, const QRectF& r) {
  // Paired with the restore at the end, so the caller's pen, brush, font and hints come back
  // unchanged.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The scale comes from the width alone, so the rectangle should be square. In a 48 pixel picture
  // at the origin a unit is 0.48, and at(50, 25) is the point (24, 12).
  const double u = r.width() / 100.0;
  auto at = [&](double x, double y) { return QPointF(r.left() + x * u, r.top() + y * u); };
  auto box = [&](double x, double y, double w, double h) {
    return QRectF(at(x, y), QSizeF(w * u, h * u));
  };

  QLinearGradient sky(at(0, 0), at(0, 100));
  sky.setColorAt(0, QColor(0x2d, 0x5a, 0x8a));
  sky.setColorAt(1, QColor(0x17, 0x2f, 0x4f));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawRoundedRect(box(2, 2, 96, 96), 14 * u, 14 * u);

  // A statement sheet with a folded corner.
  QPainterPath sheet;
  sheet.moveTo(at(22, 12));
  sheet.lineTo(at(66, 12));
  sheet.lineTo(at(80, 26));
  sheet.lineTo(at(80, 88));
  sheet.lineTo(at(22, 88));
  sheet.closeSubpath();
  p.setBrush(QColor(0xfb, 0xfa, 0xf5));
  p.drawPath(sheet);
  QPainterPath fold;
  fold.moveTo(at(66, 12));
  fold.lineTo(at(66, 26));
  fold.lineTo(at(80, 26));
  fold.closeSubpath();
  p.setBrush(QColor(0xd8, 0xd4, 0xc8));
  p.drawPath(fold);

  // Lines of the statement.
  p.setPen(QPen(QColor(0x9a, 0xa5, 0xb1), 2.2 * u, Qt::SolidLine, Qt::RoundCap));
  // The top line, at 24, stops at 58 to stay clear of the fold, which begins at 66; the two lower
  // ones run to 72.
  for (double y : {24.0, 32.0, 40.0}) p.drawLine(at(30, y), at(y < 30 ? 58 : 72, y));

  // Rising bars of a growing net worth.
  p.setPen(Qt::NoPen);
  const QColor bars[] = {QColor(0x3f, 0x9b, 0x6e), QColor(0x35, 0x8a, 0x60),
                         QColor(0x2a, 0x78, 0x52)};
  const double heights[] = {12, 20, 30};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bars[i]);
    // Subtracting the height puts each bar's foot at 80, just above the base line. The third bar
    // starts at x 60, with its top at 50 and a height of 30.
    p.drawRect(box(32 + i * 14, 80 - heights[i], 10, heights[i]));
  }
  p.setPen(QPen(QColor(0x55, 0x60, 0x6b), 1.6 * u));
  p.drawLine(at(28, 80.5), at(74, 80.5));

  // A gold coin.
  p.setPen(QPen(QColor(0xa6, 0x7c, 0x00), 1.5 * u));
  p.setBrush(QColor(0xf2, 0xc1, 0x2e));
  p.drawEllipse(at(76, 76), 13 * u, 13 * u);
  QFont font(QStringLiteral("Liberation Serif"));
  font.setBold(true);
  // The size is cut to whole pixels: 96 pixels give 16.32 and so 16.
  font.setPixelSize(static_cast<int>(17 * u));
  p.setFont(font);
  p.setPen(QColor(0x7a, 0x5a, 0x00));
  // The box from 63 to 89 encloses the coin, centre 76 and radius 13, so the sign sits in its
  // middle.
  p.drawText(box(63, 63, 26, 26), Qt::AlignCenter, QStringLiteral("$"));
  p.restore();
}

QPixmap ProductPicture(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined contents; the clear ground also shows around the rounded corners.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawProductPicture(painter, QRectF(0, 0, size, size));
  return pixmap;
}

namespace {

// The product picture drawn when a size of it is first wanted, and at that
// size only; the window system is offered the one size a window icon is
// shown at, and scales it where it shows it smaller.
class ProductIconEngine : public QIconEngine {
 public:
  static constexpr int kShownSize = 48;

  // QIcon asks for a clone when a shared icon is modified. The copied map is cheap, as QPixmap
  // shares its data.
  QIconEngine* clone() const override { return new ProductIconEngine(*this); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The picture is square, so the shorter side counts: 64 by 48 gives 48. At least 1 is used,
    // since an empty size would give a null pixmap that cannot be painted on. Mode and state are
    // ignored, so a disabled icon looks the same.
    const int side = std::max(1, std::min(size.width(), size.height()));
    auto drawn = m_drawn.find(side);
    if (drawn == m_drawn.end()) drawn = m_drawn.emplace(side, ProductPicture(side)).first;
    return drawn->second;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(kShownSize, kShownSize)};
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }
  QString key() const override { return QStringLiteral("ProductIconEngine"); }

 private:
  std::map<int, QPixmap> m_drawn;
};

}  // namespace

// QIcon takes ownership of the engine and deletes it.
QIcon ProductIcon() { return QIcon(new ProductIconEngine); }

QIcon ToolbarIcon(ToolbarPicture picture) {
  // The same 16 by 15 that CMainFrame sets as the toolbar's icon size, so the icons are shown
  // there without scaling.
  QPixmap pixmap(16, 15);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0x30, 0x30, 0x30);
  switch (picture) {
    case ToolbarPicture::New: {
      // Many coordinates end in .5 because a pen one pixel wide is centred on its path: at 3.5 it
      // fills the pixel from 3 to 4 and stays sharp under antialiasing.
      p.setPen(QPen(ink, 1));
      p.setBrush(Qt::white);
      QPainterPath page;
      page.moveTo(3.5, 0.5);
      page.lineTo(9.5, 0.5);
      page.lineTo(12.5, 3.5);
      page.lineTo(12.5, 14.5);
      page.lineTo(3.5, 14.5);
      page.closeSubpath();
      p.drawPath(page);
      p.drawPolyline(QPolygonF({QPointF(9.5, 0.5), QPointF(9.5, 3.5), QPointF(12.5, 3.5)}));
      break;
    }
    case ToolbarPicture::Open:
      p.setPen(QPen(QColor(0x6b, 0x4a, 0x1e), 1));
      p.setBrush(QColor(0xe8, 0xc0, 0x60));
      p.drawRect(QRectF(1.5, 3.5, 12, 10));
      p.setBrush(QColor(0xf4, 0xd8, 0x88));
      // The front of the folder is drawn after the back and covers its lower part.
      p.drawPolygon(QPolygonF(
          {QPointF(1.5, 13.5), QPointF(4.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5)}));
      break;
    case ToolbarPicture::Save:
      p.setPen(QPen(ink, 1));
      p.setBrush(QColor(0x30, 0x50, 0x90));
      p.drawRect(QRectF(1.5, 1.5, 13, 12));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(0xc0, 0xc0, 0xc0));
      p.drawRect(QRectF(4.5, 9.5, 7, 4));
      break;
    case ToolbarPicture::About:
      p.setPen(QPen(QColor(0x20, 0x40, 0xa0), 1));
      p.setBrush(QColor(0x40, 0x70, 0xc0));
      p.drawEllipse(QPointF(8, 7.5), 6.5, 6.5);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      // The dot and, below it, the stem of a white letter i on the blue disc.
      p.drawEllipse(QPointF(8, 4.2), 1.1, 1.1);
      p.drawRect(QRectF(7, 6.2, 2, 5.5));
      break;
    case ToolbarPicture::Cut:
      p.setPen(QPen(ink, 1.2));
      p.drawLine(QPointF(5, 9), QPointF(11, 1));
      p.drawLine(QPointF(11, 9), QPointF(5, 1));
      p.setPen(QPen(QColor(0x20, 0x40, 0xa0), 1.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(4.5, 11.5), 2.5, 2.5);
      p.drawEllipse(QPointF(11.5, 11.5), 2.5, 2.5);
      break;
    case ToolbarPicture::Copy:
      p.setPen(QPen(ink, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(1.5, 1.5, 8, 9));
      // The second sheet is filled white, so it hides the corner of the first that it overlaps.
      p.drawRect(QRectF(6.5, 4.5, 8, 9));
      break;
    case ToolbarPicture::Paste:
      p.setPen(QPen(QColor(0x6b, 0x4a, 0x1e), 1));
      p.setBrush(QColor(0xb0, 0x80, 0x40));
      p.drawRoundedRect(QRectF(1.5, 2.5, 10, 11.5), 1, 1);
      p.setPen(QPen(ink, 1));
      p.setBrush(Qt::white);
      // The sheet goes over the board, and the clip at the top edge is drawn last.
      p.drawRect(QRectF(6.5, 5.5, 8, 9));
      p.setBrush(QColor(0x90, 0x90, 0x90));
      p.drawRect(QRectF(4.5, 1, 4, 3));
      break;
    case ToolbarPicture::Print:
      p.setPen(QPen(ink, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 0.5, 7, 6));
      p.setBrush(QColor(0xa0, 0xa0, 0xa0));
      p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
      p.setBrush(Qt::white);
      // Drawn over the grey body, so the printed page seems to come out of its front.
      p.drawRect(QRectF(4.5, 9.5, 7, 5));
      break;
  }
  return QIcon(pixmap);
}

/*
 * Draws a tab widget's frame around a strip of tabs and repaints only the rows of it that change.
 * Whatever may move the strip ends in Place, which asks the style for the strip's geometry and the
 * frame's rectangle. A layout request then leads to RepaintChangedFrame, which draws the new frame
 * off screen and compares it with the picture of the last one. m_painted and m_paintedImage carry
 * that last frame from one comparison to the next, and paintEvent drops m_painted when it paints
 * something else.
 */
#include "platform/qt/RecordTabPane.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <cmath>
#include <cstring>

#include "platform/qt/RecordTabStrip.h"

RecordTabPane::RecordTabPane(QWidget* parent) : QWidget(parent), m_strip(new RecordTabStrip(this)) {
  setSizePolicy(
      QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding, QSizePolicy::TabWidget));
  setFocusPolicy(Qt::TabFocus);
  // Focus given to the pane lands on the strip. Keys the strip ignores come back to the pane as
  // its parent, which is how keyPressEvent here gets Ctrl+Tab.
  setFocusProxy(m_strip);
  PlaceStrip();
}

void RecordTabPane::InitFrameOption(QStyleOptionTabWidgetFrame* option) const {
  option->initFrom(this);
  option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  option->shape = QTabBar::RoundedNorth;
  option->tabBarRect = m_strip->geometry();
  option->tabBarSize = m_strip->isVisibleTo(this) ? m_strip->sizeHint() : QSize(0, 0);
  option->leftCornerWidgetSize = QSize(0, 0);
  option->rightCornerWidgetSize = QSize(0, 0);
  QRect selected = m_strip->TabRectNearView(m_strip->Current());
  // The strip gives the rectangle in its own coordinates, the style wants it in the pane's.
  selected.moveTopLeft(selected.topLeft() + option->tabBarRect.topLeft());
  option->selectedTabRect = selected;
}

bool RecordTabPane::Place() {
  if (!isVisible()) return false;  // placed when shown
  QStyleOptionTabWidgetFrame option;
  InitFrameOption(&option);
  // The option was filled from the strip's old geometry; FrameOption has to be called after this
  // to see the new one.
  m_strip->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
  m_panel = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
  return true;
}

void RecordTabPane::PlaceStrip() {
  // The frame is compared once for all the changes before the next paint
  // (layout requests are merged and come before it).
  if (Place()) QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

QStyleOptionTabWidgetFrame RecordTabPane::FrameOption() const {
  QStyleOptionTabWidgetFrame option;
  InitFrameOption(&option);
  option.rect = m_panel;
  return option;
}

namespace {
// A field that InitFrameOption sets has to be compared here too, or a change in it would not be
// repainted.
bool SameFrame(const QStyleOptionTabWidgetFrame& a, const QStyleOptionTabWidgetFrame& b) {
  return a.rect == b.rect && a.state == b.state && a.direction == b.direction &&
         a.palette == b.palette && a.fontMetrics == b.fontMetrics && a.lineWidth == b.lineWidth &&
         a.midLineWidth == b.midLineWidth && a.shape == b.shape && a.tabBarSize == b.tabBarSize &&
         a.tabBarRect == b.tabBarRect && a.selectedTabRect == b.selectedTabRect &&
         a.leftCornerWidgetSize == b.leftCornerWidgetSize &&
         a.rightCornerWidgetSize == b.rightCornerWidgetSize;
}
}  // namespace

QImage RecordTabPane::DrawFrame(const QStyleOptionTabWidgetFrame& option) const {
  const qreal ratio = devicePixelRatioF();
  // Sized in device pixels: a pane of 200 by 100 at ratio 1.5 gives an image of 300 by 150.
  QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // A new QImage holds undefined pixels, which would make equal frames compare as different.
  image.fill(Qt::transparent);
  QPainter p(&image);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
  return image;
}

// The record's controls lie over the pane, so repainting the whole pane
// repaints every one of them. A new tab or a new current tab changes the
// frame's option, but most styles draw the frame just the same: only the rows
// that come out different are repainted.
void RecordTabPane::RepaintChangedFrame() {
  const QStyleOptionTabWidgetFrame now = FrameOption();
  if (m_painted && SameFrame(now, *m_painted)) return;
  // With no known frame on the screen there is nothing to compare with, so the whole pane is
  // repainted and the picture is drawn only when a later comparison needs it.
  if (!m_painted) {
    m_painted = now;
    m_paintedImage = QImage();
    return update();
  }
  QImage after = DrawFrame(now);
  // The old frame is drawn again at the present size and ratio when its picture is missing or does
  // not match, so that both images have the same rows to compare.
  if (m_paintedImage.size() != after.size() ||
      m_paintedImage.devicePixelRatio() != after.devicePixelRatio())
    m_paintedImage = DrawFrame(*m_painted);
  int top = -1, bottom = -1;
  for (int y = 0; y < after.height(); ++y) {
    if (std::memcmp(m_paintedImage.constScanLine(y), after.constScanLine(y),
                    static_cast<std::size_t>(after.bytesPerLine())) == 0)
      continue;
    if (top < 0) top = y;
    bottom = y;
  }
  m_painted = now;
  m_paintedImage = std::move(after);
  if (top < 0) return;
  const qreal ratio = m_paintedImage.devicePixelRatio();
  // Rounded outwards to whole logical rows: at ratio 1.5 the device rows 10 to 13 give first 6 and
  // last 10, so rows 6 to 9 are repainted.
  const int first = static_cast<int>(std::floor(top / ratio));
  const int last = static_cast<int>(std::ceil((bottom + 1) / ratio));
  update(0, first, width(), last - first);
}

bool RecordTabPane::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest && Place()) RepaintChangedFrame();
  return QWidget::event(event);
}

void RecordTabPane::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  const QStyleOptionTabWidgetFrame option = FrameOption();
  // Painted with a frame not compared (a new state, say): what shows is not known.
  if (m_painted && !SameFrame(option, *m_painted)) m_painted.reset();
  p.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void RecordTabPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceStrip();
}

void RecordTabPane::showEvent(QShowEvent*) { PlaceStrip(); }

void RecordTabPane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange) PlaceStrip();
  QWidget::changeEvent(event);
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the tabs.
void RecordTabPane::keyPressEvent(QKeyEvent* event) {
  const int count = m_strip->Count();
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && count > 1 &&
      (event->modifiers() & Qt::ControlModifier)) {
    // Qt reports Shift+Tab as Key_Backtab, so either sign means backwards. With four tabs, going
    // on from tab 3 gives 4, which wraps to 0.
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    int tab = m_strip->Current() + (back ? -1 : 1);
    if (tab < 0) tab = count - 1;
    if (tab >= count) tab = 0;
    m_strip->ChooseTab(tab);
    // If no widget has the focus after the choice, the strip takes it, so that the next Ctrl+Tab
    // still arrives here.
    if (QApplication::focusWidget() == nullptr) m_strip->setFocus();
  } else {
    event->ignore();
  }
}

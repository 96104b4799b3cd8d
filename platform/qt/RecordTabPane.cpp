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
  selected.moveTopLeft(selected.topLeft() + option->tabBarRect.topLeft());
  option->selectedTabRect = selected;
}

void RecordTabPane::PlaceStrip() {
  if (!isVisible()) return;  // placed when shown
  QStyleOptionTabWidgetFrame option;
  InitFrameOption(&option);
  m_strip->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
  m_panel = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
  RepaintChangedFrame();
}

QStyleOptionTabWidgetFrame RecordTabPane::FrameOption() const {
  QStyleOptionTabWidgetFrame option;
  InitFrameOption(&option);
  option.rect = m_panel;
  return option;
}

namespace {
bool SameFrame(const QStyleOptionTabWidgetFrame& a, const QStyleOptionTabWidgetFrame& b) {
  return a.rect == b.rect && a.state == b.state && a.direction == b.direction &&
         a.palette == b.palette && a.fontMetrics == b.fontMetrics && a.lineWidth == b.lineWidth &&
         a.midLineWidth == b.midLineWidth && a.shape == b.shape && a.tabBarSize == b.tabBarSize &&
         a.tabBarRect == b.tabBarRect && a.selectedTabRect == b.selectedTabRect &&
         a.leftCornerWidgetSize == b.leftCornerWidgetSize &&
         a.rightCornerWidgetSize == b.rightCornerWidgetSize;
}
}  // namespace

// The record's controls lie over the pane, so repainting the whole pane
// repaints every one of them. A new tab or a new current tab changes the
// frame's option, but most styles draw the frame just the same: only the rows
// that come out different are repainted.
void RecordTabPane::RepaintChangedFrame() {
  const QStyleOptionTabWidgetFrame now = FrameOption();
  if (!m_painted) return update();
  if (SameFrame(now, *m_painted)) return;
  const qreal ratio = devicePixelRatioF();
  auto draw = [&](const QStyleOptionTabWidgetFrame& option) {
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
    return image;
  };
  const QImage before = draw(*m_painted);
  const QImage after = draw(now);
  m_painted = now;
  int top = -1, bottom = -1;
  for (int y = 0; y < after.height(); ++y) {
    if (std::memcmp(before.constScanLine(y), after.constScanLine(y),
                    static_cast<std::size_t>(after.bytesPerLine())) == 0)
      continue;
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return;
  const int first = static_cast<int>(std::floor(top / ratio));
  const int last = static_cast<int>(std::ceil((bottom + 1) / ratio));
  update(0, first, width(), last - first);
}

bool RecordTabPane::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) PlaceStrip();
  return QWidget::event(event);
}

void RecordTabPane::paintEvent(QPaintEvent* event) {
  QStylePainter p(this);
  const QStyleOptionTabWidgetFrame option = FrameOption();
  // A part painted with another frame leaves the pane showing two frames.
  if (!m_painted || !SameFrame(option, *m_painted))
    m_painted = (QRegion(rect()) - event->region()).isEmpty()
                    ? std::optional<QStyleOptionTabWidgetFrame>(option)
                    : std::nullopt;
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
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    int tab = m_strip->Current() + (back ? -1 : 1);
    if (tab < 0) tab = count - 1;
    if (tab >= count) tab = 0;
    m_strip->ChooseTab(tab);
    if (QApplication::focusWidget() == nullptr) m_strip->setFocus();
  } else {
    event->ignore();
  }
}

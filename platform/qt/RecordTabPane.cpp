#include "platform/qt/RecordTabPane.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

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
  // The record's controls lie over the pane: repainting it repaints them all,
  // so only a frame drawn differently is repainted.
  InitFrameOption(&option);
  const Frame frame{m_panel, option.tabBarRect, option.tabBarSize, option.selectedTabRect};
  if (m_painted == frame) return;
  m_painted = frame;
  update();
}

bool RecordTabPane::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) PlaceStrip();
  return QWidget::event(event);
}

void RecordTabPane::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionTabWidgetFrame option;
  InitFrameOption(&option);
  option.rect = m_panel;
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

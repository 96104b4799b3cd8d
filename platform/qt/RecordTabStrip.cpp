/*
 * Shows a row of tabs that scrolls when it is wider than the widget, measuring tabs only as far as
 * a task needs them. Positions are reckoned from one anchor tab, m_anchor, whose left edge is
 * m_anchorX; widths are measured on first use and kept. Changes to the tabs go through Refresh,
 * which lays the strip out again and brings the current tab into view, or while hidden leaves that
 * for later. A choice by mouse, key or wheel goes through ChooseTab, which also calls m_onChoice;
 * SetCurrent alone does not call it.
 */
#include "platform/qt/RecordTabStrip.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "platform/qt/RecordTabStripAccessible.h"

namespace {
// Where a tab far outside the view is said to lie.
constexpr int kFarLeft = INT_MIN / 4;
// A quarter of the int range leaves room to add a tab's width to either value without overflow, as
// callers do to get a tab's right end.
constexpr int kFarRight = INT_MAX / 4;

// The style takes '&' as a mnemonic prefix; a caption shows it as typed.
QString Literal(const QString& text) {
  // "R&D" becomes "R&&D", which the style draws, and MeasureTab measures, as one '&'.
  if (!text.contains(QLatin1Char('&'))) return text;
  QString shown = text;
  return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}
}  // namespace

RecordTabStrip::RecordTabStrip(QWidget* parent) : QWidget(parent) {
  m_left = new QToolButton(this);
  m_left->setObjectName(QStringLiteral("ScrollLeftButton"));
  m_left->setAutoRepeat(true);
  m_left->setAccessibleName(tr("Scroll Left"));
  m_left->hide();
  connect(m_left, &QToolButton::clicked, this, [this] { ScrollTabs(true); });
  m_right = new QToolButton(this);
  m_right->setObjectName(QStringLiteral("ScrollRightButton"));
  m_right->setAutoRepeat(true);
  m_right->setAccessibleName(tr("Scroll Right"));
  m_right->hide();
  connect(m_right, &QToolButton::clicked, this, [this] { ScrollTabs(false); });
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // A static initializer runs once, so Install is called for the first strip made and not again
  // for later ones.
  static const bool accessible = (RecordTabStripAccessible::Install(), true);
  Q_UNUSED(accessible);
}

RecordTabStrip::~RecordTabStrip() {
  // Told while the strip's members still exist.
  if (m_accessible != nullptr) m_accessible->StripGone();
}

QString RecordTabStrip::Text(int index) const {
  return index >= 0 && index < Count() ? m_tabs[static_cast<std::size_t>(index)].text : QString();
}

// ---- measuring and placing

void RecordTabStrip::InitTabOption(QStyleOptionTab* option, int index, int left) const {
  const int count = Count();
  option->initFrom(this);
  // initFrom copies the state of the whole strip. Focus and hover are taken out here, and focus is
  // given back below to the current tab alone; otherwise every tab would be drawn as focused.
  option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  option->rect = QRect(left, 0, TabWidth(index), m_height);
  option->row = 0;
  const bool current = index == m_current;
  if (index == m_pressed) option->state |= QStyle::State_Sunken;
  if (current) option->state |= QStyle::State_Selected;
  if (current && hasFocus()) option->state |= QStyle::State_HasFocus;
  if (isActiveWindow()) option->state |= QStyle::State_Active;
  option->shape = QTabBar::RoundedNorth;
  option->text = Literal(m_tabs[static_cast<std::size_t>(index)].text);
  const int icon = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
  option->iconSize = QSize(icon, icon);
  option->documentMode = false;
  if (index > 0 && index - 1 == m_current)
    option->selectedPosition = QStyleOptionTab::PreviousIsSelected;
  else if (index + 1 < count && index + 1 == m_current)
    option->selectedPosition = QStyleOptionTab::NextIsSelected;
  else
    option->selectedPosition = QStyleOptionTab::NotAdjacent;
  if (index == 0)
    option->position = count == 1 ? QStyleOptionTab::OnlyOneTab : QStyleOptionTab::Beginning;
  else
    option->position = index == count - 1 ? QStyleOptionTab::End : QStyleOptionTab::Middle;
  // The strip always lies on its framed pane.
  option->features |= QStyleOptionTab::HasFrame;
  option->tabIndex = index;
}

QSize RecordTabStrip::MeasureTab(int index) const {
  QStyleOptionTab option;
  option.initFrom(this);
  option.shape = QTabBar::RoundedNorth;
  option.text = Literal(m_tabs[static_cast<std::size_t>(index)].text);
  option.tabIndex = index;
  const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
  const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
  const QFontMetrics fm = fontMetrics();
  // TextShowMnemonic makes the doubled '&' from Literal count as a single character, as it is
  // drawn.
  const int textWidth = fm.size(Qt::TextShowMnemonic, option.text).width();
  const QSize contents(textWidth + hframe, fm.height() + vframe);
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

int RecordTabStrip::TabWidth(int index) const {
  // The width is a cache filled on demand, so it is written even from const methods. A width of -1
  // means not yet measured; whatever changes the text, font or style has to set it back, as
  // SetText and ForgetWidths do.
  auto& tab = const_cast<Tab&>(m_tabs[static_cast<std::size_t>(index)]);
  if (tab.width < 0) tab.width = MeasureTab(index).width();
  return tab.width;
}

void RecordTabStrip::ForgetWidths() {
  for (Tab& tab : m_tabs) tab.width = -1;
}

// Walks from the anchor to the tab, adding or subtracting widths, and gives up with kFarRight or
// kFarLeft once the position passes hi or lo, so tabs farther out are not measured. With the
// anchor at tab 3, left -10, and widths of 50, tab 5 lies at 90 and tab 2 at -60.
int RecordTabStrip::LeftWithin(int index, int lo, int hi) const {
  int k = m_anchor;
  int x = m_anchorX;
  while (k < index) {
    x += TabWidth(k++);
    if (x > hi) return kFarRight;
  }
  while (k > index) {
    x -= TabWidth(--k);
    if (x < lo) return kFarLeft;
  }
  return x;
}

// Near: within twice the strip's width on either side.
int RecordTabStrip::LeftNearView(int index) const {
  // For a strip 400 wide the margin is 864, so positions from -864 to 1264 are exact. Callers have
  // to expect the far values outside that range.
  const int margin = 2 * width() + 64;
  return LeftWithin(index, -margin, width() + margin);
}

void RecordTabStrip::SetAnchor(int index, int left) const {
  m_anchor = index;
  m_anchorX = left;
  Normalize();
}

// The anchor moves to the first tab in view, so that the tabs before it end
// left of the strip.
void RecordTabStrip::Normalize() const {
  if (m_tabs.empty()) {
    m_anchor = 0;
    m_anchorX = 0;
    return;
  }
  while (m_anchor > 0 && m_anchorX > 0) m_anchorX -= TabWidth(--m_anchor);
  // Both loops change only the reference, not where a tab lies. With widths of 50, an anchor at
  // tab 2 with left 30 becomes tab 1 at -20, and one at tab 2 with left -70 becomes tab 3 at -20.
  while (m_anchor + 1 < Count() && m_anchorX + TabWidth(m_anchor) <= 0)
    m_anchorX += TabWidth(m_anchor++);
}

// Finds the last tab whose left edge is less than x, walking from the anchor in whichever
// direction is needed; -1 when no tab starts before x. With tabs starting at -20, 30 and 80, x =
// 30 gives the one at -20, since a tab starting exactly at x does not count.
int RecordTabStrip::LastStartingBefore(int x) const {
  if (m_tabs.empty()) return -1;
  int k = m_anchor;
  int left = m_anchorX;
  if (left >= x) {
    while (k > 0) {
      left -= TabWidth(--k);
      if (left < x) return k;
    }
    return -1;
  }
  while (k + 1 < Count() && left + TabWidth(k) < x) left += TabWidth(k++);
  return k;
}

QRect RecordTabStrip::TabRect(int index) const {
  if (index < 0 || index >= Count()) return QRect();
  EnsureLayout();
  // The limits are the whole int range, so the position is exact however far away the tab is, at
  // the price of measuring each tab between it and the anchor.
  return QRect(LeftWithin(index, INT_MIN, INT_MAX), 0, TabWidth(index), m_height);
}

QRect RecordTabStrip::TabRectNearView(int index) const {
  if (index < 0 || index >= Count()) return QRect();
  EnsureLayout();
  return QRect(LeftNearView(index), 0, TabWidth(index), m_height);
}

int RecordTabStrip::TabAt(const QPoint& pos) const {
  if (m_tabs.empty()) return -1;
  EnsureLayout();
  if (TabRectNearView(m_current).contains(pos)) return m_current;
  int left = m_anchorX;
  // Starting at the anchor is enough, because the tabs before it end left of the strip; the walk
  // stops at the first tab that starts beyond the point.
  for (int k = m_anchor; k < Count() && left <= pos.x(); ++k) {
    const QRect r(left, 0, TabWidth(k), m_height);
    if (r.contains(pos)) return k;
    left += r.width();
  }
  return -1;
}

QSize RecordTabStrip::sizeHint() const {
  if (m_tabs.empty()) return QSize(0, 0);
  EnsureLayout();
  const int cap = parentWidget() != nullptr ? parentWidget()->width() : width();
  int sum = 0;
  // Adding stops once the cap is passed. With a parent 400 wide and tabs of 150 the sum runs 150,
  // 300, 450, and the hint is 400 wide; later tabs are not measured.
  for (int k = 0; k < Count() && sum <= cap; ++k) sum += TabWidth(k);
  return QSize(std::min(sum, std::max(cap, 0)), m_height);
}

QSize RecordTabStrip::minimumSizeHint() const {
  return QSize(m_right->sizeHint().width() * 2 + 75, sizeHint().height());
}

// The room the tabs show in: the strip less the scroll buttons and the tear
// marks of tabs cut at either end.
QRect RecordTabStrip::NormalizedScrollRect(int index) const {
  QStyleOptionTab option;
  if (m_current >= 0)
    InitTabOption(&option, m_current, 0);
  else
    option.initFrom(this);
  option.shape = QTabBar::RoundedNorth;
  option.rect = rect();
  const QRect leftButton =
      style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this);
  const QRect rightButton =
      style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this);
  const QRect tearLeft = style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &option, this);
  const QRect tearRight =
      style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &option, this);

  int leftEdge, rightEdge;
  // Styles put both buttons at the left, both at the right, or one at each end; the half of the
  // strip a button starts in tells which. In a strip 300 wide with buttons at 260 and 280, the
  // tabs get the room from 0 to 260.
  const bool leftOnLeft = leftButton.x() < width() / 2;
  const bool rightOnLeft = rightButton.x() < width() / 2;
  if (leftOnLeft && rightOnLeft) {
    leftEdge = rightButton.right() + 1;
    rightEdge = width();
  } else if (!leftOnLeft && !rightOnLeft) {
    leftEdge = 0;
    rightEdge = leftButton.left();
  } else {
    leftEdge = leftButton.right() + 1;
    rightEdge = rightButton.left();
  }
  const int last = Count() - 1;
  // No left mark is allowed for when the tab asked about is the first, or when the first tab
  // starts exactly at the edge; the right side mirrors this with the last tab. Callers pass -1 to
  // have both ends judged by position alone.
  const bool tearLeftShown = index != 0 && (m_tabs.empty() || leftEdge != LeftNearView(0));
  const bool tearRightShown =
      index != last && (m_tabs.empty() || rightEdge != LeftNearView(last) + TabWidth(last));
  if (tearLeftShown && !tearLeft.isNull()) leftEdge = tearLeft.right() + 1;
  if (tearRightShown && !tearRight.isNull()) rightEdge = tearRight.left();
  return QRect(leftEdge, 0, rightEdge - leftEdge, height());
}

void RecordTabStrip::EnsureLayout() const {
  if (m_layoutDirty) Layout();
}

// The view goes back to the first tab; the scroll buttons show when the tabs
// are wider than the strip.
void RecordTabStrip::Layout() const {
  m_layoutDirty = false;
  m_height = m_tabs.empty() ? 0 : MeasureTab(0).height();
  m_anchor = 0;
  m_anchorX = 0;
  int sum = 0;
  // Only whether the tabs overflow matters, so the sum stops as soon as it is wider than the
  // strip.
  for (int k = 0; k < Count() && sum <= width(); ++k) sum += TabWidth(k);
  if (!m_tabs.empty() && sum > width()) {
    // This reads tab positions, so the anchor has to be reset before it, as done above.
    const QRect scrollRect = NormalizedScrollRect(0);
    SetAnchor(0, scrollRect.left());
    QStyleOption option;
    option.initFrom(this);
    QRect leftRect = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this);
    QRect rightRect = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this);
    const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &option, this);
    leftRect.setWidth(buttonWidth);
    // setX keeps the right edge in place, so the button stays at the outer end of its room: for a
    // room from 260 to 299 and a button 16 wide, it runs from 284 to 299.
    rightRect.setX(rightRect.right() + 1 - buttonWidth);
    rightRect.setWidth(buttonWidth);
    m_left->setArrowType(Qt::LeftArrow);
    m_right->setArrowType(Qt::RightArrow);
    m_left->setGeometry(leftRect);
    m_left->setEnabled(false);
    m_left->show();
    m_right->setGeometry(rightRect);
    const int last = Count() - 1;
    // A last tab beyond the near range gives kFarRight, which enables the button as well.
    m_right->setEnabled(LeftNearView(last) + TabWidth(last) > scrollRect.x() + scrollRect.width());
    m_right->show();
  } else {
    m_right->hide();
    m_left->hide();
  }
}

void RecordTabStrip::Refresh() {
  // While hidden only the mark is set; showEvent calls Refresh again, and EnsureLayout lays out
  // earlier if a position is asked for.
  if (!isVisible()) {
    m_layoutDirty = true;
  } else {
    Layout();
    MakeVisible(m_current);
    update();
  }
  // The size hint may have changed with the tabs. The parent gets a layout request from this, on
  // which the pane places the strip anew.
  updateGeometry();
}

void RecordTabStrip::MakeVisible(int index) const {
  // Layout hides the scroll buttons when all the tabs fit, and then there is nothing to scroll.
  if (index < 0 || index >= Count() || m_left->isHidden()) return;
  const int last = Count() - 1;
  const int tabStart = LeftNearView(index);
  const int tabWidth = TabWidth(index);
  const int tabEnd = tabStart + tabWidth - 1;
  const QRect scrollRect = NormalizedScrollRect(index);
  const int firstStart = LeftNearView(0);
  const int lastEnd = LeftNearView(last) + TabWidth(last) - 1;
  // The one-pixel limits make the first tab always count as too far left and, unless it also
  // starts before the view, the last one as too far right. So these two are lined up with the ends
  // of the room even when they are already in view.
  const int viewStart = std::max(firstStart + 1, scrollRect.left());
  const int viewEnd = std::min(lastEnd - 1, scrollRect.right());
  const int oldAnchor = m_anchor;
  const int oldAnchorX = m_anchorX;
  // With room from 20 to 219, a tab 60 wide that starts at 190 would end at 249; it is moved to
  // start at 160 and end at 219. A tab cut at both ends takes the first branch and shows its
  // beginning.
  if (tabStart < viewStart)
    SetAnchor(index, scrollRect.left());
  else if (tabEnd > viewEnd)
    SetAnchor(index, scrollRect.right() - tabWidth + 1);
  m_left->setEnabled(LeftNearView(0) < scrollRect.left());
  m_right->setEnabled(LeftNearView(last) + TabWidth(last) - 1 > scrollRect.right());
  if (m_anchor != oldAnchor || m_anchorX != oldAnchorX) const_cast<RecordTabStrip*>(this)->update();
}

void RecordTabStrip::ScrollTabs(bool left) {
  EnsureLayout();
  const QRect scrollRect = NormalizedScrollRect(-1);
  if (left) {
    // This is the nearest tab that starts left of the room, whether cut or wholly out of view; at
    // the very start there is none.
    const int k = LastStartingBefore(scrollRect.left());
    if (k >= 0) MakeVisible(k);
    return;
  }
  int x = m_anchorX;
  for (int k = m_anchor; k < Count(); ++k) {
    const int w = TabWidth(k);
    // The first tab that ends beyond the room is brought in. One that starts at or before 0 is
    // passed over, or a tab wider than the room would be picked at each click and the view would
    // stay where it is.
    if (x + w - 1 > scrollRect.right() && x > 0) {
      MakeVisible(k);
      return;
    }
    x += w;
  }
}

// ---- changes

void RecordTabStrip::NotifyAccessible(QAccessible::Event type, int index) {
  if (!RecordTabStripAccessible::Listening()) return;
  QAccessibleEvent event(this, type);
  event.setChild(index);
  RecordTabStripAccessible::Tell(&event);
}

// As Qt's tab bar tells of a new current tab, and which tabs were selected
// and unselected by it.
void RecordTabStrip::NotifyChoice(int before) {
  if (!RecordTabStripAccessible::Listening()) return;
  QAccessible::State changed;
  changed.selected = true;
  changed.focused = true;
  // before is -1 when no tab was current, and is then skipped.
  for (int k : {before, m_current}) {
    if (k < 0 || k >= Count()) continue;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(k);
    RecordTabStripAccessible::Tell(&event);
  }
  if (hasFocus()) NotifyAccessible(QAccessible::Focus, m_current);
  NotifyAccessible(QAccessible::Selection, m_current);
}

void RecordTabStrip::Insert(int index, const std::vector<QString>& texts) {
  if (texts.empty()) return;
  // An index out of range is not an error: a negative one inserts at the front, one past the end
  // appends.
  index = std::clamp(index, 0, Count());
  const bool wasEmpty = m_tabs.empty();
  std::vector<Tab> added;
  added.reserve(texts.size());
  for (const QString& text : texts) added.push_back(Tab{text, -1});
  const int count = static_cast<int>(texts.size());
  if (m_accessible != nullptr) m_accessible->TabsInserted(index, count);
  m_tabs.insert(m_tabs.begin() + index, std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
  // A reader asks for the tabs of a batch when it wants them.
  auto notify = [&] {
    if (count == 1)
      NotifyAccessible(QAccessible::ObjectCreated, index);
    else
      NotifyAccessible(QAccessible::ObjectReorder, -1);
  };
  if (wasEmpty) {
    Refresh();
    notify();
    // Nothing was current, so the first of the new tabs becomes it, without a call to m_onChoice.
    SetCurrent(index);
    return;
  }
  // The same tab stays current under a new index, so no choice is reported. With tab 2 current and
  // three tabs put in at 1, m_current is 4 during Refresh and 5 afterwards.
  if (index <= m_current) {
    // One by one, each insert shows the tab that was current before it moved on.
    m_current += count - 1;
    Refresh();
    ++m_current;
  } else {
    Refresh();
  }
  notify();
}

void RecordTabStrip::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  // While the tab is still there to be named.
  NotifyAccessible(QAccessible::ObjectDestroyed, index);
  m_tabs.erase(m_tabs.begin() + index);
  if (m_accessible != nullptr) m_accessible->TabRemoved(index);
  // The index could now mean another tab, so a press under way is given up.
  m_pressed = -1;
  // Brought into range before SetCurrent below, which measures from the anchor: if it was tab 4 of
  // five, only 0 to 3 remain.
  m_anchor = std::clamp(m_anchor, 0, std::max(Count() - 1, 0));
  m_anchorX = 0;
  if (index == m_current) {
    // The tab to the right becomes current, or the last one.
    m_current = -1;
    // m_current has to be -1 by now. When tab 2 of five goes, its successor is tab 2 again, and
    // SetCurrent would otherwise take it for no change and tell nobody.
    if (!m_tabs.empty()) SetCurrent(std::min(index, Count() - 1));
  } else if (index < m_current) {
    // The same tab stays current; the layout below shows it.
    --m_current;
  }
  Refresh();
}

void RecordTabStrip::RemoveAll() {
  if (m_tabs.empty()) return;
  m_tabs.clear();
  if (m_accessible != nullptr) m_accessible->TabsCleared();
  m_current = -1;
  m_pressed = -1;
  m_anchor = 0;
  m_anchorX = 0;
  Refresh();
  NotifyAccessible(QAccessible::ObjectReorder, -1);
}

void RecordTabStrip::SetText(int index, const QString& text) {
  if (index < 0 || index >= Count()) return;
  Tab& tab = m_tabs[static_cast<std::size_t>(index)];
  tab.text = text;
  // The kept width belongs to the old text; Refresh then measures anew.
  tab.width = -1;
  Refresh();
  NotifyAccessible(QAccessible::NameChanged, index);
}

void RecordTabStrip::SetCurrent(int index) {
  if (index == m_current || index < 0 || index >= Count()) return;
  const int before = m_current;
  m_current = index;
  EnsureLayout();
  update();
  MakeVisible(index);
  NotifyChoice(before);
}

void RecordTabStrip::ChooseTab(int index) {
  const int before = m_current;
  SetCurrent(index);
  // Comparing m_current covers both an index SetCurrent refused, such as -1, and the tab already
  // current: m_onChoice is not called for either.
  if (m_current != before && m_onChoice) m_onChoice(m_current);
}

// ---- painting

void RecordTabStrip::paintEvent(QPaintEvent*) {
  EnsureLayout();
  QStylePainter p(this);
  const QRect scrollRect = NormalizedScrollRect(-1);
  const bool scrolls = m_left->isVisible() || m_right->isVisible();
  if (scrolls) {
    // The buttons may not fill their room: no tab shows through them.
    QStyleOption option;
    option.initFrom(this);
    QRegion buttons;
    if (m_left->isVisible())
      buttons |= style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this);
    if (m_right->isVisible())
      buttons |= style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this);
    if (!buttons.isEmpty()) p.setClipRegion(QRegion(rect()) - buttons);
  }

  // Only tabs from the anchor to the right edge are drawn, so the cost depends on what is in view
  // and not on the number of tabs.
  int left = m_anchorX;
  for (int k = m_anchor; k < Count() && left <= width(); ++k) {
    const int w = TabWidth(k);
    if (k != m_current && left + w - 1 >= 0) {
      QStyleOptionTab option;
      InitTabOption(&option, k, left);
      p.drawControl(QStyle::CE_TabBarTab, option);
    }
    left += w;
  }
  // The current tab goes on top.
  if (m_current >= 0) {
    const int currentLeft = LeftNearView(m_current);
    // A far value is no real position, so a current tab that far out of view is not drawn.
    if (currentLeft != kFarLeft && currentLeft != kFarRight) {
      QStyleOptionTab option;
      InitTabOption(&option, m_current, currentLeft);
      p.drawControl(QStyle::CE_TabBarTab, option);
    }
  }

  // Tear marks where a tab is cut at either end.
  const int cutLeft = LastStartingBefore(scrollRect.left());
  if (m_left->isVisible() && cutLeft >= 0) {
    QStyleOptionTab option;
    InitTabOption(&option, cutLeft, 0);
    // The style works out the mark's place from the whole strip, so the tab's rectangle is
    // replaced by the strip's before asking.
    option.rect = rect();
    option.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &option, this);
    p.drawPrimitive(QStyle::PE_IndicatorTabTearLeft, option);
  }
  const int last = Count() - 1;
  if (m_right->isVisible() && last >= 0) {
    const int lastLeft = LeftNearView(last);
    if (lastLeft >= scrollRect.left() && lastLeft + TabWidth(last) - 1 > scrollRect.right()) {
      QStyleOptionTab option;
      InitTabOption(&option, last, 0);
      option.rect = rect();
      option.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &option, this);
      p.drawPrimitive(QStyle::PE_IndicatorTabTearRight, option);
    }
  }
}

// ---- events

bool RecordTabStrip::event(QEvent* event) {
  // Part of a wheel step left over from one visit of the mouse does not count towards the next.
  if (event->type() == QEvent::HoverLeave) m_wheelAngles = QPoint();
  return QWidget::event(event);
}

void RecordTabStrip::resizeEvent(QResizeEvent*) {
  if (m_layoutDirty) updateGeometry();
  // Layout goes back to the first tab, so the current one has to be brought into view again after
  // it.
  Layout();
  MakeVisible(m_current);
}

void RecordTabStrip::showEvent(QShowEvent*) {
  if (m_layoutDirty) Refresh();
  // On an empty strip SetCurrent refuses 0 and m_current stays -1.
  if (m_current < 0) SetCurrent(0);
}

void RecordTabStrip::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
    ForgetWidths();
    Refresh();
  }
  QWidget::changeEvent(event);
}

void RecordTabStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  EnsureLayout();
  m_pressed = TabAt(event->position().toPoint());
  if (m_pressed < 0) return;
  QStyleOption option;
  option.initFrom(this);
  // The style decides whether a press or a release chooses. A double click is passed to this
  // method with its own event type, so under a style that names the press it only marks the tab as
  // pressed and redraws it.
  if (event->type() == style()->styleHint(QStyle::SH_TabBar_SelectMouseType, &option, this))
    ChooseTab(m_pressed);
  else
    repaint(TabRectNearView(m_pressed));
}

void RecordTabStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  // The release may come outside the tab pressed.
  const int pressed = m_pressed;
  // Letting go outside the tab pressed gives -1, which ChooseTab ignores, so a press can be taken
  // back by moving off the tab.
  const int released = TabAt(event->position().toPoint()) == m_pressed ? m_pressed : -1;
  m_pressed = -1;
  QStyleOption option;
  option.initFrom(this);
  if (style()->styleHint(QStyle::SH_TabBar_SelectMouseType, &option, this) ==
      QEvent::MouseButtonRelease)
    ChooseTab(released);
  // m_onChoice may have changed the tabs in the meantime, so the index is checked against the
  // present count before the tab is redrawn unpressed.
  if (pressed >= 0 && pressed < Count()) update(TabRectNearView(pressed));
}

void RecordTabStrip::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void RecordTabStrip::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton) event->ignore();
}

void RecordTabStrip::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
    event->ignore();
    return;
  }
  // In a right-to-left layout the two keys change places. Unlike Ctrl+Tab in the pane, the arrows
  // stop at the first and last tab.
  const int step = event->key() == (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left) ? -1 : 1;
  if (m_current + step >= 0 && m_current + step < Count()) ChooseTab(m_current + step);
}

void RecordTabStrip::wheelEvent(QWheelEvent* event) {
  if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling)) return;
  EnsureLayout();
  const bool wheelVertical = std::abs(event->angleDelta().y()) > std::abs(event->angleDelta().x());
  if (event->device()->capabilities().testFlag(QInputDevice::Capability::PixelScroll)) {
    // A touch pad scrolls the tabs along.
    int delta = wheelVertical ? 0 : event->pixelDelta().x();
    if (isRightToLeft()) delta = -delta;
    if (delta != 0 && !m_tabs.empty()) {
      const int last = Count() - 1;
      const QRect scrollRect = NormalizedScrollRect(last);
      int extent = scrollRect.right();
      if (!m_left->isVisible()) extent += m_left->width();
      if (!m_right->isVisible()) extent += m_right->width();
      // A shift by delta cannot bring an end from beyond this distance into the strip, so ends
      // farther away need no exact position.
      const int reach = std::abs(delta) + 2 * width() + 64;
      const int firstLeft = LeftWithin(0, -reach, width() + reach);
      const int lastRight = LeftWithin(last, -reach, width() + reach) + TabWidth(last) - 1;
      // Content moves right by delta, within the first tab at 0 and the last at the extent.
      int shift = delta;
      // When all the tabs fit in the extent, they go back to start at 0.
      if (firstLeft != kFarLeft && firstLeft != kFarRight && lastRight - firstLeft <= extent) {
        shift = -firstLeft;
      } else {
        // The shift is cut so that no gap opens at either end: with the first tab at -10 a delta
        // of 30 becomes 10, and with the last tab ending at 320 and an extent of 300 a delta of
        // -50 becomes -20.
        if (firstLeft != kFarLeft && firstLeft + shift > 0) shift = -firstLeft;
        if (lastRight < kFarRight / 2 && lastRight + shift < extent) shift = extent - lastRight;
      }
      if (shift != 0) {
        SetAnchor(m_anchor, m_anchorX + shift);
        m_left->setEnabled(LeftNearView(0) < scrollRect.left());
        m_right->setEnabled(LeftNearView(last) + TabWidth(last) - 1 > extent);
        event->accept();
        update();
        return;
      }
    }
  } else {
    // Fine wheels send parts of a step, which are added up: three turns of 40 make the 120 of one
    // step. The sum is then cleared, so a single event moves by one tab at most, even if it brings
    // 240.
    m_wheelAngles += event->angleDelta();
    const int xSteps = m_wheelAngles.x() / QWheelEvent::DefaultDeltasPerStep;
    const int ySteps = m_wheelAngles.y() / QWheelEvent::DefaultDeltasPerStep;
    int step = 0;
    if (xSteps > 0 || ySteps > 0) {
      step = -1;
      m_wheelAngles = QPoint();
    } else if (xSteps < 0 || ySteps < 0) {
      step = 1;
      m_wheelAngles = QPoint();
    }
    const int before = m_current;
    if (step != 0 && m_current + step >= 0 && m_current + step < Count())
      ChooseTab(m_current + step);
    if (m_current != before) {
      event->accept();
      return;
    }
  }
  // Reached when nothing moved, for instance at the first or last tab; the event is left to the
  // default handling.
  QWidget::wheelEvent(event);
}

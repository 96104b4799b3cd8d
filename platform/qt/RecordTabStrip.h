#pragma once
// The strip of record tabs above a tabbed form's records, drawn by the style
// as Qt's tab bar draws its tabs (rounded north tabs, no elision, scroll
// buttons when the tabs do not fit). It keeps the captions in a plain list
// and places the tabs from the one the view is anchored to, so that a change
// measures only the tabs in view and costs the same at 20,000 tabs as at one.
#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QStyleOptionTab;
class QToolButton;
class RecordTabStripAccessible;

class RecordTabStrip : public QWidget {
  Q_OBJECT

 public:
  explicit RecordTabStrip(QWidget* parent);
  ~RecordTabStrip() override;

  int Count() const { return static_cast<int>(m_tabs.size()); }
  // -1 while there are no tabs.
  int Current() const { return m_current; }
  QString Text(int index) const;

  // None of these report to the choice handler: only the user's choice does.
  // Tabs go in at index, index + 1, ...; into an empty strip the first
  // becomes the current one, and the current tab stays current.
  void Insert(int index, const std::vector<QString>& texts);
  void Remove(int index);
  void RemoveAll();
  void SetText(int index, const QString& text);
  void SetCurrent(int index);

  // Called with the tab the user chose: by the mouse, the keys, the wheel or a screen reader.
  void SetChoiceHandler(std::function<void(int)> handler) { m_onChoice = std::move(handler); }

  // In the strip's coordinates; it takes the longer the farther the tab lies from the view.
  QRect TabRect(int index) const;
  int TabAt(const QPoint& pos) const;
  // The rectangle of a tab near the view, or one far outside the strip.
  QRect TabRectNearView(int index) const;
  // The width of all the tabs, at most the width of the strip's parent, which
  // never shows more.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Makes index the current tab as the user's choice (the mouse, the keys,
  // Ctrl+Tab, a screen reader), so the choice handler is told.
  void ChooseTab(int index);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  friend class RecordTabStripAccessible;

  // The caption is the record's own text: an '&' in it is no mnemonic.
  struct Tab {
    QString text;
    int width = -1;  // measured once, when first needed
  };

  int TabWidth(int index) const;
  QSize MeasureTab(int index) const;
  void InitTabOption(QStyleOptionTab* option, int index, int left) const;
  // The left edge of a tab, exact when it lies within [lo, hi], else a value
  // far beyond on its side.
  int LeftWithin(int index, int lo, int hi) const;
  int LeftNearView(int index) const;
  int LastStartingBefore(int x) const;
  void Normalize() const;
  void SetAnchor(int index, int left) const;

  QRect NormalizedScrollRect(int index) const;
  void EnsureLayout() const;
  void Layout() const;
  void Refresh();
  void MakeVisible(int index) const;
  void ScrollTabs(bool left);
  // For a screen reader, when one is active.
  void NotifyAccessible(QAccessible::Event type, int index);
  void NotifyChoice(int before);
  void ForgetWidths();

  std::vector<Tab> m_tabs;
  int m_current = -1;
  int m_pressed = -1;
  QPoint m_wheelAngles;
  QToolButton* m_left;
  QToolButton* m_right;
  std::function<void(int)> m_onChoice;
  // Made when a screen reader first asks for it.
  RecordTabStripAccessible* m_accessible = nullptr;

  // The view: the tab it is anchored to (the first tab in view, or the one
  // just placed) and the x of that tab's left edge.
  mutable int m_anchor = 0;
  mutable int m_anchorX = 0;
  mutable int m_height = 0;
  mutable bool m_layoutDirty = true;
};

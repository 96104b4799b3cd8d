#pragma once
// What a screen reader sees of a record tab strip: a page-tab list of one
// page tab per record and the two scroll buttons, as Qt's tab bar offers. A
// tab's interface is made when a reader first asks for it and stays with its
// tab as tabs come and go before it, so that no work grows with the records
// while no reader looks.
#include <QAccessibleWidget>
#include <map>

class RecordTabStrip;

class RecordTabStripAccessible : public QAccessibleWidget {
 public:
  explicit RecordTabStripAccessible(RecordTabStrip* strip);
  ~RecordTabStripAccessible() override;

  // Gives every strip this interface; the strip calls it, once is enough.
  static void Install();
  // Whether a strip tells of its changes: while a screen reader is active,
  // or a listener is set. No reader is ever active on the offscreen
  // platform, so that tests listen here instead.
  static bool Listening();
  static void Tell(QAccessibleEvent* event);
  static void SetListener(void (*listener)(QAccessibleEvent*));

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  // The strip's changes, for the tabs' interfaces made so far.
  void TabsInserted(int index, int count);
  void TabRemoved(int index);
  void TabsCleared();
  void StripGone();

 private:
  RecordTabStrip* m_strip;
  // By tab index; only the tabs a reader asked for.
  mutable std::map<int, QAccessible::Id> m_tabs;
};

/*
 * Answers a screen reader's questions from the strip's state at the moment of asking, and keeps
 * only the registered ids of the tab interfaces made so far. child() makes and registers a tab's
 * interface on first request; later requests find it by its id. The index is held twice, as the
 * key in m_tabs and inside the interface, so every insertion or removal of tabs has to be passed
 * to TabsInserted, TabRemoved or TabsCleared, or readers get the wrong tab.
 */
#include "platform/qt/RecordTabStripAccessible.h"

#include <QPointer>
#include <QToolButton>

#include "platform/qt/RecordTabStrip.h"

namespace {

// A tab is no QObject, so Qt cannot find this interface by object or drop it when the tab goes: it
// lives under its registered id until deleteAccessibleInterface is called.
class RecordTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RecordTabAccessible(RecordTabStrip* strip, int index) : m_strip(strip), m_index(index) {}

  void MoveTo(int index) { m_index = index; }
  int Index() const { return m_index; }
  const RecordTabStrip* Strip() const { return m_strip; }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QObject* object() const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  bool isValid() const override {
    return m_strip != nullptr && m_index >= 0 && m_index < m_strip->Count();
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    // Starts from the strip's state, so that a tab is disabled or invisible with its strip. The
    // strip's own focused flag is then overwritten: the current tab reports focus even while the
    // keyboard is elsewhere.
    s = parent()->state();
    s.selectable = true;
    s.focused = m_index == m_strip->Current();
    s.selected = s.focused;
    return s;
  }
  // Tabs scrolled out of view have no place on the screen.
  QRect rect() const override {
    if (!isValid()) return QRect();
    // A tab far from the view gets a rectangle outside the strip, which the next test turns into
    // an empty one, with no exact position worked out.
    const QRect tab = m_strip->TabRectNearView(m_index);
    if (!tab.intersects(m_strip->rect())) return QRect();
    return QRect(m_strip->mapToGlobal(tab.topLeft()), tab.size());
  }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? m_strip->Text(m_index) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(m_strip.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // A reader's press is the user's choice.
    if (isValid() && name == pressAction()) m_strip->ChooseTab(m_index);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Turns null when the strip is destroyed, after which isValid() is false and the interface
  // answers with nothing.
  QPointer<RecordTabStrip> m_strip;
  int m_index;
};

void (*g_listener)(QAccessibleEvent*) = nullptr;

// The cast is unchecked: id must come from m_tabs, which holds nothing but registered tab
// interfaces.
RecordTabAccessible* TabOf(QAccessible::Id id) {
  return static_cast<RecordTabAccessible*>(QAccessible::accessibleInterface(id));
}

// Qt offers each class name up the object's inheritance chain; null leaves the other widgets to
// the other factories.
QAccessibleInterface* MakeInterface(const QString& key, QObject* object) {
  if (key != QLatin1String("RecordTabStrip")) return nullptr;
  auto* strip = qobject_cast<RecordTabStrip*>(object);
  return strip != nullptr ? new RecordTabStripAccessible(strip) : nullptr;
}

}  // namespace

void RecordTabStripAccessible::Install() { QAccessible::installFactory(&MakeInterface); }

bool RecordTabStripAccessible::Listening() {
  return g_listener != nullptr || QAccessible::isActive();
}

// A listener takes the place of the platform: while one is set, events go to it alone.
void RecordTabStripAccessible::Tell(QAccessibleEvent* event) {
  if (g_listener != nullptr)
    g_listener(event);
  else
    QAccessible::updateAccessibility(event);
}

void RecordTabStripAccessible::SetListener(void (*listener)(QAccessibleEvent*)) {
  g_listener = listener;
}

RecordTabStripAccessible::RecordTabStripAccessible(RecordTabStrip* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList), m_strip(strip) {
  strip->m_accessible = this;
}

RecordTabStripAccessible::~RecordTabStripAccessible() {
  if (m_strip != nullptr) m_strip->m_accessible = nullptr;
  // Qt's cache would otherwise keep the tabs' interfaces after their parent is gone.
  TabsCleared();
}

// To be called before the strip is destroyed, since m_strip is a plain pointer here. Afterwards
// the queries answer empty and the destructor leaves the strip alone.
void RecordTabStripAccessible::StripGone() {
  TabsCleared();
  m_strip = nullptr;
}

// First the tabs, then the two scroll buttons, shown or not.
int RecordTabStripAccessible::childCount() const {
  return m_strip != nullptr ? m_strip->Count() + 2 : 0;
}

QAccessibleInterface* RecordTabStripAccessible::child(int index) const {
  if (m_strip == nullptr || index < 0) return nullptr;
  const int count = m_strip->Count();
  // With 3 tabs, children 0 to 2 are tabs, 3 is the left button, 4 the right one, and 5 is null.
  if (index == count) return QAccessible::queryAccessibleInterface(m_strip->m_left);
  if (index == count + 1) return QAccessible::queryAccessibleInterface(m_strip->m_right);
  if (index > count) return nullptr;
  auto found = m_tabs.find(index);
  if (found != m_tabs.end()) return QAccessible::accessibleInterface(found->second);
  auto* tab = new RecordTabAccessible(m_strip, index);
  // Registering hands the interface to Qt's cache, which owns it from here on; the map keeps the
  // id alone.
  m_tabs.emplace(index, QAccessible::registerAccessibleInterface(tab));
  return tab;
}

int RecordTabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (m_strip == nullptr || child == nullptr) return -1;
  if (child->object() != nullptr && child->object() == m_strip->m_left) return m_strip->Count();
  if (child->object() != nullptr && child->object() == m_strip->m_right)
    return m_strip->Count() + 1;
  // The child may be any interface, even a tab of another strip, hence the checked cast and the
  // comparison of strips.
  const auto* tab = dynamic_cast<const RecordTabAccessible*>(child);
  return tab != nullptr && tab->Strip() == m_strip && tab->isValid() ? tab->Index() : -1;
}

// Without walking every tab.
QAccessibleInterface* RecordTabStripAccessible::childAt(int x, int y) const {
  if (m_strip == nullptr) return nullptr;
  const QPoint pos = m_strip->mapFromGlobal(QPoint(x, y));
  // The buttons come first, so that a point on a visible button yields the button whatever tab
  // TabAt would find there.
  for (QToolButton* button : {m_strip->m_left, m_strip->m_right})
    if (button->isVisible() && button->geometry().contains(pos))
      return QAccessible::queryAccessibleInterface(button);
  const int index = m_strip->TabAt(pos);
  return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* RecordTabStripAccessible::focusChild() const {
  return m_strip != nullptr && m_strip->Current() >= 0 ? child(m_strip->Current()) : nullptr;
}

// The strip is named for its current tab.
QString RecordTabStripAccessible::text(QAccessible::Text t) const {
  if (m_strip == nullptr || t != QAccessible::Name) return QString();
  return m_strip->Text(m_strip->Current());
}

// Inserting 2 tabs at 2 turns the keys 0, 2, 5 into 0, 4, 7. A second map is filled because a key
// moved in place could meet one not yet moved. The ids stay, so a reader keeps hold of the same
// tab.
void RecordTabStripAccessible::TabsInserted(int index, int count) {
  std::map<int, QAccessible::Id> moved;
  for (auto [at, id] : m_tabs) {
    const int to = at >= index ? at + count : at;
    TabOf(id)->MoveTo(to);
    moved.emplace(to, id);
  }
  m_tabs.swap(moved);
}

void RecordTabStripAccessible::TabRemoved(int index) {
  std::map<int, QAccessible::Id> moved;
  for (auto [at, id] : m_tabs) {
    if (at == index) {
      // Without this the removed tab's interface would pass for the tab that moves into its index.
      QAccessible::deleteAccessibleInterface(id);
      continue;
    }
    const int to = at > index ? at - 1 : at;
    TabOf(id)->MoveTo(to);
    moved.emplace(to, id);
  }
  m_tabs.swap(moved);
}

void RecordTabStripAccessible::TabsCleared() {
  for (auto [at, id] : m_tabs) QAccessible::deleteAccessibleInterface(id);
  m_tabs.clear();
}

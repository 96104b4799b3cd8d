#pragma once
// Drop-down combos and lists, and the guard of their open list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QObject>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/Wnd.h"

class CComboBox : public CWnd {
 public:
  CComboBox(int nID, Ctl kind, QWidget* widget, std::vector<std::string> list, bool sorted);
  int GetCount() const;
  int AddString(const std::string& text);  // returns the index it got
  void ResetContent();
  // Back to the list of the template.
  void RestoreTemplateList();
  int FindStringExact(const std::string& text) const;  // -1 when none
  int GetCurSel() const;
  void SetCurSel(int nIndex);  // -1 clears the selection; does not notify
  std::string GetLBText(int nIndex) const;
  void ShowDropDown(BOOL bShow);
  BOOL GetDroppedState() const;
  // The text of the edit field (drop-down combos) or of the selection.
  std::string GetWindowText() const override;
  void SetWindowText(const std::string& text) override;

 private:
  QComboBox* Combo() const;
  std::vector<std::string> m_templateList;
  bool m_bSorted;
};

// The open list of a combo keeps neither the keyboard nor the click that
// opened it. Tab and Shift+Tab close it, keep the item gone to in it by keys
// (as Return does) or else the box's own, and move on. A list opened while a
// press is under way (the press that gives the box the focus) stays open when
// that press's button is released.
class OpenListGuard : public QObject {
 public:
  explicit OpenListGuard(QComboBox* combo) : QObject(combo), m_combo(combo) {
    QAbstractItemView* list = combo->view();
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    if (QWidget* popup = list->parentWidget()) popup->installEventFilter(this);
  }
  void KeepOpenThroughRelease() { m_bEatRelease = true; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (watched != m_combo->view() || m_bInKey) break;
        if (Tabbed(static_cast<QKeyEvent*>(event))) return true;
        return Keyed(event);
      case QEvent::MouseButtonPress:
        m_bEatRelease = false;
        break;
      case QEvent::Show:
      case QEvent::Hide:
        // The list's current item when it opens is no choice of the user's.
        if (watched == m_combo->view()->parentWidget()) m_bKeyed = false;
        if (event->type() == QEvent::Hide) m_bEatRelease = false;
        break;
      case QEvent::MouseButtonRelease:
        if (m_bEatRelease) {
          m_bEatRelease = false;
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool Tabbed(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool back = k->key() == Qt::Key_Backtab ||
                      (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
    if (!back && k->key() != Qt::Key_Tab) return false;
    const QModelIndex current = m_combo->view()->currentIndex();
    const bool keyed = m_bKeyed;
    m_combo->hidePopup();
    if (keyed && current.isValid() && current.row() != m_combo->currentIndex()) {
      m_combo->setCurrentIndex(current.row());
      emit m_combo->activated(current.row());
    }
    // A choice can move the focus itself (the investment type does): then it stays there.
    if (m_combo->window()->focusWidget() != m_combo) return true;
    QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                  back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(m_combo, &tab);
    return true;
  }

  // The key goes to the list here, so that what it did is seen: only a key
  // that reached an item (moved to one, or highlighted the one it was on)
  // chooses, not one that no item starts with.
  bool Keyed(QEvent* event) {
    QAbstractItemView* list = m_combo->view();
    auto where = [list] {
      const QModelIndex at = list->currentIndex();
      return std::pair(at, at.isValid() && list->selectionModel()->isSelected(at));
    };
    const auto before = where();
    m_bInKey = true;
    QCoreApplication::sendEvent(list, event);
    m_bInKey = false;
    const auto after = where();
    if (after.first.isValid() && after != before) m_bKeyed = true;
    return true;
  }

  QComboBox* m_combo;
  bool m_bEatRelease = false;
  bool m_bKeyed = false;
  bool m_bInKey = false;
};

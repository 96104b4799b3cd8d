/*
 * Presents a QComboBox as a control whose texts are Windows-1252, converting at each call and
 * keeping no copy of the current items or selection. The template's list is held apart from the
 * widget, so the items can be put back after a form has changed them. Calls that change items,
 * selection or edit text block the combo's signals meanwhile.
 */
#include "platform/qt/ComboBox.h"

#include <QGuiApplication>
#include <QSignalBlocker>

#include "platform/qt/QtText.h"

CComboBox::CComboBox(int nID, Ctl kind, QWidget* widget, std::vector<std::string> list, bool sorted)
    : CWnd(nID, kind, widget), m_templateList(std::move(list)), m_bSorted(sorted) {
  RestoreTemplateList();
}

QComboBox* CComboBox::Combo() const { return static_cast<QComboBox*>(GetWidget()); }

int CComboBox::GetCount() const { return Combo()->count(); }

int CComboBox::AddString(const std::string& text) {
  QSignalBlocker block(Combo());
  QString item = QStringFromCp1252(text);
  int at = Combo()->count();
  // A sorted list takes the item after those that compare less or equal without case, so equal
  // items keep the order they came in: "b" added to "A", "B", "C" gets index 2.
  if (m_bSorted) {
    at = 0;
    while (at < Combo()->count() &&
           QString::compare(Combo()->itemText(at), item, Qt::CaseInsensitive) <= 0)
      ++at;
  }
  // With item 2 selected, an insert at 1 moves the selection to 3 and an insert at 3 leaves it; -1
  // stays -1.
  int keep = Combo()->currentIndex();
  Combo()->insertItem(at, item);
  // Inserting must not move or create a selection.
  Combo()->setCurrentIndex(keep >= at ? keep + 1 : keep);
  return at;
}

void CComboBox::ResetContent() {
  QSignalBlocker block(Combo());
  Combo()->clear();
  if (Combo()->isEditable()) Combo()->setEditText(QString());
}

void CComboBox::RestoreTemplateList() {
  ResetContent();
  // AddString changes the widget alone, so m_templateList stays whole for the next restore.
  for (const std::string& s : m_templateList) AddString(s);
  SetCurSel(-1);
}

int CComboBox::FindStringExact(const std::string& text) const {
  // The original list search ignores case.
  QString wanted = QStringFromCp1252(text);
  for (int i = 0; i < Combo()->count(); ++i)
    if (QString::compare(Combo()->itemText(i), wanted, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int CComboBox::GetCurSel() const { return Combo()->currentIndex(); }

void CComboBox::SetCurSel(int nIndex) {
  QSignalBlocker block(Combo());
  // An index out of range acts as -1 and also empties the edit field.
  if (nIndex < 0 || nIndex >= Combo()->count()) {
    Combo()->setCurrentIndex(-1);
    if (Combo()->isEditable()) Combo()->setEditText(QString());
  } else {
    Combo()->setCurrentIndex(nIndex);
  }
}

std::string CComboBox::GetLBText(int nIndex) const {
  if (nIndex < 0 || nIndex >= Combo()->count()) return std::string();
  return Cp1252FromQString(Combo()->itemText(nIndex));
}

void CComboBox::ShowDropDown(BOOL bShow) {
  if (!bShow) {
    Combo()->hidePopup();
    return;
  }
  Combo()->showPopup();
  // Opened by the press that gave the box the focus: the click ends with the list open.
  if (QGuiApplication::mouseButtons() & Qt::LeftButton)
    for (QObject* child : Combo()->children())
      if (auto* guard = dynamic_cast<OpenListGuard*>(child)) guard->KeepOpenThroughRelease();
}

BOOL CComboBox::GetDroppedState() const {
  return Combo()->view() && Combo()->view()->isVisible() ? TRUE : FALSE;
}

std::string CComboBox::GetWindowText() const { return Cp1252FromQString(Combo()->currentText()); }

void CComboBox::SetWindowText(const std::string& text) {
  if (Combo()->isEditable()) {
    QSignalBlocker block(Combo());
    Combo()->setEditText(QStringFromCp1252(text));
  }
}

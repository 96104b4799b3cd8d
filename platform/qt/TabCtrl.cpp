/*
 * Passes the calls on to the strip inside the pane, turning captions from Windows-1252 into
 * QString on the way in and back on the way out. After tabs are added or removed, the pane places
 * the strip anew.
 */
#include "platform/qt/TabCtrl.h"

#include "platform/qt/QtText.h"
#include "platform/qt/RecordTabPane.h"
#include "platform/qt/RecordTabStrip.h"

// Unchecked: the control's widget must be a RecordTabPane.
RecordTabPane* CTabCtrl::Pane() const { return static_cast<RecordTabPane*>(GetWidget()); }
RecordTabStrip* CTabCtrl::Strip() const { return Pane()->Strip(); }

// The tabs have no pages: the record's controls lie over the tab control.
void CTabCtrl::InsertItem(int nItem, const std::string& text) { InsertItems(nItem, {text}); }

void CTabCtrl::InsertItems(int nItem, const std::vector<std::string>& texts) {
  std::vector<QString> captions;
  captions.reserve(texts.size());
  for (const std::string& text : texts) captions.push_back(QStringFromCp1252(text));
  Strip()->Insert(nItem, captions);
  // Comes after the insertion, because the strip's size hint follows the width of its tabs.
  Pane()->PlaceStrip();
}

void CTabCtrl::DeleteItem(int nItem) {
  // An index out of range is ignored here, while InsertItems passes its index on as it is.
  if (nItem < 0 || nItem >= GetItemCount()) return;
  Strip()->Remove(nItem);
  Pane()->PlaceStrip();
}

void CTabCtrl::DeleteAllItems() {
  Strip()->RemoveAll();
  Pane()->PlaceStrip();
}

int CTabCtrl::GetItemCount() const { return Strip()->Count(); }

void CTabCtrl::SetCurSel(int nItem) { Strip()->SetCurrent(nItem); }

int CTabCtrl::GetCurSel() const { return Strip()->Current(); }

std::string CTabCtrl::GetItemText(int nItem) const {
  return Cp1252FromQString(Strip()->Text(nItem));
}

void CTabCtrl::SetItemText(int nItem, const std::string& text) {
  if (nItem >= 0 && nItem < GetItemCount()) Strip()->SetText(nItem, QStringFromCp1252(text));
}

#pragma once
// The record tabs of a tabbed form.
#include <string>
#include <vector>

#include "platform/qt/Wnd.h"

class RecordTabPane;
class RecordTabStrip;

class CTabCtrl : public CWnd {
 public:
  using CWnd::CWnd;
  // None of these notify: only the user's choice of a tab does.
  void InsertItem(int nItem, const std::string& text);
  // Tabs nItem, nItem + 1, ... captioned texts, laid out once.
  void InsertItems(int nItem, const std::vector<std::string>& texts);
  void DeleteItem(int nItem);
  void DeleteAllItems();
  int GetItemCount() const;
  void SetCurSel(int nItem);
  int GetCurSel() const;
  int GetCurFocus() const { return GetCurSel(); }
  std::string GetItemText(int nItem) const;
  void SetItemText(int nItem, const std::string& text);

 private:
  RecordTabPane* Pane() const;
  RecordTabStrip* Strip() const;
};

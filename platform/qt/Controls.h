#pragma once
// The controls of a section form, addressed by their numeric ids. Each wraps the
// Qt widget that shows it; texts cross this boundary as Windows-1252, the
// statement's own encoding.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/qt/FormTemplate.h"

class QWidget;
class QComboBox;
class RecordTabPane;
class RecordTabStrip;

// What the controls report to their form.
class IControlEvents {
 public:
  virtual ~IControlEvents() = default;
  virtual void ControlFocusIn(int nID) = 0;
  // bTransient: a popup or a window change took the focus for a moment.
  virtual void ControlFocusOut(int nID, bool bTransient) = 0;
  virtual void ControlClicked(int nID) = 0;
  virtual void ControlSelChange(int nID) = 0;
  virtual void ControlDeltaPos(int nID, int nDelta) = 0;
};

class CWnd {
 public:
  CWnd(int nID, Ctl kind, QWidget* widget) : m_nID(nID), m_kind(kind), m_pWidget(widget) {}
  virtual ~CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  int GetDlgCtrlID() const { return m_nID; }
  Ctl GetKind() const { return m_kind; }
  QWidget* GetWidget() const { return m_pWidget; }

  void EnableWindow(BOOL bEnable);
  BOOL IsWindowEnabled() const;
  void ShowWindow(BOOL bShow);
  BOOL IsWindowVisible() const;
  void SetFocus();
  BOOL HasFocus() const;

  virtual void SetWindowText(const std::string& text);
  virtual std::string GetWindowText() const;

  // The rectangle in the coordinates of the form's canvas.
  RECT GetRect() const;
  void MoveWindow(const RECT& rect);
  // The raised double border that marks the focused field.
  void SetModalFrame(BOOL bOn);
  BOOL HasModalFrame() const { return m_bModalFrame; }

 private:
  int m_nID;
  Ctl m_kind;
  QWidget* m_pWidget;
  BOOL m_bModalFrame = FALSE;
};

// Text, multi-line, money and cents edits.
class CEdit : public CWnd {
 public:
  using CWnd::CWnd;
  // At most nMax characters can be typed; 0 lifts the limit. A line break of a
  // multi-line edit counts two (CR LF), as it is stored.
  void SetLimitText(UINT nMax);
  UINT GetLimitText() const { return m_nLimit; }
  void SetReadOnly(BOOL bReadOnly);
  void SetWindowText(const std::string& text) override;
  std::string GetWindowText() const override;
  // The text as read into a buffer of nBuffer characters: at most nBuffer - 1.
  std::string GetWindowText(std::size_t nBuffer) const;

 private:
  UINT m_nLimit = 0;
};

// Push buttons, check boxes and radio buttons.
class CButton : public CWnd {
 public:
  using CWnd::CWnd;
  void SetCheck(int nCheck);
  int GetCheck() const;
};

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

// Creates the control of a template row on the form's canvas.
CWnd* CreateControl(const DlgItem& item, const DialogUnits& units, QWidget* canvas,
                    IControlEvents* events);

// A label text of the template as shown: "&&" is one '&', a lone '&' marks a
// mnemonic and is dropped.
std::string StripMnemonics(const std::string& text);

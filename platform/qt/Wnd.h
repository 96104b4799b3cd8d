#pragma once
// The base of the controls of a section form: a control addressed by its id,
// wrapping the Qt widget that shows it.
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/qt/FormTemplate.h"

class QWidget;

// A label text of the template as shown: "&&" is one '&', a lone '&' marks a
// mnemonic and is dropped.
std::string StripMnemonics(const std::string& text);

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

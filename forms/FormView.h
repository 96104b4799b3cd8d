#pragma once
// The base of every section form: a scrollable view built from a dialog
// template, whose controls read and write the statement's members directly.
// It owns the rules every form shares: the text, money and flag rules of a
// field losing the focus, the focus highlight, the scrolling that keeps the
// focused field visible, the title, and the print hooks routed to the document.
#include <QPainter>
#include <QRect>
#include <QScrollArea>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "forms/FormIds.h"
#include "platform/qt/Controls.h"
#include "platform/qt/FormTemplate.h"
#include "platform/qt/QPainterDC.h"
#include "platform/qt/View.h"

class CWortholioDoc;

// How the money rule compares and bounds an amount.
struct MoneyRule {
  // Compared as the number the text parses to, so the same amount typed
  // another way (1234 over 1,234) stores nothing and keeps its text; else as
  // text with the formatted amount.
  bool byValue = false;
  std::int32_t lowest = INT32_MIN;
  std::int32_t highest = INT32_MAX;
};

class CFormView : public QScrollArea, public CView, private IControlEvents {
 public:
  // titlePoints: 18 on most forms, 14 where the title is long.
  CFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
            int titlePoints = 18);
  ~CFormView() override;

  QWidget* GetWidget() override { return this; }
  // The base steps: the document, then the text limits of SetTextLimits.
  void OnInitialUpdate() override;
  // Stores the focused field as if it had lost the focus; it keeps the focus
  // and its highlight, and is stored again when it really loses the focus.
  void CommitPendingEdit() override;

  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  // The control of an id, null when the form has none.
  CWnd* GetDlgItem(int nID) const;
  CEdit* GetEdit(int nID) const;
  CButton* GetButton(int nID) const;
  CComboBox* GetCombo(int nID) const;
  CTabCtrl* GetTabCtrl(int nID) const;

  // Marks the focused field: 4 pixels wider and 5 taller, with a modal-frame
  // border; the lost-focus call is the exact inverse.
  void HighlightField(int nID, BOOL bFocusLost);
  // Scrolls by twice the amount by which the field sticks out of the view.
  void ScrollFieldIntoView(int nID);

  void SetDlgItemText(int nID, const std::string& text);
  std::string GetDlgItemText(int nID) const;
  void CheckDlgButton(int nID, int nCheck);
  int IsDlgButtonChecked(int nID) const;
  void EnableDlgItem(int nID, BOOL bEnable);
  void ShowDlgItem(int nID, BOOL bShow);
  void GotoDlgCtrl(int nID);

  CWortholioDoc* GetWortholioDoc() const { return m_pDoc; }
  // The id of the field that holds the focus for the rules, 0 when none.
  int GetFocusField() const { return m_nFocusField; }
  const std::string& GetTitle() const { return m_strTitle; }
  void SetTitle(const std::string& title);
  // The title's rectangle in the frame 1012, in canvas coordinates.
  RECT GetTitleRect() const;
  QWidget* GetCanvas() const { return m_pCanvas; }
  const DialogUnits& GetDialogUnits() const { return m_units; }

  // The text rule: the edit's text replaces the field when it differs; TRUE
  // when it was stored (the document is then marked modified).
  BOOL StoreText(int nID, char* field, std::size_t width);
  template <std::size_t N>
  BOOL StoreText(int nID, char (&field)[N]) {
    return StoreText(nID, field, N);
  }
  // The money rule: compared as the rule says; a change is parsed (what
  // follows a '.' dropped), bounded, stored, marked and shown formatted. TRUE
  // when stored.
  BOOL StoreDollars(int nID, std::int32_t& amount, const MoneyRule& rule = {});
  // The same with dollars and cents.
  BOOL StoreCents(int nID, double& amount);
  // The 1/0 flag rule of a box's click. TRUE when stored.
  BOOL StoreFlag(int nID, std::int32_t& flag);
  // A combo whose list item is stored as text: the selected item's text
  // replaces the field when it differs, cut to the field; typed text and no
  // selection store nothing. TRUE when stored.
  BOOL StoreListText(int nID, char* field, std::size_t width);
  template <std::size_t N>
  BOOL StoreListText(int nID, char (&field)[N]) {
    return StoreListText(nID, field, N);
  }
  // Selects the item whose text is the field's exactly; none when no item is.
  // FALSE when none is selected.
  BOOL ShowListText(int nID, const char* field, std::size_t width);
  template <std::size_t N>
  BOOL ShowListText(int nID, const char (&field)[N]) {
    return ShowListText(nID, field, N);
  }

  // The save step of a record: copies without marking. A money edit's text is
  // parsed only when it differs from the stored amount as shown, so an amount
  // the edit cannot show as typed (a negative one from a file) is kept.
  void SaveText(int nID, char* field, std::size_t width);
  template <std::size_t N>
  void SaveText(int nID, char (&field)[N]) {
    SaveText(nID, field, N);
  }
  void SaveDollars(int nID, std::int32_t& amount);
  void SaveCents(int nID, double& amount);

  void ShowText(int nID, const char* field, std::size_t width);
  template <std::size_t N>
  void ShowText(int nID, const char (&field)[N]) {
    ShowText(nID, field, N);
  }
  void ShowDollars(int nID, std::int32_t amount);
  void ShowCents(int nID, double amount);

  // The limit of an edit bound to a field of the given width: what can be typed
  // is what the field stores, so one less than the width, and never more than
  // the limit the form gives (partLimit, a width itself).
  void LimitToField(int nID, std::size_t width, std::size_t partLimit = SIZE_MAX);

  // Marks the document modified.
  void SetModified();

 protected:
  // Notifications of the controls, by id.
  virtual void OnSetFocusField(int /*nID*/) {}
  virtual void OnKillFocusField(int /*nID*/) {}
  virtual void OnClicked(int /*nID*/) {}
  virtual void OnSelChange(int /*nID*/) {}
  virtual void OnDeltaPos(int /*nID*/, int /*nDelta*/) {}
  // Step 3 of the initial update.
  virtual void SetTextLimits() {}
  // The form's paint (a CPaintDC on the view): the title into frame 1012.
  // Forms that draw more call it first, or PaintTitle with their own CPaintDC.
  virtual void OnPaint();
  void PaintTitle(CDC* pDC);

  bool focusNextPrevChild(bool next) override;
  // A form opens at its top left, whatever field it gives the focus to.
  void showEvent(QShowEvent* e) override;

  CWortholioDoc* m_pDoc = nullptr;

 private:
  friend class FormCanvas;
  void ControlFocusIn(int nID) override;
  void ControlFocusOut(int nID, bool bTransient) override;
  void ControlClicked(int nID) override;
  void ControlSelChange(int nID) override;
  void ControlDeltaPos(int nID, int nDelta) override;
  void FieldLeft(int nID);
  // What the text of money edit nID stands for: the amount it gives under the
  // rule, or none when it stands for the stored amount (the amount as shown,
  // or by value the same number) or the form has no such edit.
  std::optional<std::int32_t> ReadDollars(int nID, std::int32_t amount,
                                          const MoneyRule& rule) const;
  std::optional<double> ReadCents(int nID, double amount) const;
  bool Highlights(int nID) const;
  bool Ready() const;

  DialogUnits m_units;
  QWidget* m_pCanvas = nullptr;
  std::map<int, std::unique_ptr<CWnd>> m_controls;
  std::map<int, UINT> m_styles;
  std::string m_strTitle;
  int m_nTitlePoints;
  int m_nFocusField = 0;
  // The part of the canvas being repainted, during a paint.
  std::optional<QRect> m_paintRect;
  bool m_bDestroying = false;
  // Shown, and no field has had the focus since.
  bool m_bOpening = false;
};

// The device context of one paint of a form, on its canvas, as long as it lives.
class CPaintDC : private QPainter, public CQPainterDC {
 public:
  explicit CPaintDC(CFormView* view) : QPainter(view->GetCanvas()), CQPainterDC(this) {}
};

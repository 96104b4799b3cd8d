/*
 * Builds a scrollable form from a dialog template and moves values between its controls and the
 * document's fields. Control events arrive through the Control... methods, which drop them until
 * OnInitialUpdate has found the document and again once destruction starts. One remembered id,
 * m_nFocusField, decides when a field counts as left; leaving it calls OnKillFocusField, where a
 * derived form stores the value. The Store methods compare first and mark the document only for a
 * change, the Save methods copy without marking, and the Show methods go from field to control.
 * Painting starts in the canvas, and printing is handed to the document.
 */
#include "forms/FormView.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>
#include <utility>

#include "document/Formatting.h"
#include "document/Records.h"
#include "document/WortholioDoc.h"
#include "platform/core/PrintInfo.h"

// The widget that carries the controls and scrolls inside the view.
class FormCanvas : public QWidget {
 public:
  FormCanvas(CFormView* form) : m_form(form) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
  }

 protected:
  // The form paints from here because Qt lets a painter open on a widget only during that widget's
  // own paint event, and CPaintDC opens one on the canvas. m_paintRect holds a value only while
  // OnPaint runs.
  void paintEvent(QPaintEvent* event) override {
    m_form->m_paintRect = event->rect();
    m_form->OnPaint();
    m_form->m_paintRect.reset();
  }

 private:
  CFormView* m_form;
};

CFormView::CFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                     int titlePoints)
    : QScrollArea(parent), m_strTitle(std::move(title)), m_nTitlePoints(titlePoints) {
  setFrameShape(QFrame::NoFrame);
  // The canvas keeps the template's size, so scroll bars appear when the view is smaller; a
  // resizable widget would be stretched to the view instead.
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* canvas = new FormCanvas(this);
  // The font must be set before the units are measured from it: the canvas size and the position
  // of each control are scaled by m_units.
  canvas->setFont(DialogFont());
  m_units = DialogUnits::ForFont(canvas->font());
  canvas->resize(m_units.ToPixelsX(dlgTemplate.cx), m_units.ToPixelsY(dlgTemplate.cy));
  m_pCanvas = canvas;

  // Filled in row order and lowered in reverse after the loop. lower() sends a widget to the very
  // bottom, so with frames A then B, B is lowered first and A ends up beneath it: a later frame
  // still lies over an earlier one.
  std::vector<QWidget*> backdrop;
  QWidget* previous = nullptr;
  for (const DlgItem& item : dlgTemplate.items) {
    CWnd* wnd = CreateControl(item, m_units, canvas, this);
    QWidget* w = wnd->GetWidget();
    if (item.kind == Ctl::GroupBox || item.kind == Ctl::Tabs || item.kind == Ctl::TitleFrame ||
        item.kind == Ctl::Frame)
      backdrop.push_back(w);
    // Tab order is the order of the template's rows.
    if (w->focusPolicy() != Qt::NoFocus) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
    // Many rows share this id, and the maps below hold one entry per id.
    if (item.id == IDC_STATIC) {
      // Unaddressed labels and frames belong to the canvas alone.
      delete wnd;
    } else {
      m_styles[item.id] = item.style;
      m_controls[item.id].reset(wnd);
    }
  }
  // Frames lie under the controls they surround, whatever their row.
  for (auto it = backdrop.rbegin(); it != backdrop.rend(); ++it) (*it)->lower();

  // The scroll area owns the canvas from here on, until the destructor takes it back.
  setWidget(canvas);
}

CFormView::~CFormView() {
  // The controls go first, while the form can still ignore what they report.
  m_bDestroying = true;
  // takeWidget gives up the scroll area's ownership, so the canvas must be deleted here. Its child
  // widgets die with it, and a focus change this causes is dropped because Ready() is already
  // false.
  delete takeWidget();
  m_controls.clear();
}

// The gate for control events. Handlers reached through it can use m_pDoc without testing it.
bool CFormView::Ready() const { return !m_bDestroying && m_pDoc != nullptr; }

void CFormView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  // A document of another type gives null here; the form then stays inert, with its events dropped
  // and its print hooks doing nothing.
  m_pDoc = dynamic_cast<CWortholioDoc*>(GetDocument());
  if (m_pDoc != nullptr) SetTextLimits();
}

void CFormView::CommitPendingEdit() {
  // Calls the handler directly and not FieldLeft, which would clear m_nFocusField and take the
  // highlight off a field that still has the focus.
  if (Ready() && m_nFocusField != 0) OnKillFocusField(m_nFocusField);
}

// ---- printing

BOOL CFormView::OnPreparePrinting(CPrintInfo* pInfo) {
  if (m_pDoc == nullptr || !m_pDoc->PreparePrinting(pInfo)) return FALSE;
  if (!DoPreparePrinting(pInfo)) {
    // The run did not start: its print job must not outlive it.
    m_pDoc->EndPrinting();
    return FALSE;
  }
  return TRUE;
}

void CFormView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  // The document has to know the page before OnPrint asks it for the current one.
  if (m_pDoc != nullptr) m_pDoc->SetPrintPage(pInfo);
  CView::OnPrepareDC(pDC, pInfo);
}

void CFormView::OnPrint(CDC* pDC, CPrintInfo* /*pInfo*/) {
  // A printer or the preview: never the screen.
  if (m_pDoc != nullptr && pDC != nullptr && pDC->IsPrinting()) m_pDoc->PrintCurrentPage(pDC);
}

void CFormView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {
  if (m_pDoc != nullptr) m_pDoc->EndPrinting();
}

// ---- controls

CWnd* CFormView::GetDlgItem(int nID) const {
  auto it = m_controls.find(nID);
  return it == m_controls.end() ? nullptr : it->second.get();
}

// The typed getters return null both for an unknown id and for a control of another kind, so
// callers need only one test.
CEdit* CFormView::GetEdit(int nID) const { return dynamic_cast<CEdit*>(GetDlgItem(nID)); }
CButton* CFormView::GetButton(int nID) const { return dynamic_cast<CButton*>(GetDlgItem(nID)); }
CComboBox* CFormView::GetCombo(int nID) const { return dynamic_cast<CComboBox*>(GetDlgItem(nID)); }
CTabCtrl* CFormView::GetTabCtrl(int nID) const { return dynamic_cast<CTabCtrl*>(GetDlgItem(nID)); }

void CFormView::SetDlgItemText(int nID, const std::string& text) {
  if (CWnd* w = GetDlgItem(nID)) w->SetWindowText(text);
}

std::string CFormView::GetDlgItemText(int nID) const {
  CWnd* w = GetDlgItem(nID);
  return w ? w->GetWindowText() : std::string();
}

void CFormView::CheckDlgButton(int nID, int nCheck) {
  if (CButton* b = GetButton(nID)) b->SetCheck(nCheck);
}

int CFormView::IsDlgButtonChecked(int nID) const {
  CButton* b = GetButton(nID);
  return b ? b->GetCheck() : 0;
}

void CFormView::EnableDlgItem(int nID, BOOL bEnable) {
  if (CWnd* w = GetDlgItem(nID)) w->EnableWindow(bEnable);
}

void CFormView::ShowDlgItem(int nID, BOOL bShow) {
  if (CWnd* w = GetDlgItem(nID)) w->ShowWindow(bShow);
}

void CFormView::GotoDlgCtrl(int nID) {
  if (CWnd* w = GetDlgItem(nID)) w->SetFocus();
}

void CFormView::SetTitle(const std::string& title) {
  m_strTitle = title;
  // Only schedules a repaint; the new title is drawn when the canvas gets its next paint event.
  m_pCanvas->update();
}

// ---- focus highlight and scrolling

void CFormView::HighlightField(int nID, BOOL bFocusLost) {
  // Runs on gaining and on losing the focus. The rectangle read below is in canvas coordinates, so
  // scrolling does not change it.
  ScrollFieldIntoView(nID);
  CWnd* w = GetDlgItem(nID);
  if (w == nullptr) return;
  RECT r = w->GetRect();
  if (!bFocusLost) {
    // A field at (100, 50)-(170, 62) becomes (98, 48)-(172, 65), that is 74 by 17 instead of 70 by
    // 12. The other branch undoes exactly this, so the calls must come in pairs: two gains in a
    // row would leave the field enlarged.
    r.left -= 2;
    r.top -= 2;
    r.right += 2;
    r.bottom += 3;
    w->MoveWindow(r);
    w->SetModalFrame(TRUE);
  } else {
    r.left += 2;
    r.top += 2;
    r.right -= 2;
    r.bottom -= 3;
    w->MoveWindow(r);
    w->SetModalFrame(FALSE);
  }
}

void CFormView::showEvent(QShowEvent* e) {
  QScrollArea::showEvent(e);
  // Spontaneous events come from the window system, as when a minimized window is restored; the
  // user's scroll position is kept then.
  if (e->spontaneous()) return;
  // Used up by the next ControlFocusIn, which then highlights without scrolling.
  m_bOpening = true;
  horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void CFormView::ScrollFieldIntoView(int nID) {
  CWnd* w = GetDlgItem(nID);
  if (w == nullptr) return;
  const QRect view = viewport()->rect();
  const RECT C{0, 0, view.width(), view.height()};
  // The field in the view's coordinates; taken once for all four tests.
  RECT R = w->GetRect();
  // The canvas moves to negative positions as the view scrolls: scrolled down by 100, its y is
  // -100, and a field at 150 on the canvas lies at 50 in the view.
  const QPoint offset = m_pCanvas->pos();
  R.left += offset.x();
  R.right += offset.x();
  R.top += offset.y();
  R.bottom += offset.y();

  QScrollBar* vs = verticalScrollBar();
  QScrollBar* hs = horizontalScrollBar();
  if (R.top > C.bottom || R.bottom > C.bottom) {
    int pos = vs->value();
    // In a view 300 high, a field whose bottom is at 320 gives d = 40 and ends with its bottom at
    // 280, clear of the edge.
    int d = 2 * (R.bottom - C.bottom);
    // Cut to what the bar has left: at position 90 of at most 100, a d of 40 becomes 10.
    if (pos + d > vs->maximum()) d = vs->maximum() - pos;
    vs->setValue(pos + d);
  }
  if (R.top < C.top || R.bottom < C.top) {
    // Read again, as the block above may have moved the bar; a field taller than the view can meet
    // both conditions.
    int pos = vs->value();
    // A top at -15 gives d = 30 and puts the field 15 below the upper edge.
    int d = 2 * (C.top - R.top);
    if (pos - d < vs->minimum()) d = pos - vs->minimum();
    vs->setValue(pos - d);
  }
  if (R.left < C.left || R.right < C.left) {
    int pos = hs->value();
    // The horizontal tests follow the same rule: twice the overhang, cut at the end of the bar.
    int d = 2 * (C.left - R.left);
    if (pos - d < hs->minimum()) d = pos - hs->minimum();
    hs->setValue(pos - d);
  }
  if (R.left > C.right || R.right > C.right) {
    int pos = hs->value();
    int d = 2 * (R.right - C.right);
    if (pos + d > hs->maximum()) d = hs->maximum() - pos;
    hs->setValue(pos + d);
  }
}

bool CFormView::focusNextPrevChild(bool next) {
  // Tabbing scrolls by the form's own rule (HighlightField), not the scroll
  // area's.
  return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}

// ---- title

RECT CFormView::GetTitleRect() const {
  CWnd* frame = GetDlgItem(IDC_TITLE_FRAME);
  if (frame == nullptr) return RECT{};
  RECT r = frame->GetRect();
  // Put in order because the width and height taken from this rectangle in PaintTitle must not be
  // negative.
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

void CFormView::OnPaint() {
  CPaintDC dc(this);
  PaintTitle(&dc);
}

void CFormView::PaintTitle(CDC* pDC) {
  if (GetDlgItem(IDC_TITLE_FRAME) == nullptr) return;
  RECT rect = GetTitleRect();
  // Laying out the title costs more than a small repaint elsewhere on the form.
  const QRect title(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  // Without a paint rectangle, as in a call from outside the canvas's paint event, the title is
  // always drawn.
  if (m_paintRect && !m_paintRect->intersects(title)) return;
  // A negative height asks for the character height without the internal leading. At 96 dots per
  // inch, 18 points give 18 * 96 / 72 = 24, and 14 points give 18.67, rounded to 19.
  CFont font;
  // The face may be missing; the roman family makes the fallback a serif face.
  font.CreateFont(-MulDiv(m_nTitlePoints, pDC->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                  0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_ROMAN, "Dutch801 Rm BT");
  CFont* oldFont = pDC->SelectObject(&font);
  pDC->SetBkMode(TRANSPARENT);
  COLORREF oldColor = pDC->SetTextColor(RGB(0, 0, 255));
  pDC->DrawText(m_strTitle, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetTextColor(oldColor);
  // The old font goes back first: a font must not be deleted while it is selected into a device
  // context.
  pDC->SelectObject(oldFont);
  font.DeleteObject();
}

// ---- the rules of storing

void CFormView::SetModified() {
  if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag(TRUE);
}

void CFormView::LimitToField(int nID, std::size_t width, std::size_t partLimit) {
  CEdit* e = GetEdit(nID);
  // A width of 0 is turned away because w - 1 would wrap round to a huge limit; for the same
  // reason partLimit must be at least 1.
  if (e == nullptr || width == 0) return;
  // A field of 32 with a partLimit of 20 allows 19 characters, and without a partLimit 31.
  std::size_t w = std::min(width, partLimit);
  e->SetLimitText(static_cast<UINT>(w - 1));
}

BOOL CFormView::StoreText(int nID, char* field, std::size_t width) {
  CEdit* e = GetEdit(nID);
  if (e == nullptr) return FALSE;
  std::string text = e->GetWindowText(width);
  // Equal text returns before the document is marked, so merely passing through a field leaves it
  // unmodified.
  if (text == std::string(field, FieldLength(field, width))) return FALSE;
  SetModified();
  SetFieldText(field, width, text);
  return TRUE;
}

std::optional<std::int32_t> CFormView::ReadDollars(int nID, std::int32_t amount,
                                                   const MoneyRule& rule) const {
  CEdit* e = GetEdit(nID);
  if (e == nullptr) return std::nullopt;
  std::string text = e->GetWindowText(128);
  if (!rule.byValue && text == FormatDollars(amount)) return std::nullopt;
  // Bounded before the comparison by value: with a highest of 100 and 100 stored, typing 250
  // counts as no change. Compared as text, the same entry returns 100, and StoreDollars then
  // rewrites the edit. rule.lowest must not exceed rule.highest, as std::clamp requires.
  std::int32_t value = std::clamp(ParseDollars(text), rule.lowest, rule.highest);
  if (rule.byValue && value == amount) return std::nullopt;
  return value;
}

std::optional<double> CFormView::ReadCents(int nID, double amount) const {
  CEdit* e = GetEdit(nID);
  if (e == nullptr) return std::nullopt;
  std::string text = e->GetWindowText(128);
  // Comparing the shown text keeps any digits of the stored amount that the formatting leaves out;
  // parsing an untouched edit would lose them.
  if (text == FormatCents(amount)) return std::nullopt;
  return ParseCents(text);
}

BOOL CFormView::StoreDollars(int nID, std::int32_t& amount, const MoneyRule& rule) {
  std::optional<std::int32_t> value = ReadDollars(nID, amount, rule);
  if (!value) return FALSE;
  SetModified();
  amount = *value;
  // Shows the amount as stored, after bounding. The text then matches the formatted amount, so a
  // second call, as after CommitPendingEdit, finds nothing to store.
  ShowDollars(nID, amount);
  return TRUE;
}

BOOL CFormView::StoreCents(int nID, double& amount) {
  std::optional<double> value = ReadCents(nID, amount);
  if (!value) return FALSE;
  SetModified();
  amount = *value;
  ShowCents(nID, amount);
  return TRUE;
}

BOOL CFormView::StoreFlag(int nID, std::int32_t& flag) {
  // nID must name a button of the form, since a missing one reads as unticked and would clear a
  // set flag. A stored 5 with the box ticked counts as equal and stays 5.
  std::int32_t ticked = IsDlgButtonChecked(nID) ? 1 : 0;
  // Any flag but 0 is set.
  if (ticked == (flag != 0 ? 1 : 0)) return FALSE;
  SetModified();
  flag = ticked;
  return TRUE;
}

BOOL CFormView::StoreListText(int nID, char* field, std::size_t width) {
  CComboBox* c = GetCombo(nID);
  int sel = c ? c->GetCurSel() : -1;
  // Covers a missing combo as well as one without a selection.
  if (sel < 0) return FALSE;
  std::string text = c->GetLBText(sel);
  if (text == std::string(field, FieldLength(field, width))) return FALSE;
  SetModified();
  SetFieldText(field, width, text);
  return TRUE;
}

BOOL CFormView::ShowListText(int nID, const char* field, std::size_t width) {
  CComboBox* c = GetCombo(nID);
  if (c == nullptr) return FALSE;
  const std::string stored(field, FieldLength(field, width));
  int found = -1;
  // Exactly: the list search of FindStringExact ignores case.
  for (int i = 0; i < c->GetCount() && found < 0; ++i)
    if (c->GetLBText(i) == stored) found = i;
  // With no match, -1 clears the selection, and StoreListText then leaves the field alone: a
  // stored text that is not in the list survives. Of equal items the first is selected.
  c->SetCurSel(found);
  return found >= 0;
}

void CFormView::SaveText(int nID, char* field, std::size_t width) {
  if (CEdit* e = GetEdit(nID)) SetFieldText(field, width, e->GetWindowText(width));
}

void CFormView::SaveDollars(int nID, std::int32_t& amount) {
  // The default rule compares as text and has no bounds beyond the 32-bit range. Unlike
  // StoreDollars, this does not rewrite the edit.
  if (std::optional<std::int32_t> value = ReadDollars(nID, amount, {})) amount = *value;
}

void CFormView::SaveCents(int nID, double& amount) {
  if (std::optional<double> value = ReadCents(nID, amount)) amount = *value;
}

void CFormView::ShowText(int nID, const char* field, std::size_t width) {
  SetDlgItemText(nID, std::string(field, FieldLength(field, width)));
}

void CFormView::ShowDollars(int nID, std::int32_t amount) {
  SetDlgItemText(nID, FormatDollars(amount));
}

void CFormView::ShowCents(int nID, double amount) { SetDlgItemText(nID, FormatCents(amount)); }

// ---- notifications

bool CFormView::Highlights(int nID) const {
  // A figure that takes no typing keeps its read-only look when clicked.
  CEdit* e = GetEdit(nID);
  if (e == nullptr || e->IsReadOnly()) return false;
  auto it = m_styles.find(nID);
  // An id without a recorded style is highlighted; CS_NOHILITE opts a control out.
  return it == m_styles.end() || !(it->second & CS_NOHILITE);
}

void CFormView::ControlFocusIn(int nID) {
  if (!Ready()) return;
  // Cleared before the early return below, so that just the first focus after showing counts as
  // the opening one.
  const bool opening = std::exchange(m_bOpening, false);
  // Back from a popup or from another window: the field never left.
  if (m_nFocusField == nID) return;
  // A field can still be recorded here when its focus loss was transient and so ignored. It is
  // finished before the new id is set, because FieldLeft resets m_nFocusField.
  if (m_nFocusField != 0) FieldLeft(m_nFocusField);
  m_nFocusField = nID;
  if (Highlights(nID)) {
    // The field the form opens with is highlighted where it is: a field
    // wider than a narrow window would scroll the labels out of sight.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    HighlightField(nID, FALSE);
    if (opening) {
      horizontalScrollBar()->setValue(scrolled.x());
      verticalScrollBar()->setValue(scrolled.y());
    }
  }
  OnSetFocusField(nID);
}

void CFormView::ControlFocusOut(int nID, bool bTransient) {
  // A transient loss keeps the field recorded, so nothing is stored yet. A report for a field that
  // is no longer the recorded one is dropped, which keeps it from being left twice.
  if (!Ready() || bTransient || m_nFocusField != nID) return;
  FieldLeft(nID);
}

void CFormView::FieldLeft(int nID) {
  // Cleared before the handler runs: a handler may open a message box, and the focus changes this
  // causes must not leave the same field again.
  m_nFocusField = 0;
  OnKillFocusField(nID);
  // Comes after the handler, so the field is still marked while a message about it is open.
  if (Highlights(nID)) HighlightField(nID, TRUE);
}

void CFormView::ControlClicked(int nID) {
  if (Ready()) OnClicked(nID);
}

void CFormView::ControlSelChange(int nID) {
  if (Ready()) OnSelChange(nID);
}

void CFormView::ControlDeltaPos(int nID, int nDelta) {
  if (Ready()) OnDeltaPos(nID, nDelta);
}

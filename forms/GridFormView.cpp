/*
 * Shows all rows of a fixed grid at once and stores a field when its control loses the focus, is
 * clicked or changes its selection. RowOf traces a control id to the row whose binding table holds
 * it, and Row gives the address of that row's record for the table to read or write. After a
 * stored change the total is computed again from the document.
 */
#include "forms/GridFormView.h"

#include "document/Formatting.h"

CGridFormView::CGridFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                             int titlePoints, GridFormPlan plan)
    : CFormView(parent, dlgTemplate, std::move(title), titlePoints), m_plan(std::move(plan)) {}

std::byte* CGridFormView::Row(int r) const {
  // Steps through the array in bytes, as the record type is not known here: with slots of 40
  // bytes, row 2 starts at byte 80. m_pDoc must be set and r must lie below GetRowCount().
  return m_plan.Rows().base(*m_pDoc) + static_cast<std::size_t>(r) * m_plan.Rows().slotSize;
}

int CGridFormView::RowOf(int nID) const {
  for (int r = 0; r < GetRowCount(); ++r)
    if (Fields(r).Binds(nID)) return r;
  return -1;
}

void CGridFormView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (m_pDoc != nullptr) ShowAll();
}

void CGridFormView::SetTextLimits() {
  for (const CFieldTable& row : m_plan.Fields()) row.Limit(*this);
}

void CGridFormView::ShowAll() {
  for (int r = 0; r < GetRowCount(); ++r) Fields(r).Show(*this, Row(r));
  ShowTotal();
}

void CGridFormView::ShowTotal() {
  if (m_plan.totalBox != 0 && m_plan.total)
    SetDlgItemText(m_plan.totalBox, FormatDollars(m_plan.total(*m_pDoc)));
}

bool CGridFormView::StoreField(int nID) {
  if (m_pDoc == nullptr) return false;
  int r = RowOf(nID);
  if (r < 0 || !Fields(r).Store(*this, nID, Row(r))) return false;
  ShowTotal();
  return true;
}

void CGridFormView::OnDeltaPos(int nID, int nDelta) {
  if (m_pDoc == nullptr) return;
  for (int r = 0; r < GetRowCount(); ++r)
    if (Fields(r).Spin(*this, nID, nDelta, Row(r))) {
      ShowTotal();
      return;
    }
}

#include "forms/GridFormView.h"

#include "document/Formatting.h"

std::vector<CFieldBindings> GridRows(int count,
                                     const std::function<std::vector<FieldBinding>(int r)>& row) {
  std::vector<CFieldBindings> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) rows.emplace_back(row(r));
  return rows;
}

CGridFormView::CGridFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                             int titlePoints, GridFormSpec spec)
    : CFormView(parent, dlgTemplate, std::move(title), titlePoints), m_spec(std::move(spec)) {
  // The rows cannot outnumber the slots.
  if (m_spec.fields.size() > static_cast<std::size_t>(m_spec.rows.capacity))
    m_spec.fields.erase(m_spec.fields.begin() + m_spec.rows.capacity, m_spec.fields.end());
}

std::byte* CGridFormView::Row(int r) const {
  return m_spec.rows.base(*m_pDoc) + static_cast<std::size_t>(r) * m_spec.rows.slotSize;
}

int CGridFormView::RowOf(int nID) const {
  for (int r = 0; r < GetRowCount(); ++r)
    if (m_spec.fields[static_cast<std::size_t>(r)].Binds(nID)) return r;
  return -1;
}

void CGridFormView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (m_pDoc != nullptr) ShowAll();
}

void CGridFormView::SetTextLimits() {
  for (const CFieldBindings& row : m_spec.fields) row.Limit(*this);
}

void CGridFormView::ShowAll() {
  for (int r = 0; r < GetRowCount(); ++r) m_spec.fields[static_cast<std::size_t>(r)].Show(*this, Row(r));
  ShowTotal();
}

void CGridFormView::ShowTotal() {
  if (m_spec.totalBox != 0 && m_spec.total) SetDlgItemText(m_spec.totalBox, FormatDollars(m_spec.total(*m_pDoc)));
}

bool CGridFormView::StoreField(int nID) {
  if (m_pDoc == nullptr) return false;
  int r = RowOf(nID);
  if (r < 0 || !m_spec.fields[static_cast<std::size_t>(r)].Store(*this, nID, Row(r))) return false;
  ShowTotal();
  return true;
}

void CGridFormView::OnDeltaPos(int nID, int nDelta) {
  if (m_pDoc == nullptr) return;
  for (int r = 0; r < GetRowCount(); ++r)
    if (m_spec.fields[static_cast<std::size_t>(r)].Spin(*this, nID, nDelta, Row(r))) {
      ShowTotal();
      return;
    }
}

#pragma once
// A fixed grid of record rows shown at once, without tabs: every row bound by
// its own table of fields (a row's ids from a step or an id table), an
// optional payment block per row, and a total refreshed after each change.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/FieldBinding.h"
#include "forms/FormView.h"
#include "forms/TabbedFormView.h"

struct GridFormPlan {
  int totalBox = 0;  // 0: no total
  std::function<std::int32_t(const CWortholioDoc&)> total;

  // The fixed array and the bindings of its first count rows, row(r) giving
  // row r's, so that the bindings are of the rows' type.
  template <class Block, class Rec, std::size_t N, class Row>
  void SetRows(Rec (Block::*array)[N], int count, const Row& row) {
    m_rows = Slots(array);
    m_fields.clear();
    // The rows cannot outnumber the slots.
    for (int r = 0; r < count && r < static_cast<int>(N); ++r)
      m_fields.push_back(CFieldBindings<Rec>(row(r)));
  }
  const RecordSlots& Rows() const { return m_rows; }
  // Row r's bindings, one table per row.
  const std::vector<CFieldTable>& Fields() const { return m_fields; }

 private:
  RecordSlots m_rows;
  std::vector<CFieldTable> m_fields;
};

class CGridFormView : public CFormView {
 public:
  CGridFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title, int titlePoints,
                GridFormPlan plan);

  // The base steps, then every row and the total shown. The focus is not moved.
  void OnInitialUpdate() override;
  void ShowAll();
  void ShowTotal();
  int GetRowCount() const { return static_cast<int>(m_plan.Fields().size()); }
  // The row whose bindings hold the id, -1 when none.
  int RowOf(int nID) const;

 protected:
  std::byte* Row(int r) const;
  const CFieldTable& Fields(int r) const { return m_plan.Fields()[static_cast<std::size_t>(r)]; }
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override { StoreField(nID); }
  void OnClicked(int nID) override { StoreField(nID); }
  void OnSelChange(int nID) override { StoreField(nID); }
  void OnDeltaPos(int nID, int nDelta) override;
  // The rule of the field; the total shown again when it stored a change.
  virtual bool StoreField(int nID);

  GridFormPlan m_plan;
};

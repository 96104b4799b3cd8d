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

struct GridFormSpec {
  RecordSlots rows;                  // the fixed array; every slot is a row
  std::vector<CFieldBindings> fields;  // row r's bindings, one table per row
  int totalBox = 0;                  // 0: no total
  std::function<std::int32_t(const CWortholioDoc&)> total;
};

// The tables of count rows, row(r) giving the bindings of row r.
std::vector<CFieldBindings> GridRows(int count, const std::function<std::vector<FieldBinding>(int r)>& row);

class CGridFormView : public CFormView {
 public:
  CGridFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                int titlePoints, GridFormSpec spec);

  // The base steps, then every row and the total shown. The focus is not moved.
  void OnInitialUpdate() override;
  void ShowAll();
  void ShowTotal();
  int GetRowCount() const { return static_cast<int>(m_spec.fields.size()); }
  // The row whose bindings hold the id, -1 when none.
  int RowOf(int nID) const;

 protected:
  std::byte* Row(int r) const;
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override { StoreField(nID); }
  void OnClicked(int nID) override { StoreField(nID); }
  void OnSelChange(int nID) override { StoreField(nID); }
  void OnDeltaPos(int nID, int nDelta) override;
  // The rule of the field; the total shown again when it stored a change.
  virtual bool StoreField(int nID);

  GridFormSpec m_spec;
};

/*
 * Builds a form of description-and-value rows with a total box below, for whichever section an
 * AssetGrid names. Items lays out the controls once for every such form; PlanOf ties them to the
 * grid's own rows and total function.
 */
#include "forms/AssetGridView.h"

#include <vector>

// The ids follow no fixed step, so a row's two edits are paired by index: row 4 is 1121 with 1125.
const int CAssetGridView::kDescription[kAssetLines] = {1128, 1129, 1130, 1131, 1121, 1126};
const int CAssetGridView::kValue[kAssetLines] = {1132, 1133, 1135, 1136, 1125, 1127};

namespace {
constexpr int kRowTop = 54;
constexpr int kRowStep = 16;

std::vector<DlgItem> Items() {
  std::vector<DlgItem> items = {
      {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
      {IDC_STATIC, Ctl::GroupBox, "", 7, 32, 292, 122},
      {IDC_STATIC, Ctl::Label, "Description", 16, 42, 200, 8},
      {IDC_STATIC, Ctl::Label, "Value", 222, 42, 68, 8, CS_RIGHT},
  };
  for (int r = 0; r < kAssetLines; ++r) {
    // The last row starts at 54 + 16 * 5 = 134 and ends at 146, inside the group box, which ends
    // at 154.
    int y = kRowTop + kRowStep * r;
    items.push_back({CAssetGridView::kDescription[r], Ctl::Edit, "", 16, y, 200, 12});
    items.push_back({CAssetGridView::kValue[r], Ctl::MoneyEdit, "", 222, y, 68, 12});
  }
  items.push_back({IDC_STATIC, Ctl::Label, "Total Value:", 150, 164, 68, 8, CS_RIGHT});
  items.push_back({CAssetGridView::IDC_TOTAL, Ctl::TotalBox, "", 222, 162, 68, 12});
  return items;
}
const std::vector<DlgItem> kItems = Items();
const DlgTemplate kTemplate{306, 184, kItems};

GridFormPlan PlanOf(const AssetGrid& grid) {
  GridFormPlan plan;
  plan.SetRows(grid.rows, kAssetLines, [&grid](int r) {
    return std::vector<FieldBinding<AssetLine>>{
        ReadAs(Bind(CAssetGridView::kDescription[r], &AssetLine::szDescription), 50,
               grid.readWidth),
        Bind(CAssetGridView::kValue[r], &AssetLine::nValue)};
  });
  plan.totalBox = CAssetGridView::IDC_TOTAL;
  // The function pointer is copied, so the total does not need grid to outlive this call.
  plan.total = [total = grid.total](const CWortholioDoc& d) { return total(&d); };
  return plan;
}
}  // namespace

CAssetGridView::CAssetGridView(QWidget* parent, const AssetGrid& grid)
    : CGridFormView(parent, kTemplate, grid.title, 18, PlanOf(grid)) {}

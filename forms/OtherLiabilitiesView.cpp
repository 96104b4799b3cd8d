#include "forms/OtherLiabilitiesView.h"

#include <vector>

#include "document/SectionTotals.h"

using V = COtherLiabilitiesView;
const int V::kDescription[kOtherLiabilityLines] = {1128, 1129, 1130, 1131, 1121};
const int V::kBalance[kOtherLiabilityLines] = {1132, 1133, 1135, 1136, 1125};
const int V::kMonthly[kOtherLiabilityLines] = {1267, 1269, 1271, 1273, 1275};
const int V::kAnnual[kOtherLiabilityLines] = {1268, 1270, 1272, 1274, 1276};
const int V::kPayment[kOtherLiabilityLines] = {1134, 1160, 1137, 1139, 1142};

namespace {
// Each row in its own frame: the boxes stacked, the edits between them.
constexpr int kRowTop = 46;
// A frame is 26 high, so a step of 28 leaves a gap of 2: five rows start at 46, 74, 102, 130 and
// 158.
constexpr int kRowStep = 28;

std::vector<DlgItem> Items() {
  std::vector<DlgItem> items = {
      {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
      {IDC_STATIC, Ctl::Label, "Description", 14, 36, 122, 8},
      {IDC_STATIC, Ctl::Label, "Balance", 140, 36, 56, 8, CS_RIGHT},
      {IDC_STATIC, Ctl::Label, "Payment", 206, 36, 86, 8},
  };
  for (int r = 0; r < kOtherLiabilityLines; ++r) {
    int y = kRowTop + kRowStep * r;
    items.push_back({IDC_STATIC, Ctl::Frame, "", 7, y, 292, 26});
    items.push_back({V::kDescription[r], Ctl::Edit, "", 14, y + 7, 122, 12});
    items.push_back({V::kBalance[r], Ctl::MoneyEdit, "", 140, y + 7, 56, 12});
    // The two boxes fill y + 3 to y + 13 and y + 14 to y + 24, inside the frame; the edits are
    // centred between them at y + 13.
    items.push_back({V::kMonthly[r], Ctl::AutoCheckBox, "Monthly", 206, y + 3, 40, 10});
    items.push_back({V::kAnnual[r], Ctl::AutoCheckBox, "Annual", 206, y + 14, 40, 10});
    items.push_back({V::kPayment[r], Ctl::MoneyEdit, "", 248, y + 7, 44, 12, CS_DISABLED});
  }
  // With five rows this is 46 + 140 + 4 = 190, just below the last frame, which ends at 184.
  const int y = kRowTop + kRowStep * kOtherLiabilityLines + 4;
  items.push_back({IDC_STATIC, Ctl::Label, "Total Value:", 68, y + 2, 68, 8, CS_RIGHT});
  items.push_back({V::IDC_TOTAL, Ctl::TotalBox, "", 140, y, 56, 12});
  return items;
}
// Must stay above kTemplate: statics of one file are initialised in the order they are written,
// and kTemplate is built from this list.
const std::vector<DlgItem> kItems = Items();
const DlgTemplate kTemplate{306, kRowTop + kRowStep* kOtherLiabilityLines + 24, kItems};

GridFormPlan Plan() {
  GridFormPlan plan;
  plan.SetRows(&CWortholioDoc::m_aOtherLiabilities, kOtherLiabilityLines, [](int r) {
    return std::vector<FieldBinding<OtherLiability>>{
        ReadAs(Bind(V::kDescription[r], &OtherLiability::szDescription), 50, 50),
        Bind(V::kBalance[r], &OtherLiability::nBalance),
        BindPayment({V::kMonthly[r], V::kAnnual[r], V::kPayment[r]}, &OtherLiability::nPayment,
                    &OtherLiability::nPaymentKind)};
  });
  plan.totalBox = V::IDC_TOTAL;
  plan.total = [](const CWortholioDoc& d) { return GetOtherLiabilitiesTotal(&d); };
  return plan;
}
}  // namespace

COtherLiabilitiesView::COtherLiabilitiesView(QWidget* parent)
    : CGridFormView(parent, kTemplate, "Other Liabilities", 18, Plan()) {}

#include "forms/PayableView.h"

#include <cstring>

std::vector<DlgItem> CPayableView::Rows(const PayableConfig& c) {
  // The total's label is centred on its box, in one line or two.
  const int totalLabelHeight = std::strchr(c.totalLabel, '\n') != nullptr ? 16 : 8;
  // The total box spans 170 to 182, so its middle is 176. A one-line label of height 8 starts at
  // 172 and a two-line label of height 16 at 168, which centres both on 176. The order of the rows
  // is the Tab order, so a new control belongs where the user should reach it.
  return {
      {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
      {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 126},
      {IDC_STATIC, Ctl::Label, c.nameLabel, 16, 56, 72, 8},
      {c.nameId, Ctl::Edit, "", 92, 54, 196, 12},
      {IDC_STATIC, Ctl::Label, c.yearLabel, 16, 72, 72, 8},
      {c.yearId, Ctl::Edit, "", 92, 70, 50, 12},
      {IDC_STATIC, Ctl::Label, "Credit Limit", 16, 88, 72, 8},
      {IDC_CREDIT_LIMIT, Ctl::MoneyEdit, "", 92, 86, 64, 12},
      {IDC_STATIC, Ctl::Label, "Current Balance", 16, 104, 72, 8},
      {IDC_BALANCE, Ctl::MoneyEdit, "", 92, 102, 64, 12},
      {IDC_STATIC, Ctl::GroupBox, "Payment", 170, 84, 118, 36},
      {IDC_PAY_MONTHLY, c.paymentBoxes, "Monthly", 178, 95, 46, 10},
      {IDC_PAY_ANNUAL, c.paymentBoxes, "Annual", 178, 106, 46, 10},
      {IDC_PAYMENT, Ctl::MoneyEdit, "", 228, 99, 52, 12},
      {IDC_ADD_RECORD, Ctl::Button, c.addText, 16, 134, 84, 14},
      {IDC_DELETE_RECORD, Ctl::Button, c.deleteText, 106, 134, 84, 14},
      {IDC_STATIC, Ctl::Label, c.totalLabel, 16, 176 - totalLabelHeight / 2, 72, totalLabelHeight},
      {c.totalId, Ctl::TotalBox, "", 92, 170, 64, 12},
  };
}

CPayableView::CPayableView(QWidget* parent, const PayableConfig& config, TabbedFormPlan plan)
    // The controls copy their rows, so the rows need not outlive the construction.
    : CTabbedFormView(parent, DlgTemplate{306, 196, Rows(config)}, config.title, 18,
                      std::move(plan)) {}

#pragma once
// The taxes owed: two tax debts with their total, and whether the taxes are
// current, which printing requires.
#include "forms/FormView.h"

class CTaxesView : public CFormView {
 public:
  enum : int {
    IDD = 151,
    IDC_INCOME_TAX_DEBT = 1161,
    IDC_OTHER_TAX_DEBT = 1162,
    IDC_TAXES_CURRENT_YES = 1103,
    IDC_TAXES_CURRENT_NO = 1101,
    IDC_TAX_DEBT_TOTAL = 1163,
  };

  explicit CTaxesView(QWidget* parent);

  void OnInitialUpdate() override;
  void ShowTaxes();

 protected:
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;

 private:
  void ShowTotal();
};

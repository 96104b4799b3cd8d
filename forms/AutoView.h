#pragma once
// The automobiles section: one tab per vehicle, with its value, its loan and
// the loan's payment.
#include "forms/TabbedFormView.h"

class CAutoView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 143,
    IDC_MODEL_YEAR = 1112,
    IDC_MAKE = 1113,
    IDC_LIEN_HOLDER = 1090,
    IDC_PRESENT_VALUE = 1114,
    IDC_LOAN_BALANCE = 1115,
    IDC_PAYMENT = 1158,
    IDC_VALUE_TOTAL = 1210,
    IDC_DEBT_TOTAL = 1152,
  };

  explicit CAutoView(QWidget* parent);

  void ShowRecord() override;
  void SaveRecord() override;

 protected:
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override;

 private:
  Vehicle& Current() const;
  void ShowTotals();
};

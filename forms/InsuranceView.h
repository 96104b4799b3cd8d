#pragma once
// Life insurance policies, employer-provided ones included: one tab per
// policy. Each policy's net cash value is kept as its cash value less its loan.
#include "forms/TabbedFormView.h"

class CInsuranceView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 142,
    IDC_CASH_VALUE = 1087,
    IDC_LOAN_AMOUNT = 1088,
    IDC_COMPANY = 1105,
    IDC_BENEFICIARY = 1106,
    IDC_INSURED = 1107,
    IDC_PLEDGED = 1108,
    IDC_FACE_AMOUNT = 1109,
    IDC_NET_CASH_VALUE = 1110,
    IDC_TOTAL = 1111,
  };

  explicit CInsuranceView(QWidget* parent);

  void ShowRecord() override;
  void SaveRecord() override;
  void OnKillfocusCashValue();

 protected:
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;

 private:
  LifePolicy& Current() const;
  // Net cash value again from cash value and loan, shown with the total.
  void UpdateNetCashValue();
};

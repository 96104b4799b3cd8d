#pragma once
// The notes payable to banks: one tab per note with its payment, and beside
// each note, slot by slot, whether it is secured. A secured note has its
// collateral and counts among the secured debts of the balance sheet.
#include "forms/TabbedFormView.h"

class CBankPayablesView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 150,
    IDC_BANK_NAME = 1152,
    IDC_BANK_ADDRESS = 1153,
    IDC_SECURED = 1008,
    IDC_COLLATERAL_LABEL = 1009,
    IDC_COLLATERAL = 1157,
    IDC_DATE_OPENED = 1154,
    IDC_MATURITY_DATE = 1092,
    IDC_ORIGINAL_AMOUNT = 1155,
    IDC_BALANCE = 1156,
    IDC_PAYMENT = 1160,
    IDC_BALANCE_TOTAL = 1151,
  };

  explicit CBankPayablesView(QWidget* parent);

  void ShowRecord() override;
  // The stored flag is toggled, whatever the box shows.
  void OnSecured();

 protected:
  void OnClicked(int nID) override;

 private:
  std::int32_t& Secured() const;
  void ShowSecured();
};

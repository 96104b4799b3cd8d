#pragma once
// The contingent liabilities: one tab per obligation the borrower may have to
// meet for others, with its payment, and its type chosen by four boxes that
// behave as a group of one.
#include "forms/TabbedFormView.h"

class CContingentView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 153,
    IDC_PURPOSE = 1168,
    IDC_TO_WHOM = 1169,
    IDC_MATURITY_DATE = 1092,
    IDC_AMOUNT = 1170,
    IDC_TYPE_ENDORSER = 1164,
    IDC_TYPE_GUARANTOR = 1165,
    IDC_TYPE_LEASE = 1166,
    IDC_TYPE_OTHER = 1167,
    IDC_PAYMENT = 1158,
    IDC_BALANCE_TOTAL = 1172,
  };

  explicit CContingentView(QWidget* parent);

  void ShowRecord() override;
  void SaveRecord() override;
  // A click on the box of type 1 to 4.
  void OnType(std::int32_t type);

 protected:
  void OnClicked(int nID) override;

 private:
  ContingentLiability& Current() const;
  void ShowType(std::int32_t type);
};

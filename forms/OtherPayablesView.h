#pragma once
// The other notes payable section: one tab per note, shaped as the credit
// cards are.
#include "forms/PayableView.h"

class COtherPayablesView : public CPayableView {
 public:
  enum : int {
    IDD = 160,
    IDC_ACCOUNT_NAME = 1262,
    IDC_DATE_OPENED = 1261,
    IDC_BALANCE_TOTAL = 1263,
  };

  explicit COtherPayablesView(QWidget* parent);
};

#pragma once
// The credit cards section: one tab per card, with its limit, its balance and
// its payment.
#include "forms/PayableView.h"

class CCCView : public CPayableView {
 public:
  enum : int {
    IDD = 159,
    IDC_CARD_NAME = 1254,
    IDC_MEMBER_SINCE = 1255,
    IDC_BALANCE_TOTAL = 1258,
  };

  explicit CCCView(QWidget* parent);
};

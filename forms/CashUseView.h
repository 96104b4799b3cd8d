#pragma once
// The uses of cash in three year columns. This year's loan and credit-card
// payments come from the liability sections and are not typed; this year's
// mortgage or lease is at least the real estate's payments.
#include "forms/CashGridView.h"

class CCashUseView : public CCashGridView {
 public:
  enum : int {
    IDD = 156,
    IDC_LAST_YEAR = 1224,
    IDC_THIS_YEAR = 1225,
    IDC_NEXT_YEAR = 1253,
    IDC_TOTAL_LAST_YEAR = 1236,
    IDC_TOTAL_THIS_YEAR = 1237,
    IDC_TOTAL_NEXT_YEAR = 1252,
  };

  explicit CCashUseView(QWidget* parent);
};

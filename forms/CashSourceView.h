#pragma once
// The sources of cash: what the borrower received last year, expects this year
// and next year; this year's and next year's rents default to the real-estate
// income share.
#include "forms/CashGridView.h"

class CCashSourceView : public CCashGridView {
 public:
  enum : int {
    IDD = 155,
    IDC_LAST_YEAR = 1224,
    IDC_THIS_YEAR = 1225,
    IDC_NEXT_YEAR = 1227,
    IDC_TOTAL_LAST_YEAR = 1073,
    IDC_TOTAL_THIS_YEAR = 1072,
    IDC_TOTAL_NEXT_YEAR = 1109,
  };

  explicit CCashSourceView(QWidget* parent);
};

#pragma once
// The other liabilities section: five rows of a description, a balance and a
// payment block of their own, and the total of the balances.
#include "document/WortholioDoc.h"
#include "forms/GridFormView.h"

class COtherLiabilitiesView : public CGridFormView {
 public:
  enum : int {
    IDD = 152,
    IDC_TOTAL = 1124,
  };
  // Row r's controls.
  static const int kDescription[kOtherLiabilityLines];
  static const int kBalance[kOtherLiabilityLines];
  static const int kMonthly[kOtherLiabilityLines];
  static const int kAnnual[kOtherLiabilityLines];
  static const int kPayment[kOtherLiabilityLines];

  explicit COtherLiabilitiesView(QWidget* parent);
};

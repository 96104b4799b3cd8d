/*
 * Declares the form that edits one debtor per tab: the base class drives the tabs and calls these
 * overrides to limit, show and store the controls of the record that Current returns.
 */
#pragma once
// Money owed to the borrower: one tab per debtor.
#include "forms/TabbedFormView.h"

class CReceivableView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 140,
    IDC_PAYOFF_DATE = 1032,
    IDC_DEBTOR_NAME = 1075,
    IDC_DEBTOR_ADDRESS = 1076,
    IDC_RELATED = 1077,
    IDC_ORIGINATION_DATE = 1078,
    IDC_DEBT_NATURE = 1080,
    IDC_COLLATERAL = 1081,
    IDC_AMOUNT_OWING = 1082,
    IDC_TOTAL = 1083,
  };

  explicit CReceivableView(QWidget* parent);

  void ShowRecord() override;
  void SaveRecord() override;

 protected:
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;

 private:
  Receivable& Current() const;
};

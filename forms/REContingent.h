#pragma once
// The properties on which the borrower is contingently liable: one tab per
// property, as many as there are, with monthly amounts and their cash flow.
// Every field stores itself when it loses the focus and stamps the property
// with today's date; a tab change only shows another property.
#include "forms/TabbedFormView.h"

class CREContData;

class CREContingent : public CTabbedFormView {
 public:
  enum : int {
    IDD = 131,
    IDC_OWNERSHIP_SPIN = 1004,
    IDC_LIABILITY_SPIN = 1005,
    IDC_SECOND_MORTGAGE = 1006,
    IDC_SECOND_LIABILITY_SPIN = 1007,
    IDC_OCCUPANCY_SPIN = 1008,
    IDC_PROJECT_COMMENTS = 1011,
    IDC_PROPERTY_TYPE = 1013,
    IDC_MONTHLY_INCOME = 1014,
    IDC_MONTHLY_PAYMENT = 1015,
    IDC_SECOND_MONTHLY_PAYMENT = 1016,
    IDC_APPRAISAL_SOURCE = 1017,
    IDC_PRINCIPAL_INTEREST = 1018,
    IDC_INTEREST_ONLY = 1019,
    IDC_BALLOON = 1020,
    IDC_FULLY_AMORTIZING = 1021,
    IDC_RESPONSIBLE_PARTY = 1022,
    IDC_CURRENT_AS_OF = 1023,
    IDC_YEAR_PURCHASED = 1036,
    IDC_DESCRIPTION = 1061,
    IDC_MARKET_VALUE = 1086,
    IDC_MORTGAGE_BALANCE = 1087,
    IDC_CASH_FLOW = 1088,
    IDC_LIABILITY = 1089,
    IDC_LIENHOLDER = 1090,
    IDC_ORIGINAL_MORTGAGE = 1091,
    IDC_OCCUPANCY = 1092,
    IDC_OWNERSHIP = 1093,
    IDC_SECOND_LIENHOLDER = 1095,
    IDC_TAXES_YES = 1097,
    IDC_TAXES_NO = 1099,
    IDC_SECOND_ORIGINAL_MORTGAGE = 1100,
    IDC_ORIGINAL_COST = 1101,
    IDC_SECOND_BALANCE = 1104,
    IDC_SECOND_LIABILITY = 1106,
  };

  explicit CREContingent(QWidget* parent);

  void ShowRecord() override;
  // No save step: every field has stored itself when it lost the focus.
  void SaveRecord() override {}
  void OnAddRecord() override;

  void OnSecondMortgage();
  void EnableRecordControls(BOOL bEnable);
  void UpdateCashFlow();

 protected:
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;
  void OnDeltaPos(int nID, int nDelta) override;

 private:
  CREContData& Current() const;
  void StampRecordDate();
  void ShowEmpty();
};

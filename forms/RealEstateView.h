#pragma once
// The real estate owned: one tab per property, as many as the borrower has,
// each with its first mortgage, income and payment entered monthly or yearly,
// and a second mortgage that can be switched off without losing its values.
// Every stored change stamps the property with today's date.
#include "forms/TabbedFormView.h"

class CREData;

class CRealEstateView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 141,
    IDC_SECOND_MORTGAGE = 1006,
    IDC_OWNERSHIP_SPIN = 1004,
    IDC_LIABILITY_SPIN = 1005,
    IDC_SECOND_LIABILITY_SPIN = 1007,
    IDC_YEAR_ACQUIRED = 1036,
    IDC_DESCRIPTION = 1061,
    IDC_APPRAISAL_SOURCE = 1085,
    IDC_APPRAISED_VALUE = 1086,
    IDC_MORTGAGE_BALANCE = 1087,
    IDC_OWNERSHIP = 1088,
    IDC_LIABILITY = 1089,
    IDC_LIENHOLDER = 1090,
    IDC_ORIGINAL_LOAN = 1091,
    IDC_MATURITY_DATE = 1092,
    IDC_INCOME = 1093,
    IDC_PAYMENT = 1094,
    IDC_SECOND_LIENHOLDER = 1095,
    IDC_HOMESTEAD_YES = 1096,
    IDC_TAXES_YES = 1097,
    IDC_HOMESTEAD_NO = 1098,
    IDC_TAXES_NO = 1099,
    IDC_SECOND_ORIGINAL_LOAN = 1100,
    IDC_COST = 1101,
    IDC_VALUE_TOTAL = 1102,
    IDC_SECOND_MATURITY_DATE = 1103,
    IDC_SECOND_BALANCE = 1104,
    IDC_DEBT_TOTAL = 1105,
    IDC_SECOND_LIABILITY = 1106,
    IDC_SECOND_PAYMENT = 1107,
    IDC_INCOME_MONTHLY = 1254,
    IDC_INCOME_YEARLY = 1255,
    IDC_PAYMENT_MONTHLY = 1265,
    IDC_PAYMENT_YEARLY = 1266,
    IDC_SECOND_PAYMENT_MONTHLY = 1267,
    IDC_SECOND_PAYMENT_YEARLY = 1268,
  };

  explicit CRealEstateView(QWidget* parent);

  void ShowRecord() override;
  void SaveRecord() override;

  void OnSecondMortgage();
  void ShowSecondMortgage();
  void EnableRecordControls(BOOL bEnable);

 protected:
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;
  void OnDeltaPos(int nID, int nDelta) override;

 private:
  CREData& Current() const;
  void StampRecordDate();
  void ShowTotals();
  void ShowEmpty();
  // What a stored change of the field nID refreshes besides the stamp.
  void AfterStore(int nID);
};

#pragma once
// Stocks, bonds, mutual funds and retirement investments: one tab per
// investment. The fields shown follow the investment's type, chosen from a
// list that locks once a type is chosen or the record holds what the borrower
// entered; quantities and prices are dollars and cents.
#include <string>

#include "forms/TabbedFormView.h"

class CInvestmentView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 137,
    IDC_TOTAL = 1059,
    IDC_QUANTITY = 1060,
    IDC_DESCRIPTION = 1061,
    IDC_EXCHANGE = 1062,
    IDC_SHARE_PRICE = 1063,
    IDC_MARKET_VALUE = 1064,
    IDC_INCOME = 1065,
    IDC_REGISTERED_TO = 1066,
    IDC_PLEDGED_TO = 1067,
    IDC_SYMBOL = 1068,
    IDC_MARKETABLE = 1069,
    IDC_QUANTITY_LABEL = 1078,
    IDC_SHARE_PRICE_LABEL = 1081,
    IDC_MARKET_VALUE_LABEL = 1082,
    IDC_INCOME_LABEL = 1083,
    IDC_EXCHANGE_LABEL = 1084,
    IDC_SYMBOL_LABEL = 1085,
    IDC_TYPE = 1092,
    IDC_DESCRIPTION_LABEL = 1093,
    IDC_REGISTERED_LABEL = 1094,
    IDC_PLEDGED_LABEL = 1095,
  };

  explicit CInvestmentView(QWidget* parent);

  void OnInitialUpdate() override;
  void ShowRecord() override;
  void SaveRecord() override;
  void OnAddRecord() override;
  void OnDeleteRecord() override;

  // The type's fields shown, the others hidden.
  void ShowInvestmentFields();
  void HideInvestmentFields();
  void SelectTypeInList();
  void OnSelchangeInvestmentType();
  void OnMarketable();

 protected:
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;
  void OnSelChange(int nID) override;

 private:
  Investment& Current() const;
  // Market value from the quantity (and the price of a stock), and the total.
  void UpdateMarketValue();
  void ShowExchangeAndSymbol();
  void EnableDeleteButton();
  void OpenTypeList();
  // Disables the type list once the record holds what the borrower entered.
  void LockTypeOnceFilled();

  std::string m_strTypeName;
};

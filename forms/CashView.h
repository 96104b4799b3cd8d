#pragma once
// Cash in banks and other institutions: one tab per account. Beside each
// account the statement keeps its pledged answer and a name on the account,
// slot by slot, which move and clear with the account.
#include "forms/TabbedFormView.h"

class CCashView : public CTabbedFormView {
 public:
  enum : int {
    IDD = 136,
    IDC_INSTITUTION = 1050,
    IDC_ACCOUNT_TYPE = 1051,
    IDC_BALANCE = 1052,
    IDC_ACCOUNT_NUMBER = 1053,
    IDC_NAME_ON_ACCOUNT = 1054,
    IDC_ADDRESS = 1057,
    IDC_CASH_TOTAL = 1058,
    IDC_PLEDGED_YES = 1362,
    IDC_PLEDGED_NO = 1363,
  };

  explicit CCashView(QWidget* parent);

  void ShowRecord() override;
  void SaveRecord() override;

 protected:
  void SetTextLimits() override;
  void OnSetFocusField(int nID) override;
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;
  void OnSelChange(int nID) override;

 private:
  // The chosen account type, when it differs from the stored one.
  void StoreAccountType();
  CashAccount& Current() const;
  // A new institution's address from another account at the same one.
  void TakeOverAddress();
};

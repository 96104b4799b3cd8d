#pragma once
// The borrower's personal information, the form shown at start-up. What the
// borrower types for address, city, state, zip and home phone fills the
// spouse's fields while they are empty, and the borrower's name names the file
// of a statement that has none yet.
#include <string>

#include "forms/PersonInfoView.h"

class CYourInfoView : public CPersonInfoView {
 public:
  enum : int {
    IDD = 101,
    IDC_NAME = 1025,
    IDC_ADDRESS = 1026,
    IDC_CITY = 1027,
    IDC_STATE = 1028,
    IDC_ZIP = 1029,
    IDC_HOME_PHONE = 1030,
    IDC_BIRTH_DATE = 1031,
    IDC_SOCIAL_SECURITY = 1032,
    IDC_DRIVERS_LICENSE = 1033,
    IDC_EMPLOYER = 1034,
    IDC_WORK_PHONE = 1035,
    IDC_POSITION = 1036,
    IDC_YEARS_EMPLOYED = 1037,
    IDC_EMAIL = 1038,
    IDC_MARITAL_STATUS = 1099,
    IDC_DEPENDENTS = 1100,
    IDC_WILL_NO = 1061,
    IDC_WILL_YES = 1062,
    IDC_EXECUTOR = 1251,
  };

  explicit CYourInfoView(QWidget* parent);

  void ShowPersonalInfo() override;
  void OnSelchangeMaritalStatus();
  void OnKillfocusBorrowerName();
  void OnKillfocusDependents();

  // Printing goes through OnDraw: the page while printing, nothing on screen.
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnDraw(CDC* pDC) override;

  // The default file of an untitled statement named after the borrower: in the
  // documents folder, without the characters a file name cannot hold; empty
  // when nothing of the name is left.
  static std::string DefaultFilePath(const std::string& borrowerName);

 protected:
  PersonInfo& Person() const override;
  void OnPersonFieldStored(int nID) override;
  void OnKillFocusField(int nID) override;
  void OnSelChange(int nID) override;

 private:
  // The borrower's state into an empty spouse state, once the borrower has
  // left the state box with a changed state.
  void TakeOverState();
  bool m_bStateChanged = false;
};

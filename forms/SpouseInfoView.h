#pragma once
// The spouse's or co-applicant's personal information. Empty address, city,
// state, zip and home phone are taken from the borrower when the form opens.
#include "forms/PersonInfoView.h"

class CSpouseInfoView : public CPersonInfoView {
 public:
  enum : int {
    IDD = 132,
    IDC_NAME = 1038,
    IDC_ADDRESS = 1039,
    IDC_CITY = 1040,
    IDC_STATE = 1024,
    IDC_ZIP = 1041,
    IDC_HOME_PHONE = 1042,
    IDC_BIRTH_DATE = 1043,
    IDC_SOCIAL_SECURITY = 1044,
    IDC_DRIVERS_LICENSE = 1045,
    IDC_EMPLOYER = 1018,
    IDC_WORK_PHONE = 1022,
    IDC_YEARS_EMPLOYED = 1020,
    IDC_POSITION = 1046,
    IDC_WILL_YES = 1063,
    IDC_WILL_NO = 1064,
    IDC_EXECUTOR = 1251,
  };

  explicit CSpouseInfoView(QWidget* parent);

  void ShowPersonalInfo() override;

 protected:
  PersonInfo& Person() const override;
};

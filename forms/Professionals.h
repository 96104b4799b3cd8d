#pragma once
// The borrower's accountant and attorney: name, address, phone, fax and e-mail
// of each.
#include "forms/FormView.h"

class CProfessionals : public CFormView {
 public:
  enum : int {
    IDD = 134,
    IDC_CPA_NAME = 1294,
    IDC_CPA_ADDRESS = 1295,
    IDC_CPA_PHONE = 1296,
    IDC_CPA_FAX = 1297,
    IDC_CPA_EMAIL = 1024,
    IDC_ATTORNEY_NAME = 1263,
    IDC_ATTORNEY_ADDRESS = 1280,
    IDC_ATTORNEY_PHONE = 1288,
    IDC_ATTORNEY_FAX = 1298,
    IDC_ATTORNEY_EMAIL = 1025,
  };

  explicit CProfessionals(QWidget* parent);

  void OnInitialUpdate() override;
  void ShowProfessionals();

 protected:
  void OnKillFocusField(int nID) override;
};

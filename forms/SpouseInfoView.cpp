#include "forms/SpouseInfoView.h"

namespace {
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_STATIC, Ctl::Label, "Spouse Name:", 7, 36, 62, 8},
    {CSpouseInfoView::IDC_NAME, Ctl::Edit, "", 72, 34, 227, 12},
    {IDC_STATIC, Ctl::Label, "Address:", 7, 51, 62, 8},
    {CSpouseInfoView::IDC_ADDRESS, Ctl::Edit, "", 72, 49, 227, 12},
    {IDC_STATIC, Ctl::Label, "City:", 7, 66, 62, 8},
    {CSpouseInfoView::IDC_CITY, Ctl::Edit, "", 72, 64, 84, 12},
    {IDC_STATIC, Ctl::Label, "State:", 162, 66, 60, 8},
    {CSpouseInfoView::IDC_STATE, Ctl::DropList, kStateList, 224, 64, 36, 12, CS_SORTED},
    {IDC_STATIC, Ctl::Label, "Zip Code:", 7, 81, 62, 8},
    {CSpouseInfoView::IDC_ZIP, Ctl::Edit, "", 72, 79, 56, 12},
    {IDC_STATIC, Ctl::Label, "Home Phone:", 162, 81, 60, 8},
    {CSpouseInfoView::IDC_HOME_PHONE, Ctl::Edit, "", 224, 79, 75, 12},
    {IDC_STATIC, Ctl::Label, "Date of Birth:", 7, 96, 62, 8},
    {CSpouseInfoView::IDC_BIRTH_DATE, Ctl::Edit, "", 72, 94, 84, 12},
    {IDC_STATIC, Ctl::Label, "Social Security:", 162, 96, 60, 8},
    {CSpouseInfoView::IDC_SOCIAL_SECURITY, Ctl::Edit, "", 224, 94, 75, 12},
    {IDC_STATIC, Ctl::Label, "Drivers License:", 7, 111, 62, 8},
    {CSpouseInfoView::IDC_DRIVERS_LICENSE, Ctl::Edit, "", 72, 109, 84, 12},
    {IDC_STATIC, Ctl::Label, "Name and Address of Employer:", 7, 126, 62, 26},
    {CSpouseInfoView::IDC_EMPLOYER, Ctl::MultiEdit, "", 72, 124, 227, 30},
    {IDC_STATIC, Ctl::Label, "Work Phone:", 7, 161, 62, 8},
    {CSpouseInfoView::IDC_WORK_PHONE, Ctl::Edit, "", 72, 159, 84, 12},
    {IDC_STATIC, Ctl::Label, "Years Employed:", 162, 161, 60, 8},
    {CSpouseInfoView::IDC_YEARS_EMPLOYED, Ctl::Edit, "", 224, 159, 75, 12},
    {IDC_STATIC, Ctl::Label, "Position:", 7, 176, 62, 8},
    {CSpouseInfoView::IDC_POSITION, Ctl::Edit, "", 72, 174, 227, 12},
    {IDC_STATIC, Ctl::GroupBox, "Does your spouse have a Will?", 7, 192, 292, 30},
    {CSpouseInfoView::IDC_WILL_YES, Ctl::CheckBox, "Yes", 15, 206, 30, 10},
    {CSpouseInfoView::IDC_WILL_NO, Ctl::CheckBox, "No", 50, 206, 30, 10},
    {IDC_STATIC, Ctl::Label, "Executor of Will", 100, 207, 58, 8},
    {CSpouseInfoView::IDC_EXECUTOR, Ctl::Edit, "", 162, 205, 130, 12, CS_DISABLED},
};
const DlgTemplate kTemplate{306, 228, kItems};

const PersonFieldIds kIds{
    CSpouseInfoView::IDC_NAME,           CSpouseInfoView::IDC_ADDRESS,
    CSpouseInfoView::IDC_CITY,           CSpouseInfoView::IDC_STATE,
    CSpouseInfoView::IDC_ZIP,            CSpouseInfoView::IDC_HOME_PHONE,
    CSpouseInfoView::IDC_BIRTH_DATE,     CSpouseInfoView::IDC_SOCIAL_SECURITY,
    CSpouseInfoView::IDC_DRIVERS_LICENSE, CSpouseInfoView::IDC_EMPLOYER,
    CSpouseInfoView::IDC_WORK_PHONE,     CSpouseInfoView::IDC_YEARS_EMPLOYED,
    CSpouseInfoView::IDC_POSITION,       CSpouseInfoView::IDC_WILL_YES,
    CSpouseInfoView::IDC_WILL_NO,        CSpouseInfoView::IDC_EXECUTOR,
};

template <std::size_t N>
void TakeIfEmpty(char (&to)[N], const char (&from)[N]) {
  if (to[0] == '\0') SetFieldText(to, FieldText(from));
}
}  // namespace

CSpouseInfoView::CSpouseInfoView(QWidget* parent)
    : CPersonInfoView(parent, kTemplate, "Spouse Personal Information", kIds) {}

PersonInfo& CSpouseInfoView::Person() const { return m_pDoc->m_Spouse; }

void CSpouseInfoView::ShowPersonalInfo() {
  // The household usually shares these; taking them over is no change of the
  // user's, so the statement is not marked modified.
  PersonInfo& s = m_pDoc->m_Spouse;
  const PersonInfo& b = m_pDoc->m_Borrower;
  TakeIfEmpty(s.szAddress, b.szAddress);
  TakeIfEmpty(s.szCity, b.szCity);
  TakeIfEmpty(s.szZip, b.szZip);
  TakeIfEmpty(s.szHomePhone, b.szHomePhone);
  if (FieldLength(s.szState) < 2) SetFieldText(s.szState, FieldText(b.szState));
  CPersonInfoView::ShowPersonalInfo();
}

/*
 * Sets up the shared person form for the spouse, and fills blank household fields from the
 * borrower before they are shown. The same control ids build the rows and tell the base class
 * which control holds which field.
 */
#include "forms/SpouseInfoView.h"

namespace {
const PersonFieldIds kIds{
    CSpouseInfoView::IDC_NAME,
    CSpouseInfoView::IDC_ADDRESS,
    CSpouseInfoView::IDC_CITY,
    CSpouseInfoView::IDC_STATE,
    CSpouseInfoView::IDC_ZIP,
    CSpouseInfoView::IDC_HOME_PHONE,
    CSpouseInfoView::IDC_BIRTH_DATE,
    CSpouseInfoView::IDC_SOCIAL_SECURITY,
    CSpouseInfoView::IDC_DRIVERS_LICENSE,
    CSpouseInfoView::IDC_EMPLOYER,
    CSpouseInfoView::IDC_WORK_PHONE,
    CSpouseInfoView::IDC_YEARS_EMPLOYED,
    CSpouseInfoView::IDC_POSITION,
    CSpouseInfoView::IDC_WILL_YES,
    CSpouseInfoView::IDC_WILL_NO,
    CSpouseInfoView::IDC_EXECUTOR,
};

const std::vector<DlgItem> kItems =
    PersonRows(kIds, "Spouse Name:", "Does your spouse have a Will?");
// Must stay below kItems: globals of one file are initialised in the order they are defined.
const DlgTemplate kTemplate{306, 228, kItems};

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
  // One letter counts as missing too: "T" gives way to the borrower's state, "CA" stays.
  if (FieldLength(s.szState) < 2) SetFieldText(s.szState, FieldText(b.szState));
  // Runs last so that the controls show the values just taken over.
  CPersonInfoView::ShowPersonalInfo();
}

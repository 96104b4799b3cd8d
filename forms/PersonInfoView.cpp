#include "forms/PersonInfoView.h"

#include <cstring>

#include "document/Formatting.h"

// Every state and DC once.
const char* const kStateList =
    "AL\nAK\nAZ\nAR\nCA\nCO\nCT\nRI\nFL\nGA\nHI\nID\nIL\nIN\nIA\nKS\nKY\nLA\nME\nMD\nDC\nMA\n"
    "MI\nMN\nMS\nMO\nMT\nNE\nNV\nNH\nVT\nNJ\nNM\nNY\nDE\nNC\nND\nOH\nOK\nOR\nPA\nSC\nSD\nTN\n"
    "TX\nUT\nVA\nWV\nWA\nWI\nWY";

CPersonInfoView::CPersonInfoView(QWidget* parent, const DlgTemplate& dlgTemplate,
                                 std::string title, const PersonFieldIds& ids)
    : CFormView(parent, dlgTemplate, std::move(title), 18), m_ids(ids) {}

void CPersonInfoView::SetTextLimits() {
  const PersonInfo& p = Person();
  LimitToField(m_ids.name, sizeof p.szName);
  LimitToField(m_ids.address, sizeof p.szAddress);
  LimitToField(m_ids.city, sizeof p.szCity);
  LimitToField(m_ids.zip, sizeof p.szZip);
  LimitToField(m_ids.homePhone, sizeof p.szHomePhone);
  LimitToField(m_ids.birthDate, sizeof p.szBirthDate);
  LimitToField(m_ids.socialSecurity, sizeof p.szSocialSecurity);
  LimitToField(m_ids.driversLicense, sizeof p.szDriversLicense);
  LimitToField(m_ids.employer, sizeof p.szEmployer);
  LimitToField(m_ids.workPhone, sizeof p.szWorkPhone);
  LimitToField(m_ids.yearsEmployed, sizeof p.szYearsEmployed);
  LimitToField(m_ids.position, sizeof p.szPosition);
  LimitToField(m_ids.executor, sizeof p.szExecutor);
}

void CPersonInfoView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (m_pDoc == nullptr) return;
  ShowPersonalInfo();
  GotoDlgCtrl(m_ids.name);
}

void CPersonInfoView::ShowState() {
  CComboBox* combo = GetCombo(m_ids.state);
  if (combo == nullptr) return;
  combo->RestoreTemplateList();
  std::string state = FieldText(Person().szState);
  if (state.empty()) return;
  int i = combo->FindStringExact(state);
  if (i < 0) i = combo->AddString(state);
  combo->SetCurSel(i);
}

void CPersonInfoView::ShowPersonalInfo() {
  const PersonInfo& p = Person();
  ShowText(m_ids.name, p.szName);
  ShowText(m_ids.address, p.szAddress);
  ShowText(m_ids.city, p.szCity);
  ShowText(m_ids.zip, p.szZip);
  ShowText(m_ids.homePhone, p.szHomePhone);
  ShowText(m_ids.birthDate, p.szBirthDate);
  ShowText(m_ids.socialSecurity, p.szSocialSecurity);
  ShowText(m_ids.driversLicense, p.szDriversLicense);
  ShowText(m_ids.employer, p.szEmployer);
  ShowText(m_ids.workPhone, p.szWorkPhone);
  ShowText(m_ids.yearsEmployed, p.szYearsEmployed);
  ShowText(m_ids.position, p.szPosition);
  ShowState();
  bool will = p.bHasWill == 1;
  CheckDlgButton(m_ids.willYes, will ? 1 : 0);
  CheckDlgButton(m_ids.willNo, will ? 0 : 1);
  if (will)
    ShowText(m_ids.executor, p.szExecutor);
  else
    SetDlgItemText(m_ids.executor, std::string());
  EnableDlgItem(m_ids.executor, will);
}

BOOL CPersonInfoView::StorePhone(int nID, char (&phone)[13]) {
  char typed[13] = {};
  SetFieldText(typed, GetEdit(nID)->GetWindowText(sizeof typed));
  FormatPhoneNumber(typed);
  if (FieldText(typed) == FieldText(phone)) return FALSE;  // the edit keeps what was typed
  SetModified();
  SetFieldText(phone, FieldText(typed));
  ShowText(nID, phone);
  return TRUE;
}

BOOL CPersonInfoView::StoreSocialSecurity(int nID) {
  char (&ssn)[12] = Person().szSocialSecurity;
  char typed[12] = {};
  SetFieldText(typed, GetEdit(nID)->GetWindowText(sizeof typed));
  FormatSocialSecurity(typed);
  ShowText(nID, typed);
  if (FieldText(typed) == FieldText(ssn)) return FALSE;
  SetModified();
  SetFieldText(ssn, FieldText(typed));
  return TRUE;
}

void CPersonInfoView::OnKillFocusField(int nID) {
  PersonInfo& p = Person();
  BOOL stored = FALSE;
  if (nID == m_ids.name) stored = StoreText(nID, p.szName);
  else if (nID == m_ids.address) stored = StoreText(nID, p.szAddress);
  else if (nID == m_ids.city) stored = StoreText(nID, p.szCity);
  else if (nID == m_ids.zip) stored = StoreText(nID, p.szZip);
  else if (nID == m_ids.homePhone) stored = StorePhone(nID, p.szHomePhone);
  else if (nID == m_ids.birthDate) stored = StoreText(nID, p.szBirthDate);
  else if (nID == m_ids.socialSecurity) stored = StoreSocialSecurity(nID);
  else if (nID == m_ids.driversLicense) stored = StoreText(nID, p.szDriversLicense);
  else if (nID == m_ids.employer) stored = StoreText(nID, p.szEmployer);
  else if (nID == m_ids.workPhone) stored = StorePhone(nID, p.szWorkPhone);
  else if (nID == m_ids.yearsEmployed) stored = StoreText(nID, p.szYearsEmployed);
  else if (nID == m_ids.position) stored = StoreText(nID, p.szPosition);
  else if (nID == m_ids.executor) stored = StoreText(nID, p.szExecutor);
  if (stored) OnPersonFieldStored(nID);
}

void CPersonInfoView::OnWillYes() {
  PersonInfo& p = Person();
  p.bHasWill = 1;
  CheckDlgButton(m_ids.willYes, 1);
  CheckDlgButton(m_ids.willNo, 0);
  SetModified();
  ShowText(m_ids.executor, p.szExecutor);
  EnableDlgItem(m_ids.executor, TRUE);
}

void CPersonInfoView::OnWillNo() {
  // The executor stays stored and comes back with Yes.
  Person().bHasWill = 0;
  CheckDlgButton(m_ids.willYes, 0);
  CheckDlgButton(m_ids.willNo, 1);
  SetModified();
  SetDlgItemText(m_ids.executor, std::string());
  EnableDlgItem(m_ids.executor, FALSE);
}

void CPersonInfoView::OnSelchangeState() {
  CComboBox* combo = GetCombo(m_ids.state);
  int sel = combo->GetCurSel();
  if (sel < 0) return;
  std::string state = combo->GetLBText(sel);
  PersonInfo& p = Person();
  if (state == FieldText(p.szState)) return;
  SetFieldText(p.szState, state);
  SetModified();
  OnPersonFieldStored(m_ids.state);
}

void CPersonInfoView::OnClicked(int nID) {
  if (nID == m_ids.willYes) OnWillYes();
  else if (nID == m_ids.willNo) OnWillNo();
}

void CPersonInfoView::OnSelChange(int nID) {
  if (nID == m_ids.state) OnSelchangeState();
}

/*
 * Shows and edits one person's details, for forms that supply their own control ids and extra
 * rows. PersonRows() builds the template; the view then fills the controls from the record
 * Person() gives and stores each field as it loses the focus. Plain texts go through m_fields,
 * while phones, social security number, state, will and executor have handlers of their own. A
 * stored text or state is reported through OnPersonFieldStored().
 */
#include "forms/PersonInfoView.h"

#include <cstring>

#include "document/Formatting.h"

// Every state and DC once.
const char* const kStateList =
    "AL\nAK\nAZ\nAR\nCA\nCO\nCT\nRI\nFL\nGA\nHI\nID\nIL\nIN\nIA\nKS\nKY\nLA\nME\nMD\nDC\nMA\n"
    "MI\nMN\nMS\nMO\nMT\nNE\nNV\nNH\nVT\nNJ\nNM\nNY\nDE\nNC\nND\nOH\nOK\nOR\nPA\nSC\nSD\nTN\n"
    "TX\nUT\nVA\nWV\nWA\nWI\nWY";

// The form's own rows go between the driver's license and the employer, and d moves everything
// below them down. It must match the height those rows take: with d = 0 the employer edit starts
// at 124, with d = 15 at 139.
std::vector<DlgItem> PersonRows(const PersonFieldIds& ids, const char* nameLabel,
                                const char* willQuestion, std::span<const DlgItem> ownRows, int d) {
  std::vector<DlgItem> rows = {
      {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
      {IDC_STATIC, Ctl::Label, nameLabel, 7, 36, 62, 8},
      {ids.name, Ctl::Edit, "", 72, 34, 227, 12},
      {IDC_STATIC, Ctl::Label, "Address:", 7, 51, 62, 8},
      {ids.address, Ctl::Edit, "", 72, 49, 227, 12},
      {IDC_STATIC, Ctl::Label, "City:", 7, 66, 62, 8},
      {ids.city, Ctl::Edit, "", 72, 64, 84, 12},
      {IDC_STATIC, Ctl::Label, "State:", 162, 66, 60, 8},
      {ids.state, Ctl::DropList, kStateList, 224, 64, 36, 12, CS_SORTED},
      {IDC_STATIC, Ctl::Label, "Zip Code:", 7, 81, 62, 8},
      {ids.zip, Ctl::Edit, "", 72, 79, 56, 12},
      {IDC_STATIC, Ctl::Label, "Home Phone:", 162, 81, 60, 8},
      {ids.homePhone, Ctl::Edit, "", 224, 79, 75, 12},
      {IDC_STATIC, Ctl::Label, "Date of Birth:", 7, 96, 62, 8},
      {ids.birthDate, Ctl::Edit, "", 72, 94, 84, 12},
      {IDC_STATIC, Ctl::Label, "Social Security:", 162, 96, 60, 8},
      {ids.socialSecurity, Ctl::Edit, "", 224, 94, 75, 12},
      {IDC_STATIC, Ctl::Label, "Drivers License:", 7, 111, 62, 8},
      {ids.driversLicense, Ctl::Edit, "", 72, 109, 84, 12},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  const DlgItem below[] = {
      {IDC_STATIC, Ctl::Label, "Name and Address of Employer:", 7, 126 + d, 62, 26},
      {ids.employer, Ctl::MultiEdit, "", 72, 124 + d, 227, 30},
      {IDC_STATIC, Ctl::Label, "Work Phone:", 7, 161 + d, 62, 8},
      {ids.workPhone, Ctl::Edit, "", 72, 159 + d, 84, 12},
      {IDC_STATIC, Ctl::Label, "Years Employed:", 162, 161 + d, 60, 8},
      {ids.yearsEmployed, Ctl::Edit, "", 224, 159 + d, 75, 12},
      {IDC_STATIC, Ctl::Label, "Position:", 7, 176 + d, 62, 8},
      {ids.position, Ctl::Edit, "", 72, 174 + d, 227, 12},
      {IDC_STATIC, Ctl::GroupBox, willQuestion, 7, 192 + d, 292, 30},
      {ids.willYes, Ctl::CheckBox, "Yes", 15, 206 + d, 30, 10},
      {ids.willNo, Ctl::CheckBox, "No", 50, 206 + d, 30, 10},
      {IDC_STATIC, Ctl::Label, "Executor of Will", 100, 207 + d, 58, 8},
      {ids.executor, Ctl::Edit, "", 162, 205 + d, 130, 12, CS_DISABLED},
  };
  rows.insert(rows.end(), std::begin(below), std::end(below));
  return rows;
}

namespace {
// The person's fields that take the text rules; the phones and the social
// security number are normalised when stored.
std::vector<FieldBinding<PersonInfo>> PersonFields(const PersonFieldIds& ids) {
  // The state and the executor are left out: the state is a list, and the executor's text is shown
  // only when there is a will.
  return {Bind(ids.name, &PersonInfo::szName),
          Bind(ids.address, &PersonInfo::szAddress),
          Bind(ids.city, &PersonInfo::szCity),
          Bind(ids.zip, &PersonInfo::szZip),
          Bind(ids.homePhone, &PersonInfo::szHomePhone),
          Bind(ids.birthDate, &PersonInfo::szBirthDate),
          Bind(ids.socialSecurity, &PersonInfo::szSocialSecurity),
          Bind(ids.driversLicense, &PersonInfo::szDriversLicense),
          Bind(ids.employer, &PersonInfo::szEmployer),
          Bind(ids.workPhone, &PersonInfo::szWorkPhone),
          Bind(ids.yearsEmployed, &PersonInfo::szYearsEmployed),
          Bind(ids.position, &PersonInfo::szPosition)};
}
}  // namespace

CPersonInfoView::CPersonInfoView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                                 const PersonFieldIds& ids)
    : CFormView(parent, dlgTemplate, std::move(title), 18),
      m_ids(ids),
      m_fields(PersonFields(ids)) {}

void CPersonInfoView::SetTextLimits() {
  m_fields.Limit(*this);
  // The executor is not in m_fields, so its limit is set here. The operand of sizeof is not
  // evaluated, so Person() is not called.
  LimitToField(m_ids.executor, sizeof Person().szExecutor);
}

void CPersonInfoView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  // Without a document there is no record to show, so this returns before Person() is used.
  if (m_pDoc == nullptr) return;
  ShowPersonalInfo();
  GotoDlgCtrl(m_ids.name);
}

void CPersonInfoView::ShowState() {
  CComboBox* combo = GetCombo(m_ids.state);
  if (combo == nullptr) return;
  // Drops a state that an earlier call added for another value, so that such entries do not pile
  // up in the list.
  combo->RestoreTemplateList();
  std::string state = FieldText(Person().szState);
  if (state.empty()) return;
  int i = combo->FindStringExact(state);
  // A stored state outside the template list is added so that it can still be shown. The index
  // comes from AddString because the list is sorted and the new entry need not be last.
  if (i < 0) i = combo->AddString(state);
  combo->SetCurSel(i);
}

void CPersonInfoView::ShowPersonalInfo() {
  PersonInfo& p = Person();
  m_fields.Show(*this, p);
  ShowState();
  // Any nonzero value counts as a will. Without one, No is ticked and the executor edit is blank
  // and disabled, though the record may still hold a name.
  bool will = p.bHasWill != 0;
  CheckDlgButton(m_ids.willYes, will ? 1 : 0);
  CheckDlgButton(m_ids.willNo, will ? 0 : 1);
  if (will)
    ShowText(m_ids.executor, p.szExecutor);
  else
    SetDlgItemText(m_ids.executor, std::string());
  EnableDlgItem(m_ids.executor, will);
}

// Normalises a copy first and compares that with the record, so the same number typed in another
// layout does not mark the document as modified. The array reference fixes the size at 13, which
// is 12 characters such as 555-123-4567 and the terminator.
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

// Works as StorePhone() does, but writes the normalised number back to the edit even when nothing
// changed. The 12 bytes hold 11 characters, as in the 3-2-4 digit form with two dashes, and the
// terminator.
BOOL CPersonInfoView::StoreSocialSecurity(int nID) {
  char(&ssn)[12] = Person().szSocialSecurity;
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
  // The phones and the social security number are also in m_fields for showing and limits, so they
  // must be caught before the last branch, which would store them without their formatting.
  if (nID == m_ids.homePhone)
    stored = StorePhone(nID, p.szHomePhone);
  else if (nID == m_ids.workPhone)
    stored = StorePhone(nID, p.szWorkPhone);
  else if (nID == m_ids.socialSecurity)
    stored = StoreSocialSecurity(nID);
  else if (nID == m_ids.executor)
    stored = StoreText(nID, p.szExecutor);
  else
    stored = m_fields.Store(*this, nID, p);
  // Called only after a real change, so leaving a field untouched does not trigger it.
  if (stored) OnPersonFieldStored(nID);
}

// The boxes are plain check boxes that do not tick themselves, so both are set here and in
// OnWillNo() to keep exactly one ticked. The executor is shown again from the record.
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
  // Only the edit is blanked; szExecutor is not touched.
  SetDlgItemText(m_ids.executor, std::string());
  EnableDlgItem(m_ids.executor, FALSE);
}

void CPersonInfoView::OnSelchangeState() {
  CComboBox* combo = GetCombo(m_ids.state);
  int sel = combo->GetCurSel();
  // A negative index means that nothing is selected, so there is no text to read.
  if (sel < 0) return;
  std::string state = combo->GetLBText(sel);
  PersonInfo& p = Person();
  // Picking the stored state again neither marks the document nor reports a change.
  if (state == FieldText(p.szState)) return;
  SetFieldText(p.szState, state);
  SetModified();
  OnPersonFieldStored(m_ids.state);
}

void CPersonInfoView::OnClicked(int nID) {
  if (nID == m_ids.willYes)
    OnWillYes();
  else if (nID == m_ids.willNo)
    OnWillNo();
}

void CPersonInfoView::OnSelChange(int nID) {
  if (nID == m_ids.state) OnSelchangeState();
}

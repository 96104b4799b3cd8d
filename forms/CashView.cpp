/*
 * Shows one cash account at a time on a tabbed form and writes what is entered back into the
 * document's account array. The layout, the tab plan and the field table are plain data near the
 * top; the methods add what a table of edits cannot do, such as the account type list and the cash
 * total. An edit that loses the focus goes through kFields, and whatever depends on it is redrawn
 * when a change was stored. m_nCur picks the slot in the account array and in the arrays beside
 * it, so one index must serve them together.
 */
#include "forms/CashView.h"

#include <cctype>

#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"

namespace {
// One list item per line. The chosen item's text is what the record stores, not its index, so
// rewording an entry here leaves records holding the old wording.
const char* const kAccountTypes = "Checking\nSaving\nCertificate of Deposit\nMoney Market";

const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 166},
    {IDC_STATIC, Ctl::Label, "Institution Name", 16, 56, 80, 8},
    {CCashView::IDC_INSTITUTION, Ctl::Edit, "", 100, 54, 190, 12},
    {IDC_STATIC, Ctl::Label, "Institution Address", 16, 72, 80, 8},
    {CCashView::IDC_ADDRESS, Ctl::MultiEdit, "", 100, 70, 190, 28},
    {IDC_STATIC, Ctl::Label, "Type of Account", 16, 106, 80, 8},
    {CCashView::IDC_ACCOUNT_TYPE, Ctl::DropCombo, kAccountTypes, 100, 104, 110, 12},
    {IDC_STATIC, Ctl::Label, "Account Number", 16, 122, 80, 8},
    {CCashView::IDC_ACCOUNT_NUMBER, Ctl::Edit, "", 100, 120, 110, 12},
    {IDC_STATIC, Ctl::Label, "Current Balance ($)", 16, 138, 80, 8},
    {CCashView::IDC_BALANCE, Ctl::MoneyEdit, "", 100, 136, 70, 12},
    {IDC_STATIC, Ctl::GroupBox, "Pledged?", 16, 150, 110, 27},
    {CCashView::IDC_PLEDGED_YES, Ctl::Radio, "Yes", 26, 162, 36, 10},
    {CCashView::IDC_PLEDGED_NO, Ctl::Radio, "No", 70, 162, 36, 10},
    {IDC_ADD_RECORD, Ctl::Button, "Add a New Account", 16, 180, 84, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Account", 106, 180, 84, 14},
    {IDC_STATIC, Ctl::Label, "Total Cash", 16, 208, 80, 8},
    {CCashView::IDC_CASH_TOTAL, Ctl::TotalBox, "", 100, 206, 70, 12},
    // Kept for the names that statement files hold; never shown.
    {IDC_STATIC, Ctl::Label, "Name on Account", 178, 208, 56, 8, CS_HIDDEN},
    {CCashView::IDC_NAME_ON_ACCOUNT, Ctl::Edit, "", 236, 206, 54, 12, CS_HIDDEN},
};
const DlgTemplate kTemplate{306, 226, kItems};

TabbedFormPlan CashPlan() {
  TabbedFormPlan plan;
  plan.records = Slots(&CWortholioDoc::m_aCashAccounts);
  plan.count = Count(&CWortholioDoc::m_nCashAccountCount);
  // These arrays run parallel to the accounts: slot 2 of each belongs to account 2. An array left
  // out here would stay behind when an account is deleted or moved.
  plan.beside = {Slots(&CWortholioDoc::m_anCashPledged),
                 Slots(&CWortholioDoc::m_aszNamesOnAccount)};
  plan.maximum = kMaxRecords;
  plan.defaultName = "Cash Account";
  plan.key = TextOf(&CashAccount::szInstitution);
  plan.second = TextOf(&CashAccount::szAccountType);
  plan.deleteCaption = "Delete Account";
  plan.firstField = CCashView::IDC_INSTITUTION;
  plan.enableAddOnTabChange = false;  // ShowRecord sets it
  return plan;
}

// The account type is missing here because it is stored as the text of a list item, a rule the
// table does not have; ShowRecord, SaveRecord and StoreAccountType handle it by hand.
const CFieldBindings<CashAccount> kFields{{
    Bind(CCashView::IDC_INSTITUTION, &CashAccount::szInstitution),
    Bind(CCashView::IDC_ADDRESS, &CashAccount::szAddress),
    Bind(CCashView::IDC_ACCOUNT_NUMBER, &CashAccount::szAccountNumber),
    Bind(CCashView::IDC_BALANCE, &CashAccount::nBalance),
}};

// The pledged answer of the account's slot; the "record" is the slot itself.
FieldBinding<std::int32_t> PledgedPair() {
  // BindRadioPair needs a pointer to a member, but here the record is a bare integer, so the
  // accessor simply hands back the slot it was given.
  FieldBinding<std::int32_t> f = BindInt<std::int32_t>(
      CCashView::IDC_PLEDGED_YES, [](std::int32_t& slot) -> std::int32_t& { return slot; },
      FieldKind::RadioPair);
  f.id2 = CCashView::IDC_PLEDGED_NO;
  f.codes = {PLEDGED_YES, PLEDGED_NO};
  return f;
}
// A table is typed on its record, so the pledged answers, which lie outside CashAccount, need a
// table of their own.
const CFieldBindings<std::int32_t> kPledged{{PledgedPair()}};

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // Equal lengths are checked first, so b[i] below stays in range. "Bank A" equals "BANK A" but
  // not "Bank A " with a trailing blank.
  if (a.size() != b.size()) return false;
  // The casts matter for accented letters: where char is signed they are negative, and tolower is
  // undefined for negative values other than EOF.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

CCashView::CCashView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Cash in Banks and other Institutions", 18, CashPlan()) {}

// A reference into the document, not a copy. It means the account at m_nCur when called, so fetch
// it again after the current tab changes.
CashAccount& CCashView::Current() const { return m_pDoc->m_aCashAccounts[m_nCur]; }

void CCashView::SetTextLimits() {
  kFields.Limit(*this);
  LimitToField(IDC_NAME_ON_ACCOUNT, sizeof m_pDoc->m_aszNamesOnAccount[0]);
}

void CCashView::ShowRecord() {
  kFields.Show(*this, Current());
  ShowListText(IDC_ACCOUNT_TYPE, Current().szAccountType);
  ShowDollars(IDC_CASH_TOTAL, GetCashTotal(m_pDoc));
  EnableAddButton();
  // Read from the slot beside the account, with the same index as Current().
  kPledged.Show(*this, m_pDoc->m_anCashPledged[m_nCur]);
}

// The pledged answer is not copied here because OnClicked stores it at the moment of the click.
void CCashView::SaveRecord() {
  kFields.Save(*this, Current());
  CashAccount& a = Current();
  // With nothing selected GetCurSel is negative and the stored type stays as it is.
  if (CComboBox* c = GetCombo(IDC_ACCOUNT_TYPE); c->GetCurSel() >= 0)
    SetFieldText(a.szAccountType, c->GetLBText(c->GetCurSel()));
}

void CCashView::OnSetFocusField(int nID) {
  if (nID != IDC_ACCOUNT_TYPE) return;
  CComboBox* c = GetCombo(IDC_ACCOUNT_TYPE);
  if (!c->GetDroppedState()) c->ShowDropDown(TRUE);
}

void CCashView::OnKillFocusField(int nID) {
  switch (nID) {
    case IDC_ACCOUNT_TYPE: {
      StoreAccountType();
      CComboBox* c = GetCombo(IDC_ACCOUNT_TYPE);
      if (c->GetDroppedState()) c->ShowDropDown(FALSE);
      return;
    }
    case IDC_NAME_ON_ACCOUNT:
      StoreText(IDC_NAME_ON_ACCOUNT, m_pDoc->m_aszNamesOnAccount[m_nCur]);
      return;
    default:
      break;
  }
  // False means either an id outside the table or an unchanged text; in both cases the label,
  // address and total below are still right.
  if (!kFields.Store(*this, nID, Current())) return;
  if (nID == IDC_INSTITUTION) {
    RefreshTabLabel();
    // Must follow the Store above, since the search compares the institution name already in the
    // record.
    TakeOverAddress();
  }
  if (nID == IDC_BALANCE) ShowDollars(IDC_CASH_TOTAL, GetCashTotal(m_pDoc));
}

void CCashView::StoreAccountType() {
  // Called both on selection and on loss of focus; the second call finds the same text stored and
  // does nothing.
  if (StoreListText(IDC_ACCOUNT_TYPE, Current().szAccountType)) RefreshTabLabel();
}

void CCashView::OnSelChange(int nID) {
  // The box's own completion chooses its item only after the box has lost the
  // focus, so the choice is stored when it is made.
  if (nID == IDC_ACCOUNT_TYPE) return StoreAccountType();
  CTabbedFormView::OnSelChange(nID);
}

void CCashView::TakeOverAddress() {
  CashAccount& a = Current();
  // An address already present is never overwritten, and a single account has no other to copy
  // from.
  if (GetRecordCount() <= 1 || !FieldEmpty(a.szAddress)) return;
  const std::string name = FieldText(a.szInstitution);
  for (int i = 0; i < GetRecordCount(); ++i) {
    if (i == m_nCur) continue;
    const CashAccount& other = m_pDoc->m_aCashAccounts[i];
    // The first match in slot order wins. If slot 0 holds "Bank A" and slot 2 is now named "bank
    // a" without an address, slot 2 gets the address of slot 0.
    if (!SameIgnoringCase(FieldText(other.szInstitution), name)) continue;
    // FieldText stops at the field's end when a damaged file left no terminator.
    SetFieldText(a.szAddress, FieldText(other.szAddress));
    // The edit must show the copied address too; otherwise the next SaveRecord would copy the
    // empty edit over it.
    ShowText(IDC_ADDRESS, a.szAddress);
    return;
  }
}

void CCashView::OnClicked(int nID) {
  if (kPledged.Binds(nID)) {
    kPledged.Store(*this, nID, m_pDoc->m_anCashPledged[m_nCur]);
    return;
  }
  CTabbedFormView::OnClicked(nID);
}

/*
 * Describes the bank notes form as tables and adds the secured flag, which lies outside the note
 * records. kItems places the controls, kFields ties them to BankNote members, and BankNotePlan
 * joins these to the document's note array, payment and total for the tabbed base class. The flag
 * sits in a document array of its own, indexed by the current tab; a click changes the stored flag
 * first, then the controls are set from it.
 */
#include "forms/BankPayablesView.h"

#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"

namespace {
using V = CBankPayablesView;
// A one-line label and its edit share a centre line: the Bank Name label spans 56 to 64 and its
// edit 54 to 66, both centred on 60. The collateral pair starts disabled until ShowSecured enables
// it.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 188},
    {IDC_STATIC, Ctl::Label, "Bank Name", 16, 56, 72, 8},
    {V::IDC_BANK_NAME, Ctl::Edit, "", 92, 54, 196, 12},
    {IDC_STATIC, Ctl::Label, "Address of Bank", 16, 72, 72, 8},
    {V::IDC_BANK_ADDRESS, Ctl::MultiEdit, "", 92, 70, 196, 24},
    {V::IDC_SECURED, Ctl::AutoCheckBox, "Is this note secured?", 16, 100, 100, 10},
    {V::IDC_COLLATERAL_LABEL, Ctl::Label, "Description of Collateral", 16, 116, 72, 16,
     CS_DISABLED},
    {V::IDC_COLLATERAL, Ctl::Edit, "", 92, 116, 196, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Date Opened\n(M / D / Y)", 16, 136, 72, 16},
    {V::IDC_DATE_OPENED, Ctl::Edit, "", 92, 138, 60, 12},
    {IDC_STATIC, Ctl::Label, "Maturity Date\n(M / D / Y)", 170, 136, 54, 16},
    {V::IDC_MATURITY_DATE, Ctl::Edit, "", 228, 138, 60, 12},
    {IDC_STATIC, Ctl::Label, "Original Amount", 16, 162, 72, 8},
    {V::IDC_ORIGINAL_AMOUNT, Ctl::MoneyEdit, "", 92, 160, 64, 12},
    {IDC_STATIC, Ctl::Label, "Current Balance", 16, 178, 72, 8},
    {V::IDC_BALANCE, Ctl::MoneyEdit, "", 92, 176, 64, 12},
    {IDC_STATIC, Ctl::GroupBox, "Payment", 170, 158, 118, 36},
    {IDC_PAY_MONTHLY, Ctl::CheckBox, "Monthly", 178, 169, 46, 10},
    {IDC_PAY_ANNUAL, Ctl::CheckBox, "Annual", 178, 180, 46, 10},
    {V::IDC_PAYMENT, Ctl::MoneyEdit, "", 228, 173, 52, 12},
    {IDC_ADD_RECORD, Ctl::Button, "Add a New Note", 16, 198, 84, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Note", 106, 198, 84, 14},
    {IDC_STATIC, Ctl::Label, "Notes Balance", 16, 234, 72, 8},
    {V::IDC_BALANCE_TOTAL, Ctl::TotalBox, "", 92, 232, 64, 12},
};
const DlgTemplate kTemplate{306, 252, kItems};

// The payment has no entry because plan.payment carries it, and the secured flag has none because
// it is no member of BankNote.
const CFieldBindings<BankNote> kFields{{
    Bind(V::IDC_BANK_NAME, &BankNote::szBankName),
    Bind(V::IDC_BANK_ADDRESS, &BankNote::szBankAddress),
    // A field of 52 characters is read as 50, and only what is kept can be typed.
    ReadAs(Bind(V::IDC_COLLATERAL, &BankNote::szCollateral), 49, 50),
    Bind(V::IDC_DATE_OPENED, &BankNote::szDateOpened),
    Bind(V::IDC_MATURITY_DATE, &BankNote::szMaturityDate),
    Bind(V::IDC_ORIGINAL_AMOUNT, &BankNote::nOriginalAmount),
    Bind(V::IDC_BALANCE, &BankNote::nBalance),
}};

TabbedFormPlan BankNotePlan() {
  TabbedFormPlan plan;
  plan.SetRecords(&CWortholioDoc::m_aBankNotes, &CWortholioDoc::m_nBankNoteCount, kFields);
  // The secured flags move and clear with their notes.
  plan.beside = {Slots(&CWortholioDoc::m_abBankNoteSecured)};
  plan.defaultName = "Bank Note";
  plan.key = TextOf(&BankNote::szBankName);
  plan.deleteCaption = "Delete Bank Notes";
  plan.firstField = V::IDC_BANK_NAME;
  plan.payment = PaymentOf(V::IDC_PAYMENT, &BankNote::nPayment, &BankNote::nPaymentKind);
  plan.enableAddOnTabChange = false;
  plan.captionFields = {V::IDC_BANK_NAME};
  plan.totals = {{V::IDC_BALANCE_TOTAL, &GetBankNoteBalanceTotal, {V::IDC_BALANCE}}};
  return plan;
}
}  // namespace

CBankPayablesView::CBankPayablesView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Notes Payable to Banks", 18, BankNotePlan()) {}

// Needs a document and a valid current slot. The reference leads into the document, so OnSecured
// can assign through it although the method is const.
std::int32_t& CBankPayablesView::Secured() const { return m_pDoc->m_abBankNoteSecured[m_nCur]; }

// Any value but SECURED_NO counts as secured. Only controls are written, so calling it again
// changes no data.
void CBankPayablesView::ShowSecured() {
  bool secured = Secured() != SECURED_NO;
  CheckDlgButton(IDC_SECURED, secured ? 1 : 0);
  EnableDlgItem(IDC_COLLATERAL, secured);
  EnableDlgItem(IDC_COLLATERAL_LABEL, secured);
}

// The flag is outside kFields, so without the second step the box and the collateral controls
// would keep the state of the note shown before.
void CBankPayablesView::ShowRecord() {
  CTabbedFormView::ShowRecord();
  ShowSecured();
}

void CBankPayablesView::OnSecured() {
  // The collateral stays stored while the note is unsecured.
  Secured() = Secured() != SECURED_NO ? SECURED_NO : SECURED_YES;
  ShowSecured();
  SetModified();
}

void CBankPayablesView::OnClicked(int nID) {
  // The base class does not see this id; every other click goes on to it.
  if (nID == IDC_SECURED) return OnSecured();
  CTabbedFormView::OnClicked(nID);
}

/*
 * Edits the document's vehicles one at a time on a tabbed form, with the value and debt totals of
 * the section below. AutoPlan gives the base class the record array, its count and the tab label
 * fields, while kFields pairs the plain edits with Vehicle members. Everything shown or saved goes
 * through Current, so m_nCur decides which vehicle is touched. The payment takes its own path
 * through the base class.
 */
#include "forms/AutoView.h"

#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"

namespace {
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 134},
    {IDC_STATIC, Ctl::Label, "Model Year", 16, 56, 56, 8},
    {CAutoView::IDC_MODEL_YEAR, Ctl::Edit, "", 76, 54, 50, 12},
    {IDC_STATIC, Ctl::Label, "Make", 16, 72, 56, 8},
    {CAutoView::IDC_MAKE, Ctl::Edit, "", 76, 70, 150, 12},
    {IDC_STATIC, Ctl::Label, "Lien Holder", 16, 88, 56, 8},
    {CAutoView::IDC_LIEN_HOLDER, Ctl::Edit, "", 76, 86, 150, 12},
    {IDC_STATIC, Ctl::Label, "Present Value", 16, 104, 56, 8},
    {CAutoView::IDC_PRESENT_VALUE, Ctl::MoneyEdit, "", 76, 102, 64, 12},
    {IDC_STATIC, Ctl::Label, "Loan Balance", 16, 120, 56, 8},
    {CAutoView::IDC_LOAN_BALANCE, Ctl::MoneyEdit, "", 76, 118, 64, 12},
    {IDC_STATIC, Ctl::GroupBox, "Payment", 160, 101, 130, 36},
    {IDC_PAY_MONTHLY, Ctl::CheckBox, "Monthly", 168, 112, 46, 10},
    {IDC_PAY_ANNUAL, Ctl::CheckBox, "Annual", 168, 123, 46, 10},
    {CAutoView::IDC_PAYMENT, Ctl::MoneyEdit, "", 220, 116, 62, 12},
    {IDC_ADD_RECORD, Ctl::Button, "Add a New Auto", 16, 144, 84, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Auto", 106, 144, 84, 14},
    {IDC_STATIC, Ctl::Label, "Autos Value", 16, 176, 56, 8},
    {CAutoView::IDC_VALUE_TOTAL, Ctl::TotalBox, "", 76, 174, 64, 12},
    {IDC_STATIC, Ctl::Label, "Autos Debt", 168, 176, 46, 8},
    {CAutoView::IDC_DEBT_TOTAL, Ctl::TotalBox, "", 220, 174, 62, 12},
};
const DlgTemplate kTemplate{306, 194, kItems};

TabbedFormPlan AutoPlan() {
  TabbedFormPlan plan;
  plan.records = Slots(&CWortholioDoc::m_aVehicles);
  plan.count = Count(&CWortholioDoc::m_nVehicleCount);
  plan.maximum = kMaxRecords;
  plan.defaultName = "Automobiles";
  plan.key = TextOf(&Vehicle::szModelYear);
  plan.second = TextOf(&Vehicle::szMake);
  plan.secondFirst = true;
  plan.deleteCaption = "Delete Automobile";
  plan.firstField = CAutoView::IDC_MODEL_YEAR;
  // The amount and its kind are handed over together, which is why IDC_PAYMENT is missing from
  // kFields.
  plan.payment = PaymentOf(CAutoView::IDC_PAYMENT, &Vehicle::nPayment, &Vehicle::nPaymentKind);
  plan.enableAddOnTabChange = false;
  return plan;
}
// Limits, showing, saving and storing on focus loss all run from this one list, so an edit left
// out of it gets none of them.
const CFieldBindings<Vehicle> kFields{{
    Bind(CAutoView::IDC_MODEL_YEAR, &Vehicle::szModelYear),
    Bind(CAutoView::IDC_MAKE, &Vehicle::szMake),
    Bind(CAutoView::IDC_LIEN_HOLDER, &Vehicle::szLienHolder),
    Bind(CAutoView::IDC_PRESENT_VALUE, &Vehicle::nPresentValue),
    Bind(CAutoView::IDC_LOAN_BALANCE, &Vehicle::nLoanBalance),
}};
}  // namespace

CAutoView::CAutoView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Automobiles", 18, AutoPlan()) {}

// This is a reference into the document itself, so writes change the statement at once; m_nCur
// must be a valid slot, 0 to kMaxRecords - 1.
Vehicle& CAutoView::Current() const { return m_pDoc->m_aVehicles[m_nCur]; }

void CAutoView::SetTextLimits() { kFields.Limit(*this); }

// Both sums are taken from the document, not from the edits, so a typed amount counts only once it
// is stored.
void CAutoView::ShowTotals() {
  ShowDollars(IDC_VALUE_TOTAL, GetVehicleValueTotal(m_pDoc));
  ShowDollars(IDC_DEBT_TOTAL, GetVehicleLoanTotal(m_pDoc));
}

void CAutoView::ShowRecord() {
  kFields.Show(*this, Current());
  ShowTotals();
  ShowPaymentBlock();
}

void CAutoView::SaveRecord() {
  kFields.Save(*this, Current());
  SavePaymentBlock();
}

void CAutoView::OnKillFocusField(int nID) {
  // Ids outside kFields, such as the payment edit, are left to the base class.
  if (!kFields.Binds(nID)) return CTabbedFormView::OnKillFocusField(nID);
  // When Store returns false, the tab label and totals stay as they are.
  if (!kFields.Store(*this, nID, Current())) return;
  if (nID == IDC_MODEL_YEAR || nID == IDC_MAKE) RefreshTabLabel();
  // With autos worth 12000 and 8000, changing the first to 15000 moves the value total from 20000
  // to 23000.
  if (nID == IDC_PRESENT_VALUE || nID == IDC_LOAN_BALANCE) ShowTotals();
}

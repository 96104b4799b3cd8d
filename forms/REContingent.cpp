/*
 * Edits a list of properties, one tab each, and writes each edit straight into the document
 * instead of saving when the tab changes. A layout table places the controls, and two binding
 * lists tie them to the fields of CREContData; kFields joins both so that storing, showing and
 * clearing go through one object. Focus, click and spin events store into the record that
 * Current() returns, then stamp the date and, for the payments and the income, work out the cash
 * flow again. The list may be empty, so these event handlers check GetRecordCount() before they
 * touch Current().
 */
#include "forms/REContingent.h"

#include "document/Formatting.h"
#include "document/REContData.h"
#include "forms/FieldBinding.h"

namespace {
using V = CREContingent;

// Two columns of label and field; the monthly amounts and the second
// mortgage each in a frame of their own.
constexpr int kL = 13, kLE = 84, kR = 154, kRE = 226;
// Fields are 12 units high, so a step of 13 leaves one unit between two rows.
constexpr int kRow = 13;
// The two description boxes are 22 high and end at 46 + 22 = 68, two units above the grid.
constexpr int kTop = 46;   // the descriptions
constexpr int kGrid = 70;  // the first row of two fields; its labels take two lines
// The frames are placed by hand below the last grid row, so a new row means moving both. Row(6) is
// 70 + 78 + 3 = 151; its check boxes start at 153, are 9 high and end at 162, one unit above this
// frame. The frame is 38 high and ends at 201, just above kSecond.
constexpr int kMonthly = 163;
constexpr int kSecond = 202;
// Passed as the length limit of the text bindings; to match, this view does not override
// SetTextLimits.
constexpr std::size_t kWhole = SIZE_MAX;  // text fields have no limit

// Rows after the first, which is three units taller.
constexpr int Row(int i) { return kGrid + i * kRow + (i > 0 ? 3 : 0); }

// Labels and frames share IDC_STATIC because no code here addresses them; the other ids are what
// the bindings and handlers look up. An edit with a spin is narrower so that the pair fills its
// column: 50 + 2 + 10 = 62 on the left and 54 + 2 + 10 = 66 on the right. The second mortgage's
// fields start disabled, and EnableRecordControls opens them once a record has it switched on.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 31, 292, 228},

    {IDC_STATIC, Ctl::Label, "Description / Address", kL, kTop, 69, 16},
    {V::IDC_DESCRIPTION, Ctl::MultiEdit, "", kLE, kTop, 62, 22},
    {IDC_STATIC, Ctl::Label, "Project Comments", kR, kTop, 70, 16},
    {V::IDC_PROJECT_COMMENTS, Ctl::MultiEdit, "", kRE, kTop, 66, 22, CS_NOVSCROLL},

    {IDC_STATIC, Ctl::Label, "Lienholder - Contact", kL, Row(0), 69, 16},
    {V::IDC_LIENHOLDER, Ctl::Edit, "", kLE, Row(0) + 2, 62, 12},
    {IDC_STATIC, Ctl::Label, "Responsible Party", kR, Row(0) + 4, 70, 8},
    {V::IDC_RESPONSIBLE_PARTY, Ctl::Edit, "", kRE, Row(0) + 2, 66, 12},
    {IDC_STATIC, Ctl::Label, "Liability %", kL, Row(1) + 2, 69, 8},
    {V::IDC_LIABILITY, Ctl::MoneyEdit, "", kLE, Row(1), 50, 12, CS_DIGITS},
    {V::IDC_LIABILITY_SPIN, Ctl::Spin, "", kLE + 52, Row(1), 10, 12},
    {IDC_STATIC, Ctl::Label, "Ownership %", kR, Row(1) + 2, 70, 8},
    {V::IDC_OWNERSHIP, Ctl::MoneyEdit, "", kRE, Row(1), 54, 12, CS_DIGITS},
    {V::IDC_OWNERSHIP_SPIN, Ctl::Spin, "", kRE + 56, Row(1), 10, 12},
    {IDC_STATIC, Ctl::Label, "Occupancy %", kL, Row(2) + 2, 69, 8},
    {V::IDC_OCCUPANCY, Ctl::MoneyEdit, "", kLE, Row(2), 50, 12, CS_DIGITS},
    {V::IDC_OCCUPANCY_SPIN, Ctl::Spin, "", kLE + 52, Row(2), 10, 12},
    {IDC_STATIC, Ctl::Label, "Year Purchased", kR, Row(2) + 2, 70, 8},
    {V::IDC_YEAR_PURCHASED, Ctl::Edit, "", kRE, Row(2), 66, 12},
    {IDC_STATIC, Ctl::Label, "Original Cost", kL, Row(3) + 2, 69, 8},
    {V::IDC_ORIGINAL_COST, Ctl::MoneyEdit, "", kLE, Row(3), 62, 12},
    {IDC_STATIC, Ctl::Label, "Original Mortgage", kR, Row(3) + 2, 70, 8},
    {V::IDC_ORIGINAL_MORTGAGE, Ctl::MoneyEdit, "", kRE, Row(3), 66, 12},
    {IDC_STATIC, Ctl::Label, "Mortgage Balance", kL, Row(4) + 2, 69, 8},
    {V::IDC_MORTGAGE_BALANCE, Ctl::MoneyEdit, "", kLE, Row(4), 62, 12},
    {IDC_STATIC, Ctl::Label, "Market Value", kR, Row(4) + 2, 70, 8},
    {V::IDC_MARKET_VALUE, Ctl::MoneyEdit, "", kRE, Row(4), 66, 12},
    {IDC_STATIC, Ctl::Label, "Date && Source of Appraisal", kL, Row(5), 69, 16},
    {V::IDC_APPRAISAL_SOURCE, Ctl::Edit, "", kLE, Row(5) + 2, 62, 12},
    {IDC_STATIC, Ctl::Label, "Property Type", kR, Row(5) + 4, 70, 8},
    {V::IDC_PROPERTY_TYPE, Ctl::Edit, "", kRE, Row(5) + 2, 66, 12},
    {IDC_STATIC, Ctl::Label, "Taxes Current?", kL, Row(6) + 3, 69, 8},
    {V::IDC_TAXES_YES, Ctl::CheckBox, "Yes", kLE, Row(6) + 2, 28, 9},
    {V::IDC_TAXES_NO, Ctl::CheckBox, "No", kLE + 32, Row(6) + 2, 28, 9},
    {V::IDC_SECOND_MORTGAGE, Ctl::CheckBox, "Second Mortgage?", kR, Row(6) + 2, 90, 9},

    {IDC_STATIC, Ctl::GroupBox, "Monthly", kL, kMonthly, 279, 38},
    {IDC_STATIC, Ctl::Label, "Payment", kL + 6, kMonthly + 14, 34, 8},
    {V::IDC_MONTHLY_PAYMENT, Ctl::MoneyEdit, "", kL + 40, kMonthly + 12, 52, 12},
    {IDC_STATIC, Ctl::Label, "Income", kL + 100, kMonthly + 14, 32, 8},
    {V::IDC_MONTHLY_INCOME, Ctl::MoneyEdit, "", kL + 132, kMonthly + 12, 52, 12},
    {IDC_STATIC, Ctl::Label, "Cash Flow", kL + 192, kMonthly + 14, 36, 8},
    {V::IDC_CASH_FLOW, Ctl::MoneyEdit, "", kL + 228, kMonthly + 12, 45, 12,
     CS_READONLY | CS_NOTABSTOP | CS_NOHILITE},
    {V::IDC_PRINCIPAL_INTEREST, Ctl::Radio, "P && I", kL + 6, kMonthly + 26, 40, 10},
    {V::IDC_INTEREST_ONLY, Ctl::Radio, "Interest Only", kL + 48, kMonthly + 26, 60, 10},
    {V::IDC_BALLOON, Ctl::Radio, "Balloon", kL + 132, kMonthly + 26, 44, 10},
    {V::IDC_FULLY_AMORTIZING, Ctl::Radio, "Fully Amortizing", kL + 178, kMonthly + 26, 80, 10},

    // The lienholder's line is as wide as the frame, so that its label takes one line.
    {IDC_STATIC, Ctl::GroupBox, "Second Mortgage", kL, kSecond, 279, 56},
    {IDC_STATIC, Ctl::Label, "Lienholder - Contact", kL + 6, kSecond + 14, 82, 8},
    {V::IDC_SECOND_LIENHOLDER, Ctl::Edit, "", kL + 90, kSecond + 12, kRE + 60 - kL - 90, 12,
     CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Liability %", kL + 6, kSecond + 29, 63, 8},
    {V::IDC_SECOND_LIABILITY, Ctl::MoneyEdit, "", kLE, kSecond + 27, 50, 12,
     CS_DISABLED | CS_DIGITS},
    {V::IDC_SECOND_LIABILITY_SPIN, Ctl::Spin, "", kLE + 52, kSecond + 27, 10, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Mortgage Balance", kR, kSecond + 29, 70, 8},
    {V::IDC_SECOND_BALANCE, Ctl::MoneyEdit, "", kRE, kSecond + 27, 60, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Monthly Payment", kL + 6, kSecond + 44, 63, 8},
    {V::IDC_SECOND_MONTHLY_PAYMENT, Ctl::MoneyEdit, "", kLE, kSecond + 42, 62, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Original Mortgage", kR, kSecond + 44, 70, 8},
    {V::IDC_SECOND_ORIGINAL_MORTGAGE, Ctl::MoneyEdit, "", kRE, kSecond + 42, 60, 12, CS_DISABLED},

    {IDC_ADD_RECORD, Ctl::Button, "Add a Property", 7, 261, 72, 12},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Property", 83, 261, 80, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Data Current As Of:", 170, 263, 72, 8, CS_RIGHT},
    {V::IDC_CURRENT_AS_OF, Ctl::Edit, "", 244, 261, 55, 12,
     CS_READONLY | CS_CENTER | CS_NOTABSTOP | CS_NOHILITE},
};
// The tabs reach 7 + 292 = 299, which leaves the same margin of 7 on the right as on the left. The
// buttons at the bottom end at 261 + 12 = 273, within the height of 274.
const DlgTemplate kTemplate{306, 274, kItems};

// The property and its first mortgage.
const CFieldBindings<CREContData> kProperty{{
    Bind(V::IDC_DESCRIPTION, &CREContData::m_strDescription, kWhole),
    Bind(V::IDC_LIENHOLDER, &CREContData::m_strLienholder, kWhole),
    BindPercent(V::IDC_LIABILITY, V::IDC_LIABILITY_SPIN, &CREContData::m_nLiabilityPercent),
    BindPercent(V::IDC_OWNERSHIP, V::IDC_OWNERSHIP_SPIN, &CREContData::m_nOwnershipPercent),
    BindPercent(V::IDC_OCCUPANCY, V::IDC_OCCUPANCY_SPIN, &CREContData::m_nOccupancyPercent),
    Bind(V::IDC_YEAR_PURCHASED, &CREContData::m_strYearPurchased, kWhole),
    Bind(V::IDC_ORIGINAL_COST, &CREContData::m_nOriginalCost),
    Bind(V::IDC_ORIGINAL_MORTGAGE, &CREContData::m_nOriginalMortgage),
    Bind(V::IDC_MORTGAGE_BALANCE, &CREContData::m_nMortgageBalance),
    Bind(V::IDC_MONTHLY_PAYMENT, &CREContData::m_nMonthlyPayment),
    Bind(V::IDC_MONTHLY_INCOME, &CREContData::m_nMonthlyIncome),
    BindRadioPair(V::IDC_PRINCIPAL_INTEREST, V::IDC_INTEREST_ONLY, &CREContData::m_nPaymentType,
                  RECONTPAY_PRINCIPAL_INTEREST, RECONTPAY_INTEREST_ONLY),
    BindRadioPair(V::IDC_BALLOON, V::IDC_FULLY_AMORTIZING, &CREContData::m_nLoanType,
                  RECONTLOAN_BALLOON, RECONTLOAN_FULLY_AMORTIZING),
    Bind(V::IDC_RESPONSIBLE_PARTY, &CREContData::m_strResponsibleParty, kWhole),
    Bind(V::IDC_MARKET_VALUE, &CREContData::m_nMarketValue),
    Bind(V::IDC_APPRAISAL_SOURCE, &CREContData::m_strAppraisalSource, kWhole),
    Bind(V::IDC_PROPERTY_TYPE, &CREContData::m_strPropertyType, kWhole),
    Bind(V::IDC_PROJECT_COMMENTS, &CREContData::m_strProjectComments, kWhole),
    BindRadioPair(V::IDC_TAXES_YES, V::IDC_TAXES_NO, &CREContData::m_nTaxesCurrent,
                  RECONTTAXES_CURRENT, RECONTTAXES_NOT_CURRENT),
}};
// The second mortgage: enabled only while it is switched on.
const CFieldBindings<CREContData> kSecondMortgage{{
    Bind(V::IDC_SECOND_LIENHOLDER, &CREContData::m_strSecondLienholder, kWhole),
    Bind(V::IDC_SECOND_BALANCE, &CREContData::m_nSecondBalance),
    BindPercent(V::IDC_SECOND_LIABILITY, V::IDC_SECOND_LIABILITY_SPIN,
                &CREContData::m_nSecondLiabilityPercent),
    Bind(V::IDC_SECOND_ORIGINAL_MORTGAGE, &CREContData::m_nSecondOriginalMortgage),
    Bind(V::IDC_SECOND_MONTHLY_PAYMENT, &CREContData::m_nSecondMonthlyPayment),
}};
// Every field stores itself, whichever block it is in.
const CFieldBindings<CREContData> kFields{kProperty, kSecondMortgage};

TabbedFormPlan ContingentPlan() {
  TabbedFormPlan plan;
  plan.growable = VectorOf(&CWortholioDoc::m_arrContingentRealEstate);
  // The last property can be deleted as well. That is why ShowRecord has an empty state and the
  // handlers test the count first.
  plan.minimum = 0;
  plan.defaultName = "Property";
  plan.key = TextOf(&CREContData::m_strDescription);
  plan.captionChars = 15;
  plan.captionEllipsis = true;
  plan.deleteCaption = "Delete Property";
  plan.firstField = V::IDC_DESCRIPTION;
  // Must agree with SaveRecord, which is empty in this view: the fields have stored themselves by
  // the time the tab changes.
  plan.saveOnTabChange = false;
  plan.focusOnInitialUpdate = false;
  return plan;
}
}  // namespace

CREContingent::CREContingent(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Real Estate Contingent Liabilities", 18,
                      ContingentPlan()) {}

// Gives the record itself, not a copy, so a write through the reference changes the document.
// There must be at least one record and m_nCur must be a valid index; nothing is checked here.
CREContData& CREContingent::Current() const {
  return m_pDoc->m_arrContingentRealEstate[static_cast<std::size_t>(m_nCur)];
}

// Keeps the record and the date box in step by setting both. It does not mark the document as
// modified; OnSecondMortgage does that itself.
void CREContingent::StampRecordDate() {
  Current().m_strCurrentAsOf = FormatToday();
  SetDlgItemText(IDC_CURRENT_AS_OF, Current().m_strCurrentAsOf);
}

// The amount is computed from the record, not from the edits, so a changed payment or income has
// to be stored before this call. The result is kept in the record because ShowRecord shows the
// stored value without computing it again.
void CREContingent::UpdateCashFlow() {
  CREContData& r = Current();
  r.m_nCashFlow = r.ComputeCashFlow();
  ShowDollars(IDC_CASH_FLOW, r.m_nCashFlow);
}

// Also called after the second mortgage is switched, since the state of its block depends on the
// record's flag as well as on bEnable.
void CREContingent::EnableRecordControls(BOOL bEnable) {
  kProperty.Enable(*this, bEnable);
  // Shown with the record, never typed in.
  EnableDlgItem(IDC_CASH_FLOW, bEnable);
  // Follows bEnable alone. If it depended on the flag too, a second mortgage that is off could not
  // be switched on again.
  EnableDlgItem(IDC_SECOND_MORTGAGE, bEnable);
  // The order of the tests matters: Current() is reached only when the controls are wanted and a
  // record exists. With an empty list the expression stops before it indexes anything.
  kSecondMortgage.Enable(*this,
                         bEnable && GetRecordCount() > 0 && Current().m_bSecondMortgage != 0);
}

// The form with no property left. Controls are disabled first, then blanked.
void CREContingent::ShowEmpty() {
  EnableRecordControls(FALSE);
  EnableDlgItem(IDC_DELETE_RECORD, FALSE);
  kFields.Clear(*this);
  // The cash flow, the date and the second mortgage box are in neither binding list, so Clear does
  // not reach them and they are reset one by one.
  SetDlgItemText(IDC_CASH_FLOW, std::string());
  SetDlgItemText(IDC_CURRENT_AS_OF, std::string());
  CheckDlgButton(IDC_SECOND_MORTGAGE, 0);
}

void CREContingent::ShowRecord() {
  // Has to come before the first use of Current(), which has nothing to refer to in an empty list.
  if (GetRecordCount() == 0) return ShowEmpty();
  EnableRecordControls(TRUE);
  EnableDlgItem(IDC_DELETE_RECORD, TRUE);
  CREContData& r = Current();
  // Covers both blocks, so the values of a second mortgage that is off are still shown, only in
  // disabled fields.
  kFields.Show(*this, r);
  ShowDollars(IDC_CASH_FLOW, r.m_nCashFlow);
  SetDlgItemText(IDC_CURRENT_AS_OF, r.m_strCurrentAsOf);
  CheckDlgButton(IDC_SECOND_MORTGAGE, r.m_bSecondMortgage != 0);
}

// The stamp goes to whichever record m_nCur selects, so the base class has to add and select the
// new one first. In the other order the date would land on the property shown before, or on no
// record at all if the list was empty.
void CREContingent::OnAddRecord() {
  CTabbedFormView::OnAddRecord();
  StampRecordDate();
}

void CREContingent::OnKillFocusField(int nID) {
  if (GetRecordCount() == 0) return;
  // The result decides what follows: if nothing was stored, the property keeps its old date and
  // its tab label.
  bool stored = kFields.Store(*this, nID, Current());
  if (stored) StampRecordDate();
  // The label is built from m_strDescription, so it is refreshed only after the new text is in the
  // record.
  if (nID == IDC_DESCRIPTION && stored) RefreshTabLabel();
  // The two amounts of the property always show their difference; the second
  // payment only when it changed.
  if (nID == IDC_MONTHLY_PAYMENT || nID == IDC_MONTHLY_INCOME ||
      (nID == IDC_SECOND_MONTHLY_PAYMENT && stored))
    UpdateCashFlow();
}

// Works on the current record without testing for one; OnClicked returns early when the list is
// empty, and any other caller has to make sure of the same.
void CREContingent::OnSecondMortgage() {
  CREContData& r = Current();
  // Any value other than 0 counts as on and becomes 0; 0 becomes 1. The flag is therefore 0 or 1
  // after a click.
  r.m_bSecondMortgage = r.m_bSecondMortgage == 0 ? 1 : 0;
  CheckDlgButton(IDC_SECOND_MORTGAGE, r.m_bSecondMortgage);
  // Comes after the flip because it reads the flag to decide whether the second block is enabled.
  EnableRecordControls(TRUE);
  // The flag is not part of a binding, so no Store runs for it and the change is marked here.
  SetModified();
  StampRecordDate();
  // The second payment counts only while the second mortgage is on.
  UpdateCashFlow();
}

void CREContingent::OnClicked(int nID) {
  // Handled before the test for an empty list, since adding must also work when there is no
  // property yet.
  if (nID == IDC_ADD_RECORD || nID == IDC_DELETE_RECORD) return CTabbedFormView::OnClicked(nID);
  if (GetRecordCount() == 0) return;
  if (nID == IDC_SECOND_MORTGAGE) return OnSecondMortgage();
  // What remains are the bound boxes and radio buttons, such as the two for the taxes. They store
  // on the click and do not wait for the focus to leave.
  if (kFields.Store(*this, nID, Current())) StampRecordDate();
}

void CREContingent::OnDeltaPos(int nID, int nDelta) {
  if (GetRecordCount() == 0) return;
  // The id is that of the spin, not of its edit. If no binding takes the step, the date stays as
  // it was.
  if (!kFields.Spin(*this, nID, nDelta, Current())) return;
  StampRecordDate();
  // Here a spun 0 shows as an empty edit, as every amount of the form does.
  const int edit = kFields.EditOfSpin(nID);
  // Only the one edit is written again, so the other fields keep what they show. The focus then
  // goes to that edit, where typing can go on.
  kFields.Show(*this, edit, Current());
  GotoDlgCtrl(edit);
}

#include "forms/InvestmentView.h"

#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"

namespace {
using V = CInvestmentView;

// The order must match kTypeOfItem, which turns a list position into a type: position 1, Bonds, is
// stored as INVTYPE_BONDS. Adding or moving an item means changing both.
const char* const kTypes = "Stocks\nBonds\nMutual Funds\nRetirement Mutual Funds\n401k\nSEP/IRA";
const char* const kExchanges = "NYSE\nNASDAQ\nOTC\nNIKKEI";

// Every type-dependent control starts hidden; the type shows its own.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 184},
    {IDC_STATIC, Ctl::Label, "Investment Type:", 16, 56, 80, 8},
    {V::IDC_TYPE, Ctl::DropList, kTypes, 100, 54, 110, 12, CS_NOTABSTOP},
    {V::IDC_DESCRIPTION_LABEL, Ctl::Label, "Description of Retirement  Investment", 16, 71, 80, 16,
     CS_HIDDEN},
    {V::IDC_DESCRIPTION, Ctl::Edit, "", 100, 72, 190, 12, CS_HIDDEN},
    {V::IDC_QUANTITY_LABEL, Ctl::Label, "Number of Shares", 16, 93, 80, 8, CS_HIDDEN},
    {V::IDC_QUANTITY, Ctl::CentsEdit, "", 100, 91, 64, 12, CS_HIDDEN},
    {V::IDC_MARKETABLE, Ctl::AutoCheckBox, "Marketable?", 172, 92, 80, 10, CS_HIDDEN},
    {V::IDC_SHARE_PRICE_LABEL, Ctl::Label, "Current Share Price", 16, 109, 80, 8, CS_HIDDEN},
    {V::IDC_SHARE_PRICE, Ctl::CentsEdit, "", 100, 107, 64, 12, CS_HIDDEN},
    {V::IDC_EXCHANGE_LABEL, Ctl::Label, "Stock Exchange", 172, 109, 62, 8, CS_HIDDEN},
    {V::IDC_EXCHANGE, Ctl::DropCombo, kExchanges, 236, 107, 54, 12, CS_HIDDEN},
    {V::IDC_MARKET_VALUE_LABEL, Ctl::Label, "Present Market Value", 16, 125, 80, 8, CS_HIDDEN},
    {V::IDC_MARKET_VALUE, Ctl::CentsEdit, "", 100, 123, 64, 12,
     CS_HIDDEN | CS_READONLY | CS_NOTABSTOP},
    {V::IDC_SYMBOL_LABEL, Ctl::Label, "Stock Symbol", 172, 125, 62, 8, CS_HIDDEN},
    {V::IDC_SYMBOL, Ctl::Edit, "", 236, 123, 54, 12, CS_HIDDEN},
    {V::IDC_INCOME_LABEL, Ctl::Label, "Income Received Last Year", 16, 139, 80, 16, CS_HIDDEN},
    {V::IDC_INCOME, Ctl::MoneyEdit, "", 100, 140, 64, 12, CS_HIDDEN},
    {V::IDC_REGISTERED_LABEL, Ctl::Label, "Registered to Whom", 16, 161, 80, 8, CS_HIDDEN},
    {V::IDC_REGISTERED_TO, Ctl::Edit, "", 100, 159, 190, 12, CS_HIDDEN},
    {V::IDC_PLEDGED_LABEL, Ctl::Label, "If Pledged, to Whom", 16, 177, 80, 8, CS_HIDDEN},
    {V::IDC_PLEDGED_TO, Ctl::Edit, "", 100, 175, 190, 12, CS_HIDDEN},
    {IDC_ADD_RECORD, Ctl::Button, "Add an Investment", 16, 196, 84, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete Investment", 106, 196, 84, 14},
    {IDC_STATIC, Ctl::Label, "Total Securities", 16, 226, 80, 8},
    {V::IDC_TOTAL, Ctl::TotalBox, "", 100, 224, 70, 12},
};
const DlgTemplate kTemplate{306, 244, kItems};

// The type of each list item, in the list's order.
const std::vector<std::int32_t> kTypeOfItem = {INVTYPE_STOCKS,       INVTYPE_BONDS,
                                               INVTYPE_MUTUAL_FUNDS, INVTYPE_RETIREMENT_FUNDS,
                                               INVTYPE_401K,         INVTYPE_SEP_IRA};

// Shown for every type, and for stocks only.
const int kAnyType[] = {V::IDC_DESCRIPTION_LABEL, V::IDC_DESCRIPTION,   V::IDC_REGISTERED_LABEL,
                        V::IDC_REGISTERED_TO,     V::IDC_PLEDGED_LABEL, V::IDC_PLEDGED_TO,
                        V::IDC_QUANTITY_LABEL,    V::IDC_QUANTITY};
const int kStockOnly[] = {V::IDC_INCOME_LABEL,
                          V::IDC_INCOME,
                          V::IDC_SHARE_PRICE_LABEL,
                          V::IDC_SHARE_PRICE,
                          V::IDC_MARKET_VALUE_LABEL,
                          V::IDC_MARKET_VALUE,
                          V::IDC_EXCHANGE_LABEL,
                          V::IDC_MARKETABLE,
                          V::IDC_EXCHANGE,
                          V::IDC_SYMBOL_LABEL,
                          V::IDC_SYMBOL};

TabbedFormPlan InvestmentPlan() {
  TabbedFormPlan plan;
  plan.records = Slots(&CWortholioDoc::m_aInvestments);
  plan.count = Count(&CWortholioDoc::m_nInvestmentCount);
  plan.maximum = kMaxInvestments;
  plan.defaultName = "Investment";
  plan.key = TextOf(&Investment::szDescription);
  plan.deleteCaption = "Delete Account";
  plan.firstField = V::IDC_DESCRIPTION;
  plan.focusOnInitialUpdate = false;  // the type lock decides
  return plan;
}

// The type list stores its choice at once; the symbol is stored apart, only
// while Marketable is ticked.
const CFieldBindings<Investment> kType{{BindList(V::IDC_TYPE, &Investment::nType, kTypeOfItem)}};
const CFieldBindings<Investment> kFields{{
    Bind(V::IDC_DESCRIPTION, &Investment::szDescription),
    Bind(V::IDC_QUANTITY, &Investment::dQuantity),
    Bind(V::IDC_SHARE_PRICE, &Investment::dSharePrice),
    Bind(V::IDC_INCOME, &Investment::nIncome),
    Bind(V::IDC_REGISTERED_TO, &Investment::szRegisteredTo),
    Bind(V::IDC_PLEDGED_TO, &Investment::szPledgedTo),
    Bind(V::IDC_MARKETABLE, &Investment::bMarketable, FieldKind::Flag),
}};
const CFieldBindings<Investment> kSymbol{{Bind(V::IDC_SYMBOL, &Investment::szSymbol)}};

bool HasType(const Investment& v) { return v.nType > 0; }

// What the borrower entered: a name, a number or a value. A new statement's
// preset type, marketable flag and exchange are none of it.
bool HasEntries(const Investment& v) {
  return v.szDescription[0] != '\0' || v.szRegisteredTo[0] != '\0' || v.szPledgedTo[0] != '\0' ||
         v.szSymbol[0] != '\0' || v.dQuantity != 0 || v.dSharePrice != 0 || v.nIncome != 0;
}

// The lock keeps a filled record on its schedule; a record with only its
// preset type can still take any.
bool TypeLocked(const Investment& v) { return HasType(v) && HasEntries(v); }
}  // namespace

CInvestmentView::CInvestmentView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Stocks, Bonds, Mutual Funds, 401k and SEPs", 14,
                      InvestmentPlan()) {}

Investment& CInvestmentView::Current() const { return m_pDoc->m_aInvestments[m_nCur]; }

void CInvestmentView::SetTextLimits() {
  kFields.Limit(*this);
  kSymbol.Limit(*this);
}

void CInvestmentView::OnInitialUpdate() {
  CTabbedFormView::OnInitialUpdate();
  if (m_pDoc == nullptr) return;
  EnableDeleteButton();
  const bool locked = TypeLocked(Current());
  EnableDlgItem(IDC_TYPE, !locked);
  GotoDlgCtrl(locked ? IDC_DESCRIPTION : IDC_TYPE);
}

void CInvestmentView::LockTypeOnceFilled() {
  if (TypeLocked(Current())) EnableDlgItem(IDC_TYPE, FALSE);
}

void CInvestmentView::EnableDeleteButton() {
  // Disabled only for a single record without a type, where there is nothing to delete. A single
  // record with a type can still be deleted.
  EnableDlgItem(IDC_DELETE_RECORD, GetRecordCount() > 1 || HasType(Current()));
}

void CInvestmentView::OpenTypeList() {
  EnableDlgItem(IDC_TYPE, TRUE);
  GotoDlgCtrl(IDC_TYPE);
  GetCombo(IDC_TYPE)->ShowDropDown(TRUE);
}

void CInvestmentView::SelectTypeInList() {
  kType.Show(*this, Current());
  CComboBox* list = GetCombo(IDC_TYPE);
  int sel = list->GetCurSel();
  // Kept for ShowInvestmentFields, which builds the description's caption from it. With nothing
  // selected it is emptied, so the name of the record shown before does not linger.
  m_strTypeName = sel >= 0 ? list->GetLBText(sel) : std::string();
}

void CInvestmentView::HideInvestmentFields() {
  for (int id : kAnyType) ShowDlgItem(id, FALSE);
  for (int id : kStockOnly) ShowDlgItem(id, FALSE);
}

void CInvestmentView::ShowInvestmentFields() {
  const std::int32_t type = Current().nType;
  // Without a type the list is the only way on, so it is unlocked here.
  if (type <= 0) {
    EnableDlgItem(IDC_TYPE, TRUE);
    HideInvestmentFields();
    return;
  }
  // The list's text goes in front, as in "Bonds Description".
  SetDlgItemText(IDC_DESCRIPTION_LABEL, m_strTypeName + " Description");
  bool stock = type == INVTYPE_STOCKS;
  bool other = type >= INVTYPE_BONDS && type <= INVTYPE_RETIREMENT_FUNDS;
  if (!stock && !other) {
    HideInvestmentFields();
    return;
  }
  for (int id : kAnyType) ShowDlgItem(id, TRUE);
  // Set both ways, not just shown, so that moving from a stock to a bond hides the controls the
  // stock had left visible.
  for (int id : kStockOnly) ShowDlgItem(id, stock);
  SetDlgItemText(IDC_QUANTITY_LABEL, stock                   ? "Number of Shares"
                                     : type == INVTYPE_BONDS ? "Face Value of Bond"
                                                             : "Present Market Value");
  UpdateMarketValue();
}

void CInvestmentView::UpdateMarketValue() {
  Investment& v = Current();
  // 100 shares at 25.50 give 2,550.00. For other types the quantity is itself the value, so a bond
  // entered as 10,000 counts as 10,000 and any share price is ignored.
  v.dMarketValue = v.nType == INVTYPE_STOCKS ? v.dSharePrice * v.dQuantity : v.dQuantity;
  ShowCents(IDC_MARKET_VALUE, v.dMarketValue);
  ShowCents(IDC_TOTAL, GetInvestmentTotal(m_pDoc));
}

void CInvestmentView::ShowExchangeAndSymbol() {
  const Investment& v = Current();
  // Read from the box, not the record, so the box must be set before this is called. Unticking
  // blanks the two controls but leaves the stored exchange and symbol alone, and ticking it again
  // brings them back.
  bool marketable = IsDlgButtonChecked(IDC_MARKETABLE) != 0;
  EnableDlgItem(IDC_EXCHANGE, marketable);
  EnableDlgItem(IDC_SYMBOL, marketable);
  if (!marketable) {
    GetCombo(IDC_EXCHANGE)->SetCurSel(-1);
    SetDlgItemText(IDC_SYMBOL, std::string());
    return;
  }
  // An exchange that is not in the list is still shown as stored.
  if (!ShowListText(IDC_EXCHANGE, v.szExchange)) ShowText(IDC_EXCHANGE, v.szExchange);
  ShowText(IDC_SYMBOL, v.szSymbol);
}

void CInvestmentView::ShowRecord() {
  // The order matters. The type's name comes first because the caption uses it, and the fields
  // come before the exchange and symbol because those depend on the Marketable box that kFields
  // sets.
  SelectTypeInList();
  kFields.Show(*this, Current());
  ShowCents(IDC_MARKET_VALUE, Current().dMarketValue);
  ShowExchangeAndSymbol();
  ShowCents(IDC_TOTAL, GetInvestmentTotal(m_pDoc));
  ShowInvestmentFields();
}

void CInvestmentView::SaveRecord() {
  Investment& v = Current();
  kFields.StoreChanged(*this, v);
  // While the box is unticked the symbol's edit is blank, and storing it would erase the symbol
  // the record still holds.
  if (IsDlgButtonChecked(IDC_MARKETABLE)) {
    StoreListText(IDC_EXCHANGE, v.szExchange);
    kSymbol.StoreChanged(*this, v);
  } else {
    GetCombo(IDC_EXCHANGE)->SetCurSel(-1);
  }
  RefreshTabLabel();
  UpdateMarketValue();
}

void CInvestmentView::OnSelchangeInvestmentType() {
  // Marks the statement when the type changes, so a changed type is saved.
  kType.Store(*this, IDC_TYPE, Current());
  // The whole record is shown again because the type decides the captions, the visible controls
  // and the market value. If there is still no type, the list is opened again instead.
  if (HasType(Current())) {
    EnableDlgItem(IDC_TYPE, FALSE);
    ShowRecord();
    GotoDlgCtrl(IDC_DESCRIPTION);
  } else {
    OpenTypeList();
  }
}

void CInvestmentView::OnMarketable() {
  // Stores the flag on the click itself; OnKillFocusField therefore leaves this id out.
  kFields.Store(*this, IDC_MARKETABLE, Current());
  ShowExchangeAndSymbol();
}

void CInvestmentView::OnAddRecord() {
  CTabbedFormView::OnAddRecord();
  // Runs after the base's step because it reads the record count and the current record that step
  // leaves behind.
  EnableDeleteButton();
  OpenTypeList();
}

void CInvestmentView::OnDeleteRecord() {
  CTabbedFormView::OnDeleteRecord();
  // Delete is clickable only while this holds, so a question answered No
  // keeps it enabled.
  if (GetRecordCount() > 1 || HasType(Current())) {
    EnableDlgItem(IDC_DELETE_RECORD, TRUE);
  } else {
    EnableDlgItem(IDC_DELETE_RECORD, FALSE);
    OpenTypeList();
  }
}

void CInvestmentView::OnKillFocusField(int nID) {
  if (nID == IDC_SYMBOL) {
    if (kSymbol.Store(*this, nID, Current())) LockTypeOnceFilled();
    return;
  }
  if (nID == IDC_MARKETABLE || !kFields.Binds(nID)) return CTabbedFormView::OnKillFocusField(nID);
  if (!kFields.Store(*this, nID, Current())) return;
  LockTypeOnceFilled();
  if (nID == IDC_DESCRIPTION) RefreshTabLabel();
  if (nID == IDC_QUANTITY || nID == IDC_SHARE_PRICE) UpdateMarketValue();
}

void CInvestmentView::OnClicked(int nID) {
  if (nID == IDC_MARKETABLE) return OnMarketable();
  CTabbedFormView::OnClicked(nID);
}

void CInvestmentView::OnSelChange(int nID) {
  switch (nID) {
    case IDC_TYPE:
      OnSelchangeInvestmentType();
      break;
    case IDC_EXCHANGE:
      // The exchange is in none of the binding tables, so it is written only here and in
      // SaveRecord.
      StoreListText(IDC_EXCHANGE, Current().szExchange);
      break;
    default:
      CTabbedFormView::OnSelChange(nID);
  }
}

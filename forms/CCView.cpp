#include "forms/CCView.h"

#include "document/SectionTotals.h"

namespace {
const PayableConfig kConfig{
    "Credit Cards",       CCCView::IDC_CARD_NAME,      "Card Name",
    CCCView::IDC_MEMBER_SINCE, "Member Since (Year)", "Add a Credit Card",
    "Delete Credit Card", CCCView::IDC_BALANCE_TOTAL,  "Credit Card \nBalance",
    &GetCreditCardBalanceTotal, Ctl::CheckBox,        "Credit Cards",
    "Delete Credit Card"};
const PayableBinding kBinding =
    BindPayable(kConfig, &CWortholioDoc::m_aCreditCards, &CWortholioDoc::m_nCreditCardCount,
                &CreditCard::szCardName, &CreditCard::szMemberSince);
}  // namespace

CCCView::CCCView(QWidget* parent) : CPayableView(parent, kConfig, kBinding) {}

/*
 * Sets up the credit cards form as data alone: kConfig gives its wording, ids and total, kBinding
 * ties it to the document's cards, and the payable base class does the rest.
 */
#include "forms/CCView.h"

#include "document/SectionTotals.h"

namespace {
const PayableConfig kConfig{
    .title = "Credit Cards",
    .nameId = CCCView::IDC_CARD_NAME,
    .nameLabel = "Card Name",
    .yearId = CCCView::IDC_MEMBER_SINCE,
    .yearLabel = "Member Since (Year)",
    .addText = "Add a Credit Card",
    .deleteText = "Delete Credit Card",
    .totalId = CCCView::IDC_BALANCE_TOTAL,
    .totalLabel = "Credit Card \nBalance",
    .total = &GetCreditCardBalanceTotal,
    .paymentBoxes = Ctl::CheckBox,
    .defaultName = "Credit Cards",
    .deleteCaption = "Delete Credit Card",
};
// Built from kConfig during static initialization, so it has to stay below it.
const auto kBinding =
    BindPayable(kConfig, &CWortholioDoc::m_aCreditCards, &CWortholioDoc::m_nCreditCardCount,
                &CreditCard::szCardName, &CreditCard::szMemberSince);
}  // namespace

CCCView::CCCView(QWidget* parent) : CPayableView(parent, kConfig, kBinding.Plan()) {}

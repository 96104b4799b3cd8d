#pragma once
// Credit cards and other notes payable share one shape: per record a name, a
// year, a credit limit, a current balance and a payment, with the balance
// total below the tabs. A form of this shape is a PayableConfig and the
// bindings BindPayable makes for its record type.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/FieldBinding.h"
#include "forms/TabbedFormView.h"

struct PayableConfig {
  std::string title;
  int nameId;  // the record's key field, first in Tab order
  const char* nameLabel;
  int yearId;
  const char* yearLabel;
  const char* addText;
  const char* deleteText;
  int totalId;
  const char* totalLabel;
  std::int32_t (*total)(const CWortholioDoc*);
  Ctl paymentBoxes;           // CheckBox or AutoCheckBox
  std::string defaultName;    // of the tab captions
  std::string deleteCaption;  // of the delete question
};

// The record rules and fields of a form of this shape, over records of type Rec.
template <class Block, class Rec, std::size_t N>
struct PayableBinding {
  Rec (Block::*records)[N];
  std::int32_t Block::*count;
  CFieldBindings<Rec> fields;
  TabbedFormPlan rules;  // all but the records and their fields
  // The form's records, fields and rules (the binding must outlive the form).
  TabbedFormPlan Plan() const {
    TabbedFormPlan plan = rules;
    plan.SetRecords(records, count, fields);
    return plan;
  }
};

class CPayableView : public CTabbedFormView {
 public:
  enum : int {
    IDC_CREDIT_LIMIT = 1256,
    IDC_BALANCE = 1257,
    IDC_PAYMENT = 1158,
  };

  // The template rows of a form of this shape, in Tab order.
  static std::vector<DlgItem> Rows(const PayableConfig& config);

 protected:
  // The last argument is what Plan() of the form's PayableBinding gives.
  CPayableView(QWidget* parent, const PayableConfig& config, TabbedFormPlan plan);
};

// Rec is a record of this shape: a name and a year of its own names, and
// nCreditLimit, nBalance, nPayment and nPaymentKind.
template <class Block, class Rec, std::size_t N, std::size_t K, std::size_t Y>
PayableBinding<Block, Rec, N> BindPayable(const PayableConfig& c, Rec (Block::*records)[N],
                                          std::int32_t Block::*count, char (Rec::*name)[K],
                                          char (Rec::*year)[Y]) {
  TabbedFormPlan plan;
  plan.defaultName = c.defaultName;
  plan.key = TextOf(name);
  plan.deleteCaption = c.deleteCaption;
  plan.firstField = c.nameId;
  plan.payment = PaymentOf(CPayableView::IDC_PAYMENT, &Rec::nPayment, &Rec::nPaymentKind);
  plan.captionFields = {c.nameId};
  plan.totals = {{c.totalId, c.total, {CPayableView::IDC_BALANCE}}};
  return {records, count,
          CFieldBindings<Rec>{{
              Bind(c.nameId, name),
              Bind(c.yearId, year),
              Bind(CPayableView::IDC_CREDIT_LIMIT, &Rec::nCreditLimit),
              Bind(CPayableView::IDC_BALANCE, &Rec::nBalance),
          }},
          std::move(plan)};
}

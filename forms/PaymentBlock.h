#pragma once
// A regular payment entered as monthly or yearly: two boxes and a money edit.
// The record always holds the yearly amount and the kind it is entered in; a
// monthly payment is shown as a twelfth of it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class CFormView;

class CPaymentBlock {
 public:
  struct Ids {
    int monthly;  // box "Monthly"
    int annual;   // box "Annual" (or "Yearly")
    int edit;     // the money edit
  };
  // Where the payment of the record shown lives; asked anew each time, since
  // the record shown changes.
  struct Fields {
    std::int32_t* amount;  // yearly, whole dollars
    std::int32_t* kind;    // PaymentKind
  };

  CPaymentBlock(CFormView& form, Ids ids, std::function<Fields()> current,
                std::string question = "Is this a Monthly payment?",
                std::string caption = "Payment");

  // The edit stays enabled without a kind (it is disabled by default).
  void SetEnabledWithoutKind(bool enabled) { m_bEnabledWithoutKind = enabled; }

  // Boxes and edit from the record.
  void Show();
  // Clicks on the boxes: choose the kind, or clear kind and amount when the
  // box was already ticked.
  void OnMonthly();
  void OnAnnual();
  // The edit losing the focus. Only a changed text is stored; a new amount in
  // an edit without a kind asks whether it is monthly. TRUE when stored.
  BOOL OnKillFocus();
  // The save step of a record: a changed text is stored, without marking.
  void Save();

  int EditId() const { return m_ids.edit; }
  // What the edit shows for a payment.
  static std::string ShownText(std::int32_t amount, std::int32_t kind);

 private:
  void Choose(std::int32_t kind);
  void SetBoxes(std::int32_t kind);

  CFormView& m_form;
  Ids m_ids;
  std::function<Fields()> m_current;
  std::string m_strQuestion;
  std::string m_strCaption;
  bool m_bEnabledWithoutKind = false;
};

/*
 * Keeps two boxes and a money edit in step with a payment stored as a yearly amount and a kind.
 * Show() goes from record to controls, Choose() changes the kind, and OnKillFocus() and Save()
 * bring typed text back. Both compare the edit with ShownText() first, so the rounding of a
 * monthly display does not reach the record.
 */
#include "forms/PaymentBlock.h"

#include "document/Amounts.h"
#include "document/Formatting.h"
#include "document/Records.h"
#include "forms/FormView.h"
#include "platform/core/Services.h"

namespace {
// Multiplied in 64 bits because 200,000,000 a month gives 2,400,000,000, more than a 32-bit
// integer holds, before CapAmount sees it.
std::int32_t TimesTwelve(std::int32_t monthly) { return CapAmount(std::int64_t{monthly} * 12); }
}  // namespace

CPaymentBlock::CPaymentBlock(CFormView& form, Ids ids, std::function<Fields()> current,
                             std::string question, std::string caption)
    : m_form(form),
      m_ids(ids),
      m_current(std::move(current)),
      m_strQuestion(std::move(question)),
      m_strCaption(std::move(caption)) {}

// Whole division drops the remainder: a yearly 1,000 shows as 83, and 83 times 12 would give back
// only 996.
std::string CPaymentBlock::ShownText(std::int32_t amount, std::int32_t kind) {
  return FormatDollars(kind == PAYKIND_MONTHLY ? amount / 12 : amount);
}

void CPaymentBlock::SetBoxes(std::int32_t kind) {
  m_form.CheckDlgButton(m_ids.monthly, kind == PAYKIND_MONTHLY ? 1 : 0);
  m_form.CheckDlgButton(m_ids.annual, kind == PAYKIND_ANNUAL ? 1 : 0);
}

void CPaymentBlock::Show() {
  Fields f = m_current();
  SetBoxes(0);
  bool chosen = *f.kind == PAYKIND_MONTHLY || *f.kind == PAYKIND_ANNUAL;
  if (chosen) SetBoxes(*f.kind);
  m_form.EnableDlgItem(m_ids.edit, chosen || m_bEnabledWithoutKind);
  m_form.SetDlgItemText(m_ids.edit, ShownText(*f.amount, *f.kind));
}

// Choosing the kind already set clears kind and amount. Otherwise a yearly 1,200 shown as 1,200
// under Annual shows as 100 under Monthly.
void CPaymentBlock::Choose(std::int32_t kind) {
  Fields f = m_current();
  if (*f.kind == kind) {
    *f.kind = PAYKIND_NONE;
    *f.amount = 0;
    SetBoxes(PAYKIND_NONE);
    m_form.SetDlgItemText(m_ids.edit, std::string());
    m_form.EnableDlgItem(m_ids.edit, m_bEnabledWithoutKind);
  } else {
    // The yearly amount stays; only the way it is shown changes.
    *f.kind = kind;
    SetBoxes(kind);
    m_form.EnableDlgItem(m_ids.edit, TRUE);
    m_form.SetDlgItemText(m_ids.edit, ShownText(*f.amount, kind));
  }
  m_form.SetModified();
}

void CPaymentBlock::OnMonthly() { Choose(PAYKIND_MONTHLY); }
void CPaymentBlock::OnAnnual() { Choose(PAYKIND_ANNUAL); }

BOOL CPaymentBlock::OnKillFocus() {
  Fields f = m_current();
  CEdit* edit = m_form.GetEdit(m_ids.edit);
  if (edit == nullptr) return FALSE;
  std::string text = edit->GetWindowText(128);
  // An unchanged text is no new amount: a yearly 1,000 shown as 83 stays 1,000.
  if (text == ShownText(*f.amount, *f.kind)) return FALSE;

  std::int32_t a = ParseDollars(text);
  // Asked before the multiplication below, which depends on the answer: 100 with Yes is stored as
  // 1,200, with No as 100. A zero amount asks nothing.
  if (*f.kind != PAYKIND_MONTHLY && *f.kind != PAYKIND_ANNUAL && a != 0) {
    int answer = Services().MessageBox(m_strQuestion, m_strCaption, MB_YESNO | MB_ICONQUESTION);
    *f.kind = answer == IDYES ? PAYKIND_MONTHLY : PAYKIND_ANNUAL;
    SetBoxes(*f.kind);
  }
  if (*f.kind == PAYKIND_MONTHLY) a = TimesTwelve(a);
  BOOL stored = FALSE;
  if (a != *f.amount) {
    m_form.SetModified();
    *f.amount = a;
    stored = TRUE;
  }
  edit->SetWindowText(ShownText(*f.amount, *f.kind));
  return stored;
}

// Unlike OnKillFocus(), this asks no question and leaves the edit as it is; the ticked box, not
// the stored kind, decides whether the amount is multiplied.
void CPaymentBlock::Save() {
  Fields f = m_current();
  CEdit* edit = m_form.GetEdit(m_ids.edit);
  if (edit == nullptr) return;
  std::string text = edit->GetWindowText(128);
  if (text == ShownText(*f.amount, *f.kind)) return;
  std::int32_t a = ParseDollars(text);
  if (m_form.IsDlgButtonChecked(m_ids.monthly)) a = TimesTwelve(a);
  *f.amount = a;
}

/*
 * Moves values between a form's controls and a record by walking a table of field rules, with a
 * switch on the field's kind choosing how each is converted. Show fills the controls and Save
 * copies them back without marking the document, while Store handles one control and marks the
 * document if its value changed. The record arrives as an untyped pointer, and each rule's
 * accessor finds the member inside it. Values from a file that a control cannot represent exactly
 * are kept until the user makes a different choice.
 */
#include "forms/FieldBinding.h"

#include <algorithm>
#include <string>

#include "document/Formatting.h"
#include "document/Records.h"
#include "forms/FormView.h"

namespace {
// The cast is unchecked: the field's kind must match the type its accessor points to. The Bind
// functions in the header pair the two, so a new kind needs a matching binder.
std::int32_t& Int(void* m) { return *static_cast<std::int32_t*>(m); }
std::string& Str(void* m) { return *static_cast<std::string*>(m); }

// The kinds shown in an edit of their own id.
bool IsEdit(FieldKind kind) {
  // Payment is left out because its id is the monthly box; its edit is id3, which Edits and Clear
  // treat separately.
  return kind == FieldKind::Text || kind == FieldKind::String || kind == FieldKind::Dollars ||
         kind == FieldKind::Cents || kind == FieldKind::Percent;
}

// A string member without a width takes the whole text.
std::string WholeOrRead(const CEdit& e, std::size_t width) {
  return width == 0 ? e.GetWindowText() : e.GetWindowText(width);
}

// Percentages: 0 to 100, compared as text like amounts.
constexpr MoneyRule kPercentRule{false, 0, 100};
std::int32_t ClampPercent(std::int32_t v) {
  return std::clamp(v, kPercentRule.lowest, kPercentRule.highest);
}

// The block is rebuilt per call: it holds no state, and the table is shared.
template <class Field>
CPaymentBlock BlockOf(CFormView& form, const Field& f, void* record) {
  std::int32_t* amount = static_cast<std::int32_t*>(f.member(record));
  // member2 must be set for a payment field, as BindPayment does; calling an empty std::function
  // throws.
  std::int32_t* kind = static_cast<std::int32_t*>(f.member2(record));
  CPaymentBlock block(
      form, {f.id, f.id2, f.id3},
      [amount, kind] {
        // The block works on pointers into the record itself, so it must not be kept beyond the
        // call that built it: the record may be moved or cleared later.
        return CPaymentBlock::Fields{amount, kind};
      },
      f.question, f.caption);
  block.SetEnabledWithoutKind(f.typedWithoutKind);
  return block;
}

// The code whose box shows the stored value. A pair over a flag (one box's
// code 0) shows any value but 0 on the other box, as a single box shows a flag.
std::int32_t ShownCode(const FieldRule& f, std::int32_t value) {
  // With codes 1 and 0, a stored 5 shows as 1 and ticks the first box, while 0 ticks the second.
  // With codes 1 and 2 neither is a flag, so 0 matches no box and the question appears unanswered.
  if (value == 0) return 0;
  if (f.codes[1] == 0) return f.codes[0];
  if (f.codes[0] == 0) return f.codes[1];
  return value;
}

void ShowPair(CFormView& form, const FieldRule& f, std::int32_t code) {
  // Both boxes are written, so the previous answer is cleared along with setting the new one.
  form.CheckDlgButton(f.id, code == f.codes[0] ? 1 : 0);
  form.CheckDlgButton(f.id2, code == f.codes[1] ? 1 : 0);
}

int IndexOfCode(const FieldRule& f, std::int32_t code) {
  // Without a table the code is the index itself. With the table {10, 20, 30}, code 20 gives index
  // 1 and an unlisted code gives -1, which selects nothing.
  if (f.table.empty()) return code;
  auto it = std::find(f.table.begin(), f.table.end(), code);
  return it == f.table.end() ? -1 : static_cast<int>(it - f.table.begin());
}

// The code of the selected item; false when nothing (or an unknown item) is selected.
bool SelectedCode(CFormView& form, const FieldRule& f, std::int32_t& code) {
  CComboBox* combo = form.GetCombo(f.id);
  int sel = combo ? combo->GetCurSel() : -1;
  if (sel < 0) return false;
  if (f.table.empty()) {
    code = sel;
    return true;
  }
  // A list with more items than the table has codes for them; the extra items are treated as no
  // choice rather than read past the end.
  if (static_cast<std::size_t>(sel) >= f.table.size()) return false;
  code = f.table[static_cast<std::size_t>(sel)];
  return true;
}
}  // namespace

void CFieldTable::Limit(CFormView& form) const {
  for (const Field& f : m_fields)
    if (f.kind == FieldKind::Text && f.typed != 0) {
      if (CEdit* e = form.GetEdit(f.id)) e->SetLimitText(static_cast<UINT>(f.typed));
    } else if (f.kind == FieldKind::Text || f.kind == FieldKind::String) {
      form.LimitToField(f.id, f.width);
    }
}

void CFieldTable::Show(CFormView& form, void* record) const {
  for (const Field& f : m_fields) ShowField(form, f, record);
}

void CFieldTable::ShowField(CFormView& form, const Field& f, void* record) const {
  void* m = f.member(record);
  switch (f.kind) {
    case FieldKind::Text:
      form.ShowText(f.id, static_cast<const char*>(m), f.width);
      break;
    case FieldKind::String:
      form.SetDlgItemText(f.id, Str(m));
      break;
    case FieldKind::Dollars:
      form.ShowDollars(f.id, Int(m));
      break;
    case FieldKind::Cents:
      form.ShowCents(f.id, *static_cast<double*>(m));
      break;
    case FieldKind::Flag:
      form.CheckDlgButton(f.id, Int(m) != 0);
      break;
    case FieldKind::Percent:
      form.ShowDollars(f.id, Int(m));
      break;
    case FieldKind::RadioPair:
      ShowPair(form, f, ShownCode(f, Int(m)));
      break;
    case FieldKind::ListChoice:
      if (CComboBox* combo = form.GetCombo(f.id)) {
        int index = IndexOfCode(f, Int(m));
        // An index beyond the list selects nothing instead. A stored index 9 in a list of four
        // items shows an empty choice, and Save leaves the 9 in place because no item is selected.
        combo->SetCurSel(index < combo->GetCount() ? index : -1);
      }
      break;
    case FieldKind::Payment:
      BlockOf(form, f, record).Show();
      break;
  }
}

void CFieldTable::Save(CFormView& form, void* record) const {
  for (const Field& f : m_fields) SaveField(form, f, record);
}

void CFieldTable::SaveField(CFormView& form, const Field& f, void* record) const {
  void* m = f.member(record);
  switch (f.kind) {
    case FieldKind::Text:
      // With a read size of its own, the text is first read by that size and only then put into
      // the member, whose width may differ.
      if (f.read == 0)
        form.SaveText(f.id, static_cast<char*>(m), f.width);
      else if (CEdit* e = form.GetEdit(f.id))
        SetFieldText(static_cast<char*>(m), f.width, e->GetWindowText(f.read));
      break;
    case FieldKind::String:
      if (CEdit* e = form.GetEdit(f.id)) Str(m) = WholeOrRead(*e, f.width);
      break;
    case FieldKind::Dollars:
      form.SaveDollars(f.id, Int(m));
      break;
    case FieldKind::Cents:
      form.SaveCents(f.id, *static_cast<double*>(m));
      break;
    case FieldKind::Flag: {
      // A set flag other than 1 (from a file) stays as it is while the box shows it.
      const bool ticked = form.IsDlgButtonChecked(f.id) != 0;
      // Compared as yes or no, not as numbers: a stored 5 with the box ticked stays 5, and with
      // the box unticked becomes 0.
      if (ticked != (Int(m) != 0)) Int(m) = ticked ? 1 : 0;
      break;
    }
    case FieldKind::Percent:
      form.SaveDollars(f.id, Int(m));
      // SaveDollars is given no range here, so the limits are applied afterwards; a typed 150 ends
      // up as 100.
      Int(m) = ClampPercent(Int(m));
      break;
    case FieldKind::RadioPair: {
      const std::int32_t ticked = form.IsDlgButtonChecked(f.id)    ? f.codes[0]
                                  : form.IsDlgButtonChecked(f.id2) ? f.codes[1]
                                                                   : 0;
      // A set flag other than 1 (from a file) stays as it is while its box shows it.
      if (ticked != ShownCode(f, Int(m))) Int(m) = ticked;
      break;
    }
    case FieldKind::ListChoice: {
      std::int32_t code = 0;
      // No selection keeps the stored code, so an unknown code survives showing and saving.
      if (SelectedCode(form, f, code)) Int(m) = code;
      break;
    }
    case FieldKind::Payment:
      BlockOf(form, f, record).Save();
      break;
  }
}

// Returns true when something was stored. False covers an id outside the table, a missing control
// and an unchanged value alike, so callers can use it to decide whether to refresh what depends on
// the field.
bool CFieldTable::Store(CFormView& form, int nID, void* record) const {
  const Field* f = FindField(nID);
  if (f == nullptr) return false;
  void* m = f->member(record);
  switch (f->kind) {
    case FieldKind::Text: {
      if (f->read == 0) return form.StoreText(nID, static_cast<char*>(m), f->width);
      CEdit* e = form.GetEdit(nID);
      if (e == nullptr) return false;
      char* field = static_cast<char*>(m);
      std::string text = e->GetWindowText(f->read);
      // Compared as it would be stored; a text cut to its field is shown as stored.
      bool cut = text.size() > f->width - 1;
      if (cut) text.resize(f->width - 1);
      // FieldLength is given the width because a char field is not sure to hold a terminator.
      if (text == std::string(field, FieldLength(field, f->width))) return false;
      form.SetModified();
      SetFieldText(field, f->width, text);
      // The edit is rewritten only after a cut; otherwise it already shows what was stored.
      if (cut) e->SetWindowText(text);
      return true;
    }
    case FieldKind::String: {
      CEdit* e = form.GetEdit(nID);
      if (e == nullptr) return false;
      std::string text = WholeOrRead(*e, f->width);
      if (text == Str(m)) return false;
      form.SetModified();
      Str(m) = std::move(text);
      return true;
    }
    case FieldKind::Dollars:
      return form.StoreDollars(nID, Int(m), {f->byValue});
    case FieldKind::Cents:
      return form.StoreCents(nID, *static_cast<double*>(m));
    case FieldKind::Flag:
      return form.StoreFlag(nID, Int(m));
    case FieldKind::Percent:
      return form.StoreDollars(nID, Int(m), kPercentRule);
    case FieldKind::RadioPair: {
      // FindField matches a pair by its two ids only, so an id other than the first must be the
      // second box.
      std::int32_t code = nID == f->id ? f->codes[0] : f->codes[1];
      ShowPair(form, *f, code);
      // The boxes are already redrawn, so clicking the answer in force keeps it ticked yet stores
      // nothing. Comparing the shown code keeps a flag of 5 from becoming 1 on such a click.
      if (ShownCode(*f, Int(m)) == code) return false;
      form.SetModified();
      Int(m) = code;
      return true;
    }
    case FieldKind::ListChoice: {
      std::int32_t code = 0;
      if (!SelectedCode(form, *f, code) || code == Int(m)) return false;
      form.SetModified();
      Int(m) = code;
      return true;
    }
    case FieldKind::Payment: {
      CPaymentBlock block = BlockOf(form, *f, record);
      // The payment's three controls share one rule: the edit reports whether it stored a change,
      // while the boxes are told apart by id.
      if (nID == f->id3) return block.OnKillFocus();
      // A box click always changes the kind or clears the payment.
      if (nID == f->id)
        block.OnMonthly();
      else
        block.OnAnnual();
      return true;
    }
  }
  return false;
}

void CFieldTable::StoreChanged(CFormView& form, void* record) const {
  for (const Field& f : m_fields) {
    // Edits go through Store, so a changed one marks the document. Boxes, lists and payments are
    // copied by SaveField, which does not call SetModified itself.
    switch (f.kind) {
      case FieldKind::Text:
      case FieldKind::String:
      case FieldKind::Dollars:
      case FieldKind::Cents:
      case FieldKind::Percent:
        Store(form, f.id, record);
        break;
      default:
        SaveField(form, f, record);
        break;
    }
  }
}

bool CFieldTable::Spin(CFormView& form, int nSpinID, int nDelta, void* record) const {
  for (const Field& f : m_fields) {
    if (f.kind != FieldKind::Percent || f.id2 != nSpinID) continue;
    // The up arrow reports -1 and raises the value.
    std::int32_t& v = Int(f.member(record));
    // The step starts from the stored value, not from the text in the edit. At 50 a delta of -1
    // gives 51; at 100 the result 101 is brought back to 100.
    v = ClampPercent(v - nDelta);
    form.SetDlgItemText(f.id, std::to_string(v));
    form.SetModified();
    return true;
  }
  return false;
}

const CFieldTable::Field* CFieldTable::FindField(int nID) const {
  for (const Field& f : m_fields) {
    if (f.id == nID) return &f;
    // A percent's id2 is its spin and is deliberately not matched, so Store ignores the arrows and
    // they must be routed to Spin.
    bool second = f.kind == FieldKind::RadioPair || f.kind == FieldKind::Payment;
    if (second && f.id2 == nID) return &f;
    if (f.kind == FieldKind::Payment && f.id3 == nID) return &f;
  }
  return nullptr;
}

// Only the rule part is handed out; the accessors that reach into a record stay with the table.
const FieldRule* CFieldTable::Find(int nID) const { return FindField(nID); }

std::vector<int> CFieldTable::Controls() const {
  std::vector<int> ids;
  for (const Field& f : m_fields) {
    ids.push_back(f.id);
    // The arrows of a percent are included although FindField does not answer to them, so Enable
    // switches them together with their edit.
    if (f.kind == FieldKind::Percent || f.kind == FieldKind::RadioPair ||
        f.kind == FieldKind::Payment)
      ids.push_back(f.id2);
    if (f.kind == FieldKind::Payment) ids.push_back(f.id3);
  }
  return ids;
}

std::vector<int> CFieldTable::Edits() const {
  std::vector<int> ids;
  for (const Field& f : m_fields) {
    if (IsEdit(f.kind)) ids.push_back(f.id);
    if (f.kind == FieldKind::Payment) ids.push_back(f.id3);
  }
  return ids;
}

void CFieldTable::Enable(CFormView& form, bool bEnable) const {
  for (int id : Controls()) form.EnableDlgItem(id, bEnable);
}

void CFieldTable::Clear(CFormView& form) const {
  for (const Field& f : m_fields) {
    // Touches the controls and not the record. Saving afterwards would read these emptied
    // controls, so a cleared form must not be saved over a record that is to be kept.
    if (IsEdit(f.kind)) form.SetDlgItemText(f.id, std::string());
    switch (f.kind) {
      case FieldKind::Flag:
        form.CheckDlgButton(f.id, 0);
        break;
      case FieldKind::RadioPair:
        form.CheckDlgButton(f.id, 0);
        form.CheckDlgButton(f.id2, 0);
        break;
      case FieldKind::ListChoice:
        // -1 removes the selection; item 0 would be a real choice.
        if (CComboBox* combo = form.GetCombo(f.id)) combo->SetCurSel(-1);
        break;
      case FieldKind::Payment:
        form.CheckDlgButton(f.id, 0);
        form.CheckDlgButton(f.id2, 0);
        form.SetDlgItemText(f.id3, std::string());
        break;
      default:
        break;
    }
  }
}

int CFieldTable::EditOfSpin(int nSpinID) const {
  for (const Field& f : m_fields)
    if (f.kind == FieldKind::Percent && f.id2 == nSpinID) return f.id;
  return 0;
}

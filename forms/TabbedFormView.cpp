/*
 * Keeps the row of tabs, the record shown and the document's record array in step. The plan
 * chooses between a fixed array with a separate count and a growable vector, and Slot hides the
 * difference by turning an index into a record's address. Adding, deleting and changing tabs move
 * m_nCur and then call ShowRecord, which fills the controls from Slot(m_nCur). Whatever is to be
 * kept from the controls must be saved before m_nCur changes, because SaveRecord writes to that
 * same index.
 */
#include "forms/TabbedFormView.h"

#include <algorithm>
#include <cstring>

#include "document/Records.h"
#include "platform/core/Codepage.h"
#include "platform/core/Services.h"

CTabbedFormView::CTabbedFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                                 int titlePoints, TabbedFormPlan plan)
    : CFormView(parent, dlgTemplate, std::move(title), titlePoints), m_plan(std::move(plan)) {
  m_tabRecords = GetTabCtrl(IDC_RECORD_TABS);
  if (m_plan.payment.edit != 0) {
    m_payment = std::make_unique<CPaymentBlock>(
        *this, CPaymentBlock::Ids{IDC_PAY_MONTHLY, IDC_PAY_ANNUAL, m_plan.payment.edit}, [this] {
          // The slot is looked up at each call rather than kept, since m_nCur moves and a growing
          // vector can relocate its records. The accessors get whatever Slot returns, so callers
          // check it for null before they use the block.
          std::byte* slot = Slot(m_nCur);
          return CPaymentBlock::Fields{m_plan.payment.amount(slot), m_plan.payment.kind(slot)};
        });
  }
}

// With no document the count is 0, so every index yields null. The pointer holds only until
// records are added or erased, because a vector may then move them.
std::byte* CTabbedFormView::Slot(int i) const {
  if (i < 0 || i >= GetRecordCount()) return nullptr;
  if (Growable()) return m_plan.growable.at(*m_pDoc, i);
  return FixedSlot(i);
}

// Plain address arithmetic with no range check: with a slotSize of 120, record 3 starts 360 bytes
// past the base. EraseRecord depends on this, since it clears the slot at index count, for which
// Slot would return null.
std::byte* CTabbedFormView::FixedSlot(int i) const {
  return m_plan.records.base(*m_pDoc) + static_cast<std::size_t>(i) * m_plan.records.slotSize;
}

int CTabbedFormView::GetRecordCount() const {
  if (m_pDoc == nullptr) return 0;
  return Growable() ? m_plan.growable.size(*m_pDoc) : m_plan.count(*m_pDoc);
}

// A fixed form is held to the smaller of its own limit and the array's length: a maximum of 10
// over an array of 8 gives 8.
int CTabbedFormView::Capacity() const {
  return Growable() ? INT_MAX : std::min(m_plan.maximum, m_plan.records.capacity);
}

void CTabbedFormView::AppendRecord() {
  // The fixed slots past the count are kept cleared.
  if (Growable())
    m_plan.growable.append(*m_pDoc);
  else
    ++m_plan.count(*m_pDoc);
}

void CTabbedFormView::EraseRecord(int i) {
  if (Growable()) {
    m_plan.growable.erase(*m_pDoc, i);
    return;
  }
  std::int32_t& count = m_plan.count(*m_pDoc);
  // Slots move in ascending order so that each is copied before it is overwritten. Deleting index
  // 1 of 4 records copies 2 to 1 and 3 to 2, then the count becomes 3 and slot 3 is cleared.
  for (int k = i + 1; k < count; ++k) MoveSlotDown(k);
  --count;
  ClearSlot(count);
}

std::string CTabbedFormView::GetTabLabel(int i) const {
  const std::byte* slot = Slot(i);
  const char* key = slot ? m_plan.key.field(slot) : "";
  std::string label;
  // An empty key gives the numbered default even when the second field has text; index 0 reads as
  // number 1.
  if (key[0] == '\0') {
    label = m_plan.defaultName + " " + std::to_string(i + 1);
  } else {
    // Of a field no more than the caption can take.
    const std::size_t most = m_plan.captionChars != 0 ? m_plan.captionChars + 1 : SIZE_MAX;
    // Reading one character past the limit is enough to show that the text was too long: with
    // captionChars 10, a key of 15 gives 11 here, and the check below cuts it to 10 and can add
    // the dots.
    std::string k(key, FieldLength(key, std::min(m_plan.key.width, most)));
    std::string s;
    if (m_plan.second.width != 0) {
      const char* second = m_plan.second.field(slot);
      s.assign(second, FieldLength(second, std::min(m_plan.second.width, most)));
    }
    if (s.empty())
      label = k;
    else
      label = m_plan.secondFirst ? s + "-" + k : k + "-" + s;
  }
  if (m_plan.captionChars != 0 && label.size() > m_plan.captionChars) {
    label.resize(m_plan.captionChars);
    if (m_plan.captionEllipsis) label += "...";
  }
  // A caption is one line; a tab caption would take '&' as a mnemonic prefix.
  std::replace(label.begin(), label.end(), '\n', ' ');
  std::replace(label.begin(), label.end(), '\r', ' ');
  std::replace(label.begin(), label.end(), '&', '+');
  return label;
}

void CTabbedFormView::RefreshTabLabel() { m_tabRecords->SetItemText(m_nCur, GetTabLabel(m_nCur)); }

void CTabbedFormView::EnableAddButton() {
  EnableDlgItem(IDC_ADD_RECORD, GetRecordCount() < Capacity());
}

void CTabbedFormView::FocusFirstField() { GotoDlgCtrl(m_plan.firstField); }

void CTabbedFormView::ShowPaymentBlock() {
  if (m_payment && Slot(m_nCur) != nullptr) m_payment->Show();
}

void CTabbedFormView::SavePaymentBlock() {
  if (m_payment && Slot(m_nCur) != nullptr) m_payment->Save();
}

void CTabbedFormView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (m_pDoc == nullptr) return;
  if (Growable()) {
    while (GetRecordCount() < m_plan.minimum) AppendRecord();
  } else {
    // A damaged file must not take the form outside the slots.
    std::int32_t& count = m_plan.count(*m_pDoc);
    count = std::clamp<std::int32_t>(count, m_plan.minimum, Capacity());
  }

  m_tabRecords->DeleteAllItems();
  m_nCur = 0;
  // The captions go over a piece at a time, so that those of a million
  // records are not held twice over beside the tabs'.
  constexpr int kCaptionsAtOnce = 4096;
  const int count = GetRecordCount();
  std::vector<std::string> labels;
  for (int first = 0; first < count; first += kCaptionsAtOnce) {
    labels.clear();
    for (int i = first; i < std::min(count, first + kCaptionsAtOnce); ++i)
      labels.push_back(GetTabLabel(i));
    m_tabRecords->InsertItems(first, labels);
  }
  ShowFirstRecord();
}

void CTabbedFormView::ShowFirstRecord() {
  m_nCur = 0;
  m_tabRecords->SetCurSel(0);
  ShowRecord();
  EnableAddButton();
  if (m_plan.focusOnInitialUpdate) FocusFirstField();
}

bool CTabbedFormView::ShowsEveryRecord() const {
  return m_pDoc != nullptr && m_tabRecords->GetItemCount() == GetRecordCount();
}

void CTabbedFormView::OnAddRecord() {
  if (!Growable() && GetRecordCount() >= m_plan.records.capacity) return;
  // Must come before m_nCur moves, or the controls' contents would be written into the new record.
  if (GetRecordCount() > 0) SaveRecord();
  AppendRecord();
  m_nCur = GetRecordCount() - 1;
  m_tabRecords->InsertItem(m_nCur, GetTabLabel(m_nCur));
  m_tabRecords->SetCurSel(m_nCur);
  ShowRecord();
  FocusFirstField();
  EnableAddButton();
  SetModified();
}

void CTabbedFormView::ClearSlot(int i) {
  std::memset(FixedSlot(i), 0, m_plan.records.slotSize);
  for (const RecordSlots& b : m_plan.beside)
    std::memset(b.base(*m_pDoc) + static_cast<std::size_t>(i) * b.slotSize, 0, b.slotSize);
}

void CTabbedFormView::MoveSlotDown(int from) {
  std::memcpy(FixedSlot(from - 1), FixedSlot(from), m_plan.records.slotSize);
  // The arrays beside the records move by the same index, otherwise a record would end up paired
  // with its neighbour's data.
  for (const RecordSlots& b : m_plan.beside) {
    std::byte* base = b.base(*m_pDoc);
    std::memcpy(base + static_cast<std::size_t>(from - 1) * b.slotSize,
                base + static_cast<std::size_t>(from) * b.slotSize, b.slotSize);
  }
}

void CTabbedFormView::OnDeleteRecord() {
  if (GetRecordCount() == 0) return;
  std::string caption = m_tabRecords->GetItemText(m_nCur);
  // Cut while the text is still Windows-1252, one byte to a character, so that the cut cannot
  // split a UTF-8 sequence.
  if (caption.size() > 259) caption.resize(259);
  std::string question = "Delete " + Cp1252ToUtf8(caption) + ".\nAre you sure?";
  if (Services().MessageBox(question, m_plan.deleteCaption, MB_YESNO) != IDYES) return;

  SetModified();
  EraseRecord(m_nCur);
  m_tabRecords->DeleteItem(m_nCur);
  // The record before the deleted one is shown next; after deleting the first, index 0 stays and
  // now holds the record that followed it.
  if (m_nCur > 0) --m_nCur;
  if (GetRecordCount() < m_plan.minimum) {
    // One empty record always remains.
    AppendRecord();
    m_tabRecords->InsertItem(m_nCur, GetTabLabel(m_nCur));
  }
  m_tabRecords->SetCurSel(m_nCur);
  ShowRecord();
  FocusFirstField();
  EnableAddButton();
}

void CTabbedFormView::OnSelchangeTab() {
  if (GetRecordCount() == 0) return;
  // m_nCur still names the record being left, so its edits go there before the new index is taken.
  if (m_plan.saveOnTabChange) SaveRecord();
  int focused = m_tabRecords->GetCurFocus();
  // Holds the index to 0 through count - 1, so that a focus outside the tabs cannot lead past the
  // records. The early return for no records keeps the upper bound from being -1.
  m_nCur = std::clamp(focused, 0, GetRecordCount() - 1);
  ShowRecord();
  if (m_plan.enableAddOnTabChange) EnableAddButton();
  FocusFirstField();
}

void CTabbedFormView::OnMonthly() {
  if (m_payment && Slot(m_nCur) != nullptr) m_payment->OnMonthly();
}

void CTabbedFormView::OnAnnual() {
  if (m_payment && Slot(m_nCur) != nullptr) m_payment->OnAnnual();
}

void CTabbedFormView::OnKillfocusPayment() {
  if (m_payment && Slot(m_nCur) != nullptr) m_payment->OnKillFocus();
}

void CTabbedFormView::OnClicked(int nID) {
  switch (nID) {
    case IDC_ADD_RECORD:
      OnAddRecord();
      break;
    case IDC_DELETE_RECORD:
      OnDeleteRecord();
      break;
    case IDC_PAY_MONTHLY:
      OnMonthly();
      break;
    case IDC_PAY_ANNUAL:
      OnAnnual();
      break;
    default:
      break;
  }
}

void CTabbedFormView::OnSelChange(int nID) {
  if (nID == IDC_RECORD_TABS) OnSelchangeTab();
}

void CTabbedFormView::OnKillFocusField(int nID) {
  if (m_payment && nID == m_payment->EditId()) return OnKillfocusPayment();
  // Caption and totals are redone only after Store returns true, and then only those whose lists
  // name this control.
  std::byte* slot = Slot(m_nCur);
  if (m_plan.fields == nullptr || slot == nullptr || !m_plan.fields->Store(*this, nID, slot))
    return;
  const std::vector<int>& caption = m_plan.captionFields;
  if (std::find(caption.begin(), caption.end(), nID) != caption.end()) RefreshTabLabel();
  for (const RecordTotal& t : m_plan.totals)
    if (std::find(t.storedBy.begin(), t.storedBy.end(), nID) != t.storedBy.end())
      ShowDollars(t.box, t.total(m_pDoc));
}

void CTabbedFormView::SetTextLimits() {
  if (m_plan.fields != nullptr) m_plan.fields->Limit(*this);
}

void CTabbedFormView::ShowTotals() {
  for (const RecordTotal& t : m_plan.totals) ShowDollars(t.box, t.total(m_pDoc));
}

void CTabbedFormView::ShowRecord() {
  std::byte* slot = Slot(m_nCur);
  if (slot == nullptr) return;
  if (m_plan.fields != nullptr) m_plan.fields->Show(*this, slot);
  ShowPaymentBlock();
  ShowTotals();
}

void CTabbedFormView::SaveRecord() {
  std::byte* slot = Slot(m_nCur);
  if (slot == nullptr) return;
  if (m_plan.fields != nullptr) m_plan.fields->Save(*this, slot);
  SavePaymentBlock();
}

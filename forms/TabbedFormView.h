#pragma once
// The rules every tabbed record form shares: one tab per record in use, Add
// and Delete, the tab change, the tab captions and the payment block. A form
// gives its records, its captions and its first field in a TabbedFormPlan and
// writes ShowRecord and SaveRecord for its own controls.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "forms/FieldBinding.h"
#include "forms/FormView.h"
#include "forms/PaymentBlock.h"

// The slots of one fixed array of the document.
struct RecordSlots {
  std::function<std::byte*(CWortholioDoc&)> base;
  std::size_t slotSize = 0;
  int capacity = 0;
};

template <class Block, class Rec, std::size_t N>
RecordSlots Slots(Rec (Block::*array)[N]) {
  return RecordSlots{[array](CWortholioDoc& doc) {
                       return reinterpret_cast<std::byte*>(&(static_cast<Block&>(doc).*array)[0]);
                     },
                     sizeof(Rec), static_cast<int>(N)};
}

template <class Block>
std::function<std::int32_t&(CWortholioDoc&)> Count(std::int32_t Block::*count) {
  return [count](CWortholioDoc& doc) -> std::int32_t& { return static_cast<Block&>(doc).*count; };
}

// A growable array of the document: no upper bound, Add appends a default
// record, Delete erases one; its size is the record count.
struct RecordVector {
  std::function<int(CWortholioDoc&)> size;
  std::function<std::byte*(CWortholioDoc&, int)> at;
  std::function<void(CWortholioDoc&)> append;
  std::function<void(CWortholioDoc&, int)> erase;
};

template <class Block, class Rec>
RecordVector VectorOf(std::vector<Rec> Block::*v) {
  auto of = [v](CWortholioDoc& doc) -> std::vector<Rec>& { return static_cast<Block&>(doc).*v; };
  return RecordVector{[of](CWortholioDoc& d) { return static_cast<int>(of(d).size()); },
                      [of](CWortholioDoc& d, int i) {
                        return reinterpret_cast<std::byte*>(&of(d)[static_cast<std::size_t>(i)]);
                      },
                      [of](CWortholioDoc& d) { of(d).emplace_back(); },
                      [of](CWortholioDoc& d, int i) { of(d).erase(of(d).begin() + i); }};
}

// A text field of a record, for the tab caption.
struct RecordText {
  std::function<const char*(const std::byte* slot)> field;
  std::size_t width = 0;  // 0: no field
};

template <class Rec, std::size_t N>
RecordText TextOf(char (Rec::*member)[N]) {
  return RecordText{
      [member](const std::byte* slot) { return (reinterpret_cast<const Rec*>(slot)->*member); }, N};
}
template <class Rec>
RecordText TextOf(std::string Rec::*member) {
  return RecordText{[member](const std::byte* slot) {
                      return (reinterpret_cast<const Rec*>(slot)->*member).c_str();
                    },
                    SIZE_MAX};
}

// The payment fields of a record and the edit that shows them.
struct RecordPayment {
  int edit = 0;  // 0: the form has no payment block
  std::function<std::int32_t*(std::byte* slot)> amount;
  std::function<std::int32_t*(std::byte* slot)> kind;
};

template <class Rec>
RecordPayment PaymentOf(int edit, std::int32_t Rec::*amount, std::int32_t Rec::*kind) {
  return RecordPayment{edit,
                       [amount](std::byte* s) { return &(reinterpret_cast<Rec*>(s)->*amount); },
                       [kind](std::byte* s) { return &(reinterpret_cast<Rec*>(s)->*kind); }};
}

// A total box shown with every record, refreshed when one of its fields is stored.
struct RecordTotal {
  int box = 0;
  std::int32_t (*total)(const CWortholioDoc*) = nullptr;
  std::vector<int> storedBy;
};

// The fields of a tabbed form's records, their record type erased. Only
// TabbedFormPlan::SetRecords makes them, from the records and a table of the
// records' type.
class RecordFields {
 public:
  RecordFields() = default;
  const CFieldTable* operator->() const { return m_table; }
  bool operator==(std::nullptr_t) const { return m_table == nullptr; }

 private:
  friend struct TabbedFormPlan;
  explicit RecordFields(const CFieldTable* table) : m_table(table) {}
  const CFieldTable* m_table = nullptr;
};

struct TabbedFormPlan {
  // The records: a fixed array with its count, or a growable vector (then
  // records, count, beside and maximum are not used).
  RecordSlots records;
  std::function<std::int32_t&(CWortholioDoc&)> count;
  RecordVector growable;
  // Records always present: 1 keeps one empty record; 0 lets the last go
  // (the form's ShowRecord then sees GetRecordCount() == 0).
  // Arrays kept slot by slot beside the records; they move and clear with them.
  std::vector<RecordSlots> beside;
  int minimum = 1;
  int maximum = 10;
  std::string defaultName;   // "Automobiles" gives Automobiles 1, 2, ...
  RecordText key;            // empty key: the default caption
  RecordText second;         // "%s-%s" with the key when both are set
  bool secondFirst = false;  // the second field before the key in "%s-%s"
  // 0: the whole caption; else at most this many characters of it, with "..."
  // after a cut one when captionEllipsis is set.
  std::size_t captionChars = 0;
  bool captionEllipsis = false;
  std::string deleteCaption;  // of the delete question
  int firstField = 0;         // gets the focus after every record change
  RecordPayment payment;
  bool saveOnTabChange = true;       // SaveRecord before another tab is shown
  bool enableAddOnTabChange = true;  // Add's enabling set again on a tab change
  bool focusOnInitialUpdate = true;
  // The record's fields, given with the records by SetRecords. With them the
  // form limits, shows, saves and stores a record without code of its own; a
  // stored field of captionFields renames the tab.
  RecordFields fields;
  std::vector<int> captionFields;
  std::vector<RecordTotal> totals;

  // The fixed array, its count and the fields of its record, given together
  // so that the fields are of the records' type (they must outlive the form).
  template <class Block, class Rec, std::size_t N>
  void SetRecords(Rec (Block::*array)[N], std::int32_t Block::*counter,
                  const CFieldBindings<Rec>& recordFields) {
    records = Slots(array);
    count = Count(counter);
    fields = RecordFields(&recordFields);
  }
  template <class Block, class Rec, std::size_t N>
  void SetRecords(Rec (Block::*)[N], std::int32_t Block::*, const CFieldBindings<Rec>&&) = delete;
};

class CTabbedFormView : public CFormView {
 public:
  CTabbedFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                  int titlePoints, TabbedFormPlan plan);

  void OnInitialUpdate() override;
  // The end of the initial update on the tabs as they are: the first record
  // shown, Add enabled or not, the focus on the first field.
  void ShowFirstRecord();
  // Whether the tabs are still one for each record (none added or removed
  // behind the form's back).
  bool ShowsEveryRecord() const;

  // Every control of the record shown from the document; by default the
  // bound fields, the payment block and the totals.
  virtual void ShowRecord();
  // Every control copied back into the record shown, without marking; by
  // default the bound fields and the payment block.
  virtual void SaveRecord();

  // The caption of record i's tab.
  std::string GetTabLabel(int i) const;
  virtual void OnAddRecord();
  virtual void OnDeleteRecord();
  virtual void OnSelchangeTab();
  void OnMonthly();
  void OnAnnual();
  void OnKillfocusPayment();

  int GetCurrentRecord() const { return m_nCur; }
  int GetRecordCount() const;

 protected:
  void OnClicked(int nID) override;
  void OnSelChange(int nID) override;
  void OnKillFocusField(int nID) override;
  void SetTextLimits() override;

  void ShowTotals();
  // The tab of the record shown gets its caption again.
  void RefreshTabLabel();
  void EnableAddButton();
  void FocusFirstField();
  // The payment block of the record shown (forms with a payment block).
  void ShowPaymentBlock();
  void SavePaymentBlock();

  // Record i, null outside the records.
  std::byte* Slot(int i) const;
  bool Growable() const { return static_cast<bool>(m_plan.growable.size); }

  int m_nCur = 0;
  CTabCtrl* m_tabRecords = nullptr;
  TabbedFormPlan m_plan;

 private:
  std::byte* FixedSlot(int i) const;
  void ClearSlot(int i);
  void MoveSlotDown(int from);
  int Capacity() const;
  void AppendRecord();
  void EraseRecord(int i);

  std::unique_ptr<CPaymentBlock> m_payment;
};

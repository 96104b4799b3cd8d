#pragma once
// The rules every tabbed record form shares: one tab per record in use, Add
// and Delete, the tab change, the tab captions and the payment block. A form
// gives its records, its captions and its first field in a TabbedFormSpec and
// writes ShowRecord and SaveRecord for its own controls.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "forms/PaymentBlock.h"
#include "forms/FormView.h"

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

// A text field of a record, for the tab caption.
struct RecordText {
  std::function<const char*(const std::byte* slot)> field;
  std::size_t width = 0;  // 0: no field
};

template <class Rec, std::size_t N>
RecordText TextOf(char (Rec::*member)[N]) {
  return RecordText{[member](const std::byte* slot) {
                      return (reinterpret_cast<const Rec*>(slot)->*member);
                    },
                    N};
}

// The payment fields of a record and the edit that shows them.
struct RecordPayment {
  int edit = 0;  // 0: the form has no payment block
  std::function<std::int32_t*(std::byte* slot)> amount;
  std::function<std::int32_t*(std::byte* slot)> kind;
};

template <class Rec>
RecordPayment PaymentOf(int edit, std::int32_t Rec::*amount, std::int32_t Rec::*kind) {
  return RecordPayment{
      edit, [amount](std::byte* s) { return &(reinterpret_cast<Rec*>(s)->*amount); },
      [kind](std::byte* s) { return &(reinterpret_cast<Rec*>(s)->*kind); }};
}

struct TabbedFormSpec {
  RecordSlots records;
  std::function<std::int32_t&(CWortholioDoc&)> count;
  // Arrays kept slot by slot beside the records; they move and clear with them.
  std::vector<RecordSlots> beside;
  int maximum = 10;
  std::string defaultName;     // "Automobiles" gives Automobiles 1, 2, ...
  RecordText key;              // empty key: the default caption
  RecordText second;           // "%s-%s" with the key when both are set
  bool secondFirst = false;    // the second field before the key in "%s-%s"
  std::string deleteCaption;   // of the delete question
  int firstField = 0;          // gets the focus after every record change
  RecordPayment payment;
  bool saveOnTabChange = true;       // SaveRecord before another tab is shown
  bool enableAddOnTabChange = true;  // Add's enabling set again on a tab change
  bool focusOnInitialUpdate = true;
};

class CTabbedFormView : public CFormView {
 public:
  CTabbedFormView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                  int titlePoints, TabbedFormSpec spec);

  void OnInitialUpdate() override;

  // Every control of the record shown from the document.
  virtual void ShowRecord() = 0;
  // Every control copied back into the record shown, without marking.
  virtual void SaveRecord() = 0;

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

  // The tab of the record shown gets its caption again.
  void RefreshTabLabel();
  void EnableAddButton();
  void FocusFirstField();
  // The payment block of the record shown (forms with a payment block).
  void ShowPaymentBlock();
  void SavePaymentBlock();

  std::byte* Slot(int i) const;
  std::int32_t& RecordCount() const;

  int m_nCur = 0;
  CTabCtrl* m_tabRecords = nullptr;
  TabbedFormSpec m_spec;

 private:
  void ClearSlot(int i);
  void MoveSlotDown(int from);

  std::unique_ptr<CPaymentBlock> m_payment;
};

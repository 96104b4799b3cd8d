#pragma once
// A form's fields declared once: which control shows which member of a record
// and by which rule. The text limits, the show step, the save step and the
// kill-focus store of the form all come from this one table.
#include <cstddef>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/PaymentBlock.h"

class CFormView;

// String: a std::string member read as a char field of the given width.
// Double2: a double with two decimals (quantities, prices), shown as cents are.
enum class FieldKind {
  Text, String, Dollars, Cents, Double2 = Cents, Flag, Percent, RadioPair, ListChoice, Payment
};

struct FieldBinding {
  int id = 0;
  FieldKind kind = FieldKind::Text;
  std::size_t width = 0;                     // of a text member
  std::function<void*(void* record)> member;  // the member inside the record
  int id2 = 0;  // Percent: the spin; RadioPair: the second box; Payment: the annual box
  int id3 = 0;  // Payment: the money edit
  std::array<std::int32_t, 2> codes{};  // RadioPair: the code of each box
  std::vector<std::int32_t> table;      // ListChoice: code per list index; empty: the index
  std::function<void*(void* record)> member2;  // Payment: the kind
  std::size_t typed = 0;  // Text: at most this many typed, in place of width - 1
  std::size_t read = 0;   // Text: read as into a buffer of this size, in place of width
  // Payment: the question asked of an amount without a kind, its caption, and
  // whether the edit takes an amount before a kind is chosen.
  std::string question = "Is this a Monthly payment?";
  std::string caption = "Payment";
  bool typedWithoutKind = false;
  // Dollars: compared as numbers, so the same amount typed another way (1234
  // over 1,234) stores nothing and keeps its text.
  bool byValue = false;
};

// A text field typed and read with widths of its form rather than the member's.
inline FieldBinding ReadAs(FieldBinding f, std::size_t typed, std::size_t read) {
  f.typed = typed;
  f.read = read;
  return f;
}

// Dollars compared as numbers (see byValue).
inline FieldBinding ByValue(FieldBinding f) {
  f.byValue = true;
  return f;
}

template <class Rec, std::size_t N>
FieldBinding Bind(int id, char (Rec::*m)[N]) {
  return {id, FieldKind::Text, N, [m](void* r) -> void* { return static_cast<Rec*>(r)->*m; }};
}
// width 0: no limit, the whole text read.
template <class Rec>
FieldBinding Bind(int id, std::string Rec::*m, std::size_t width) {
  return {id, FieldKind::String, width,
          [m](void* r) -> void* { return &(static_cast<Rec*>(r)->*m); }};
}
template <class Rec>
FieldBinding Bind(int id, std::int32_t Rec::*m, FieldKind kind = FieldKind::Dollars) {
  return {id, kind, 0, [m](void* r) -> void* { return &(static_cast<Rec*>(r)->*m); }};
}
template <class Rec>
FieldBinding Bind(int id, double Rec::*m) {
  return {id, FieldKind::Cents, 0, [m](void* r) -> void* { return &(static_cast<Rec*>(r)->*m); }};
}

// An int 0-100 in a money edit, with up/down arrows (a Spin without buddy).
template <class Rec>
FieldBinding BindPercent(int edit, int spin, std::int32_t Rec::*m) {
  FieldBinding f = Bind(edit, m, FieldKind::Percent);
  f.id2 = spin;
  return f;
}
// Two boxes the form ticks itself, one answer stored as its code; 0 unanswered.
template <class Rec>
FieldBinding BindRadioPair(int first, int second, std::int32_t Rec::*m, std::int32_t firstCode,
                           std::int32_t secondCode) {
  FieldBinding f = Bind(first, m, FieldKind::RadioPair);
  f.id2 = second;
  f.codes = {firstCode, secondCode};
  return f;
}
// A combo's selection stored as its index, or as codes[index] of a table.
template <class Rec>
FieldBinding BindList(int combo, std::int32_t Rec::*m, std::vector<std::int32_t> codes = {}) {
  FieldBinding f = Bind(combo, m, FieldKind::ListChoice);
  f.table = std::move(codes);
  return f;
}
// A payment block: monthly and annual boxes and the edit, over the yearly
// amount and its kind. A record may have several.
template <class Rec>
FieldBinding BindPayment(CPaymentBlock::Ids ids, std::int32_t Rec::*amount,
                         std::int32_t Rec::*kind) {
  FieldBinding f = Bind(ids.monthly, amount, FieldKind::Payment);
  f.id2 = ids.annual;
  f.id3 = ids.edit;
  f.member2 = [kind](void* r) -> void* { return &(static_cast<Rec*>(r)->*kind); };
  return f;
}
// The same, with the form's own question and whether the edit is open without a kind.
template <class Rec>
FieldBinding BindPayment(CPaymentBlock::Ids ids, std::int32_t Rec::*amount,
                         std::int32_t Rec::*kind, std::string question, std::string caption,
                         bool typedWithoutKind = false) {
  FieldBinding f = BindPayment(ids, amount, kind);
  f.question = std::move(question);
  f.caption = std::move(caption);
  f.typedWithoutKind = typedWithoutKind;
  return f;
}

class CFieldBindings {
 public:
  explicit CFieldBindings(std::vector<FieldBinding> fields) : m_fields(std::move(fields)) {}

  void Limit(CFormView& form) const;
  void Show(CFormView& form, void* record) const;
  // Copies without marking the document.
  void Save(CFormView& form, void* record) const;
  // The rule of the field nID losing the focus; TRUE when it stored a change
  // (the document is then marked). FALSE for ids not in the table.
  bool Store(CFormView& form, int nID, void* record) const;
  // The save step of the forms that compare: every text and amount stored by
  // its own rule, marking what changed; boxes and choices copied as Save does.
  void StoreChanged(CFormView& form, void* record) const;
  // Route the kill focus of edits, the clicks of boxes and the selection
  // change of combos here: a payment block's edit and boxes, both boxes of a
  // pair and a combo all answer to their own ids.
  // A click of a percent's arrows (the step the spin reports); TRUE when the
  // id is such a spin (the document is then marked).
  bool Spin(CFormView& form, int nSpinID, int nDelta, void* record) const;
  bool Binds(int nID) const { return Find(nID) != nullptr; }
  const FieldBinding* Find(int nID) const;

 private:
  std::vector<FieldBinding> m_fields;
};

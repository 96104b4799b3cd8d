#pragma once
// A form's fields declared once: which control shows which member of a record
// and by which rule. The text limits, the show step, the save step and the
// kill-focus store of the form all come from this one table.
//
// A table is typed on its record, CFieldBindings<Rec>: a member of another
// record in it, or another record shown with it, does not compile. Beneath
// it the rules run on a record whose type is erased (CFieldTable), which only
// the typed table and the bases given a table with its records reach.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/PaymentBlock.h"

class CFormView;
class CTabbedFormView;
class CGridFormView;

// String: a std::string member read as a char field of the given width.
// Double2: a double with two decimals (quantities, prices), shown as cents are.
enum class FieldKind {
  Text,
  String,
  Dollars,
  Cents,
  Double2 = Cents,
  Flag,
  Percent,
  RadioPair,
  ListChoice,
  Payment
};

// How a field is shown and stored, whatever its record.
struct FieldRule {
  int id = 0;
  FieldKind kind = FieldKind::Text;
  std::size_t width = 0;  // of a text member
  int id2 = 0;            // Percent: the spin; RadioPair: the second box; Payment: the annual box
  int id3 = 0;            // Payment: the money edit
  std::array<std::int32_t, 2> codes{};  // RadioPair: the code of each box
  std::vector<std::int32_t> table;      // ListChoice: code per list index; empty: the index
  std::size_t typed = 0;                // Text: at most this many typed, in place of width - 1
  std::size_t read = 0;  // Text: read as into a buffer of this size, in place of width
  // Payment: the question asked of an amount without a kind, its caption, and
  // whether the edit takes an amount before a kind is chosen.
  std::string question = "Is this a Monthly payment?";
  std::string caption = "Payment";
  bool typedWithoutKind = false;
  // Dollars: compared as numbers, so the same amount typed another way (1234
  // over 1,234) stores nothing and keeps its text.
  bool byValue = false;
};

// A field of a record of type Rec: its rule and where the field is in the
// record (for a payment, the amount and the kind).
template <class Rec>
class FieldBinding : public FieldRule {
 public:
  using Member = std::function<void*(Rec&)>;
  FieldBinding(FieldRule rule, Member member, Member member2 = {})
      : FieldRule(std::move(rule)), m_member(std::move(member)), m_member2(std::move(member2)) {}

  const Member& member() const { return m_member; }
  const Member& member2() const { return m_member2; }
  void SetMember2(Member member2) { m_member2 = std::move(member2); }

 private:
  Member m_member;
  Member m_member2;
};

// A text field typed and read with widths of its form rather than the member's.
template <class Rec>
FieldBinding<Rec> ReadAs(FieldBinding<Rec> f, std::size_t typed, std::size_t read) {
  f.typed = typed;
  f.read = read;
  return f;
}

// Dollars compared as numbers (see byValue).
template <class Rec>
FieldBinding<Rec> ByValue(FieldBinding<Rec> f) {
  f.byValue = true;
  return f;
}

// An int field or a char field reached by a function of the record rather
// than as a member (an element of an array, the record itself).
template <class Rec>
FieldBinding<Rec> BindInt(int id, std::function<std::int32_t&(Rec&)> at,
                          FieldKind kind = FieldKind::Dollars) {
  return {{.id = id, .kind = kind}, [at](Rec& r) -> void* { return &at(r); }};
}
template <class Rec>
FieldBinding<Rec> BindText(int id, std::size_t width, std::function<char*(Rec&)> at) {
  return {{.id = id, .kind = FieldKind::Text, .width = width},
          [at](Rec& r) -> void* { return at(r); }};
}

template <class Rec, std::size_t N>
FieldBinding<Rec> Bind(int id, char (Rec::*m)[N]) {
  return BindText<Rec>(id, N, [m](Rec& r) { return r.*m; });
}
// A text field of a base of the record, such as a data block of the document:
// Bind<CWortholioDoc>(id, &CWortholioDoc::m_szOtherSource1). (A number needs
// no such overload: its member pointer converts to one of the record.)
template <class Rec, class Base, std::size_t N>
requires(std::is_base_of_v<Base, Rec> &&
         !std::is_same_v<Base, Rec>) FieldBinding<Rec> Bind(int id, char (Base::*m)[N]) {
  return BindText<Rec>(id, N, [m](Rec& r) { return static_cast<Base&>(r).*m; });
}
// width 0: no limit, the whole text read.
template <class Rec>
FieldBinding<Rec> Bind(int id, std::string Rec::*m, std::size_t width) {
  return {{.id = id, .kind = FieldKind::String, .width = width},
          [m](Rec& r) -> void* { return &(r.*m); }};
}
template <class Rec>
FieldBinding<Rec> Bind(int id, std::int32_t Rec::*m, FieldKind kind = FieldKind::Dollars) {
  return BindInt<Rec>(
      id, [m](Rec& r) -> std::int32_t& { return r.*m; }, kind);
}
template <class Rec>
FieldBinding<Rec> Bind(int id, double Rec::*m) {
  return {{.id = id, .kind = FieldKind::Cents}, [m](Rec& r) -> void* { return &(r.*m); }};
}

// An int 0-100 in a money edit, with up/down arrows (a Spin without buddy).
template <class Rec>
FieldBinding<Rec> BindPercent(int edit, int spin, std::int32_t Rec::*m) {
  FieldBinding<Rec> f = Bind(edit, m, FieldKind::Percent);
  f.id2 = spin;
  return f;
}
// Two boxes the form ticks itself, one answer stored as its code; 0 unanswered.
// With one code 0 the pair is over a flag: any other value is the other box's.
template <class Rec>
FieldBinding<Rec> BindRadioPair(int first, int second, std::int32_t Rec::*m, std::int32_t firstCode,
                                std::int32_t secondCode) {
  FieldBinding<Rec> f = Bind(first, m, FieldKind::RadioPair);
  f.id2 = second;
  f.codes = {firstCode, secondCode};
  return f;
}
// A combo's selection stored as its index, or as codes[index] of a table.
template <class Rec>
FieldBinding<Rec> BindList(int combo, std::int32_t Rec::*m,
                           const std::vector<std::int32_t>& codes = {}) {
  FieldBinding<Rec> f = Bind(combo, m, FieldKind::ListChoice);
  f.table = codes;
  return f;
}
// A payment block: monthly and annual boxes and the edit, over the yearly
// amount and its kind. A record may have several.
template <class Rec>
FieldBinding<Rec> BindPayment(CPaymentBlock::Ids ids, std::int32_t Rec::*amount,
                              std::int32_t Rec::*kind) {
  FieldBinding<Rec> f = Bind(ids.monthly, amount, FieldKind::Payment);
  f.id2 = ids.annual;
  f.id3 = ids.edit;
  f.SetMember2([kind](Rec& r) -> void* { return &(r.*kind); });
  return f;
}
// The same, with the form's own question and whether the edit is open without a kind.
template <class Rec>
FieldBinding<Rec> BindPayment(CPaymentBlock::Ids ids, std::int32_t Rec::*amount,
                              std::int32_t Rec::*kind, const std::string& question,
                              const std::string& caption, bool typedWithoutKind = false) {
  FieldBinding<Rec> f = BindPayment(ids, amount, kind);
  f.question = question;
  f.caption = caption;
  f.typedWithoutKind = typedWithoutKind;
  return f;
}

// The rules of a table over a record whose type is erased. What needs no
// record is open to all; the rest only to the typed table and to the bases
// that pair a table with records of its type.
class CFieldTable {
 public:
  void Limit(CFormView& form) const;
  bool Binds(int nID) const { return Find(nID) != nullptr; }
  // The field that answers to the id (a pair's and a payment's other
  // controls included), null for ids not in the table.
  const FieldRule* Find(int nID) const;
  // Every control of the fields: edits, boxes, combos and spins.
  std::vector<int> Controls() const;
  // The edits among them, in table order: text, amount and payment edits.
  std::vector<int> Edits() const;
  void Enable(CFormView& form, bool bEnable) const;
  // Every edit emptied, every box cleared, no list item selected.
  void Clear(CFormView& form) const;
  // The percent edit whose arrows are nSpinID, 0 when none.
  int EditOfSpin(int nSpinID) const;

 protected:
  struct Field : FieldRule {
    std::function<void*(void* record)> member;   // the member inside the record
    std::function<void*(void* record)> member2;  // Payment: the kind
  };
  explicit CFieldTable(std::vector<Field> fields) : m_fields(std::move(fields)) {}

 private:
  template <class>
  friend class CFieldBindings;
  friend class CTabbedFormView;
  friend class CGridFormView;

  void Show(CFormView& form, void* record) const;
  void ShowField(CFormView& form, const Field& f, void* record) const;
  // Copies without marking the document.
  void Save(CFormView& form, void* record) const;
  void SaveField(CFormView& form, const Field& f, void* record) const;
  bool Store(CFormView& form, int nID, void* record) const;
  void StoreChanged(CFormView& form, void* record) const;
  bool Spin(CFormView& form, int nSpinID, int nDelta, void* record) const;
  const Field* FindField(int nID) const;

  std::vector<Field> m_fields;
};

template <class Rec>
class CFieldBindings : public CFieldTable {
 public:
  explicit CFieldBindings(std::vector<FieldBinding<Rec>> fields) : CFieldTable(Erase(fields)) {}
  // Two tables of one record as one (a form that enables them apart).
  CFieldBindings(const CFieldBindings& first, const CFieldBindings& second)
      : CFieldTable(Joined(first, second)) {}

  void Show(CFormView& form, Rec& record) const { CFieldTable::Show(form, &record); }
  // Only the field nID.
  void Show(CFormView& form, int nID, Rec& record) const {
    if (const Field* f = FindField(nID)) ShowField(form, *f, &record);
  }
  // Copies without marking the document.
  void Save(CFormView& form, Rec& record) const { CFieldTable::Save(form, &record); }
  // The rule of the field nID losing the focus; TRUE when it stored a change
  // (the document is then marked). FALSE for ids not in the table.
  // Route the kill focus of edits, the clicks of boxes and the selection
  // change of combos here: a payment block's edit and boxes, both boxes of a
  // pair and a combo all answer to their own ids.
  bool Store(CFormView& form, int nID, Rec& record) const {
    return CFieldTable::Store(form, nID, &record);
  }
  // The save step of the forms that compare: every text and amount stored by
  // its own rule, marking what changed; boxes and choices copied as Save does.
  void StoreChanged(CFormView& form, Rec& record) const {
    CFieldTable::StoreChanged(form, &record);
  }
  // A click of a percent's arrows (the step the spin reports); TRUE when the
  // id is such a spin (the document is then marked).
  bool Spin(CFormView& form, int nSpinID, int nDelta, Rec& record) const {
    return CFieldTable::Spin(form, nSpinID, nDelta, &record);
  }

 private:
  static std::vector<Field> Erase(std::vector<FieldBinding<Rec>>& fields) {
    std::vector<Field> erased;
    erased.reserve(fields.size());
    for (FieldBinding<Rec>& f : fields) {
      Field e{static_cast<FieldRule&>(f)};
      e.member = [m = f.member()](void* r) { return m(*static_cast<Rec*>(r)); };
      if (f.member2()) e.member2 = [m = f.member2()](void* r) { return m(*static_cast<Rec*>(r)); };
      erased.push_back(std::move(e));
    }
    return erased;
  }
  static std::vector<Field> Joined(const CFieldBindings& first, const CFieldBindings& second) {
    std::vector<Field> both = first.m_fields;
    both.insert(both.end(), second.m_fields.begin(), second.m_fields.end());
    return both;
  }
};

#pragma once
// A form's fields declared once: which control shows which member of a record
// and by which rule. The text limits, the show step, the save step and the
// kill-focus store of the form all come from this one table.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class CFormView;

enum class FieldKind { Text, Dollars, Cents, Flag };

struct FieldBinding {
  int id = 0;
  FieldKind kind = FieldKind::Text;
  std::size_t width = 0;                     // of a text member
  std::function<void*(void* record)> member;  // the member inside the record
};

template <class Rec, std::size_t N>
FieldBinding Bind(int id, char (Rec::*m)[N]) {
  return {id, FieldKind::Text, N, [m](void* r) -> void* { return static_cast<Rec*>(r)->*m; }};
}
template <class Rec>
FieldBinding Bind(int id, std::int32_t Rec::*m, FieldKind kind = FieldKind::Dollars) {
  return {id, kind, 0, [m](void* r) -> void* { return &(static_cast<Rec*>(r)->*m); }};
}
template <class Rec>
FieldBinding Bind(int id, double Rec::*m) {
  return {id, FieldKind::Cents, 0, [m](void* r) -> void* { return &(static_cast<Rec*>(r)->*m); }};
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
  bool Binds(int nID) const { return Find(nID) != nullptr; }
  const FieldBinding* Find(int nID) const;

 private:
  std::vector<FieldBinding> m_fields;
};

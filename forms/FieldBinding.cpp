#include "forms/FieldBinding.h"

#include <string>

#include "document/Formatting.h"
#include "forms/FormView.h"

void CFieldBindings::Limit(CFormView& form) const {
  for (const FieldBinding& f : m_fields)
    if (f.kind == FieldKind::Text) form.LimitToField(f.id, f.width);
}

void CFieldBindings::Show(CFormView& form, void* record) const {
  for (const FieldBinding& f : m_fields) {
    void* m = f.member(record);
    switch (f.kind) {
      case FieldKind::Text: form.ShowText(f.id, static_cast<const char*>(m), f.width); break;
      case FieldKind::Dollars: form.ShowDollars(f.id, *static_cast<std::int32_t*>(m)); break;
      case FieldKind::Cents: form.ShowCents(f.id, *static_cast<double*>(m)); break;
      case FieldKind::Flag: form.CheckDlgButton(f.id, *static_cast<std::int32_t*>(m) == 1); break;
    }
  }
}

void CFieldBindings::Save(CFormView& form, void* record) const {
  for (const FieldBinding& f : m_fields) {
    void* m = f.member(record);
    switch (f.kind) {
      case FieldKind::Text: form.SaveText(f.id, static_cast<char*>(m), f.width); break;
      case FieldKind::Dollars: form.SaveDollars(f.id, *static_cast<std::int32_t*>(m)); break;
      case FieldKind::Cents: {
        // Parsed only when changed, as the dollars are.
        double& amount = *static_cast<double*>(m);
        std::string text = form.GetDlgItemText(f.id);
        if (form.GetEdit(f.id) != nullptr && text != FormatCents(amount)) amount = ParseCents(text);
        break;
      }
      case FieldKind::Flag:
        *static_cast<std::int32_t*>(m) = form.IsDlgButtonChecked(f.id) ? 1 : 0;
        break;
    }
  }
}

bool CFieldBindings::Store(CFormView& form, int nID, void* record) const {
  const FieldBinding* f = Find(nID);
  if (f == nullptr) return false;
  void* m = f->member(record);
  switch (f->kind) {
    case FieldKind::Text: return form.StoreText(nID, static_cast<char*>(m), f->width);
    case FieldKind::Dollars: return form.StoreDollars(nID, *static_cast<std::int32_t*>(m));
    case FieldKind::Cents: return form.StoreCents(nID, *static_cast<double*>(m));
    case FieldKind::Flag: return form.StoreFlag(nID, *static_cast<std::int32_t*>(m));
  }
  return false;
}

const FieldBinding* CFieldBindings::Find(int nID) const {
  for (const FieldBinding& f : m_fields)
    if (f.id == nID) return &f;
  return nullptr;
}

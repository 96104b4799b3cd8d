/*
 * Builds a form of two equal framed groups, one for each professional, and keeps their text in the
 * document's m_Professionals. One table of bindings ties each edit to a member of that record and
 * serves both ways: showing fills the edits from it, and leaving an edit stores that one field
 * back. There is no separate save step, so typed text reaches the document only when its edit
 * loses the focus.
 */
#include "forms/Professionals.h"

#include <vector>

#include "document/WortholioDoc.h"
#include "forms/FieldBinding.h"

namespace {
struct PersonIds {
  int name, address, phone, fax, email;
};

// A framed group of one professional's fields, top at y.
void AddGroup(std::vector<DlgItem>& items, const char* caption, const PersonIds& ids, int y) {
  // Every position is an offset from y: with y = 32 the frame runs to 124 and its last edit from
  // 108 to 120.
  const DlgItem group[] = {
      {IDC_STATIC, Ctl::GroupBox, caption, 7, y, 292, 92},
      {IDC_STATIC, Ctl::Label, "Name:", 15, y + 14, 56, 8},
      {ids.name, Ctl::Edit, "", 74, y + 12, 217, 12},
      {IDC_STATIC, Ctl::Label, "Address:", 15, y + 30, 56, 8},
      {ids.address, Ctl::MultiEdit, "", 74, y + 28, 217, 28},
      {IDC_STATIC, Ctl::Label, "Phone:", 15, y + 62, 56, 8},
      {ids.phone, Ctl::Edit, "", 74, y + 60, 84, 12},
      {IDC_STATIC, Ctl::Label, "FAX:", 172, y + 62, 30, 8},
      {ids.fax, Ctl::Edit, "", 207, y + 60, 84, 12},
      {IDC_STATIC, Ctl::Label, "E-Mail Address", 15, y + 78, 56, 8},
      {ids.email, Ctl::Edit, "", 74, y + 76, 217, 12},
  };
  items.insert(items.end(), std::begin(group), std::end(group));
}

const std::vector<DlgItem>& Items() {
  using V = CProfessionals;
  // Built once, on the first call, and kept for the rest of the run, so each view gets the same
  // rows.
  static const std::vector<DlgItem> items = [] {
    std::vector<DlgItem> v = {{IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24}};
    // The groups start at 32 and 130; at 92 units each that leaves 6 between them and ends at 222,
    // inside the form's 228.
    AddGroup(
        v, "CPA",
        {V::IDC_CPA_NAME, V::IDC_CPA_ADDRESS, V::IDC_CPA_PHONE, V::IDC_CPA_FAX, V::IDC_CPA_EMAIL},
        32);
    AddGroup(v, "Attorney",
             {V::IDC_ATTORNEY_NAME, V::IDC_ATTORNEY_ADDRESS, V::IDC_ATTORNEY_PHONE,
              V::IDC_ATTORNEY_FAX, V::IDC_ATTORNEY_EMAIL},
             130);
    return v;
  }();
  return items;
}

// No limits: every value is read whole.
const CFieldBindings<CProfsData> kFields{{
    Bind(CProfessionals::IDC_CPA_NAME, &CProfsData::m_strCPAName, 0),
    Bind(CProfessionals::IDC_CPA_ADDRESS, &CProfsData::m_strCPAAddress, 0),
    Bind(CProfessionals::IDC_CPA_PHONE, &CProfsData::m_strCPAPhone, 0),
    Bind(CProfessionals::IDC_CPA_FAX, &CProfsData::m_strCPAFax, 0),
    Bind(CProfessionals::IDC_CPA_EMAIL, &CProfsData::m_strCPAEmail, 0),
    Bind(CProfessionals::IDC_ATTORNEY_NAME, &CProfsData::m_strAttorneyName, 0),
    Bind(CProfessionals::IDC_ATTORNEY_ADDRESS, &CProfsData::m_strAttorneyAddress, 0),
    Bind(CProfessionals::IDC_ATTORNEY_PHONE, &CProfsData::m_strAttorneyPhone, 0),
    Bind(CProfessionals::IDC_ATTORNEY_FAX, &CProfsData::m_strAttorneyFax, 0),
    Bind(CProfessionals::IDC_ATTORNEY_EMAIL, &CProfsData::m_strAttorneyEmail, 0),
}};
}  // namespace

CProfessionals::CProfessionals(QWidget* parent)
    : CFormView(parent, DlgTemplate{306, 228, Items()}, "Professionals", 18) {}

void CProfessionals::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  // Without a document there is no record to read, so nothing is shown and the focus is not set.
  if (m_pDoc == nullptr) return;
  ShowProfessionals();
  GotoDlgCtrl(IDC_CPA_NAME);
}

void CProfessionals::ShowProfessionals() { kFields.Show(*this, m_pDoc->m_Professionals); }

void CProfessionals::OnKillFocusField(int nID) {
  kFields.Store(*this, nID, m_pDoc->m_Professionals);
}

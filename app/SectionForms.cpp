#include "app/SectionForms.h"

#include <vector>

#include "document/SectionIds.h"
#include "forms/AutoView.h"
#include "forms/BankPayablesView.h"
#include "forms/CCView.h"
#include "forms/ContingentView.h"
#include "forms/OtherPayablesView.h"
#include "forms/SpouseInfoView.h"
#include "forms/TaxesView.h"
#include "forms/YourInfoView.h"

namespace {
std::vector<SectionForm>& Table() {
  static std::vector<SectionForm> table = {
      {SECTION_YOUR_INFO, [](QWidget* p) -> CView* { return new CYourInfoView(p); }, 0x8083040e},
      {SECTION_SPOUSE_INFO, [](QWidget* p) -> CView* { return new CSpouseInfoView(p); }, 0x80840405},
      {SECTION_CASH, nullptr, 0x808803f3},
      {SECTION_INVESTMENTS, nullptr, 0x808a0403},
      {SECTION_RECEIVABLES, nullptr, 0x808c0402},
      {SECTION_REAL_ESTATE, nullptr, 0x808d0401},
      {SECTION_LIFE_INSURANCE, nullptr, 0x808e03fb},
      {SECTION_AUTOMOBILES, [](QWidget* p) -> CView* { return new CAutoView(p); }, 0x808f0458},
      {SECTION_PERSONAL_PROPERTY, nullptr, 0x809003ff},
      {SECTION_BUSINESS_ASSETS, nullptr, 0x809103ea},
      {SECTION_OTHER_ASSETS, nullptr, 0x809203fd},
      {SECTION_CREDIT_CARDS, [](QWidget* p) -> CView* { return new CCCView(p); }, 0x809f03f9},
      {SECTION_BANK_PAYABLES, [](QWidget* p) -> CView* { return new CBankPayablesView(p); },
       0x80960480},
      {SECTION_OTHER_PAYABLES, [](QWidget* p) -> CView* { return new COtherPayablesView(p); },
       0x80a003fc},
      {SECTION_TAXES, [](QWidget* p) -> CView* { return new CTaxesView(p); }, 0x80970406},
      {SECTION_OTHER_LIABILITIES, nullptr, 0x809803fe},
      {SECTION_CONTINGENT_LIABILITIES, [](QWidget* p) -> CView* { return new CContingentView(p); },
       0x809903fa},
      {SECTION_CONTINGENT_REAL_ESTATE, nullptr, 0x80890405},
      {SECTION_PROFESSIONALS, nullptr, 0x80890407},
      {SECTION_LEGAL_QUESTION_1 + 0, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 1, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 2, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 3, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 4, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 5, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 6, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 7, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 8, nullptr, 0x809e0400},
      {SECTION_LEGAL_QUESTION_10, nullptr, 0x809e0400},
      {SECTION_CASH_FLOW, nullptr, 0x809d03f6},
      {SECTION_CASH_SOURCES, nullptr, 0x809b03f7},
      {SECTION_CASH_USES, nullptr, 0x809c03f8},
      {SECTION_COMPLETED, nullptr, 0},
  };
  return table;
}
}  // namespace

const SectionForm* FindSectionForm(int id) {
  for (const SectionForm& form : Table())
    if (form.id == id) return &form;
  return nullptr;
}

void SetSectionFormFactory(int id, std::function<CView*(QWidget* parent)> create) {
  for (SectionForm& form : Table())
    if (form.id == id) form.create = std::move(create);
}

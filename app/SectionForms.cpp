#include "app/SectionForms.h"

#include <vector>

#include "document/SectionIds.h"
#include "forms/AutoView.h"
#include "forms/CashFlowView.h"
#include "forms/CashSourceView.h"
#include "forms/CashUseView.h"
#include "forms/EndNuvView.h"
#include "forms/Professionals.h"
#include "forms/QuestionsView.h"
#include "forms/SpouseInfoView.h"
#include "forms/YourInfoView.h"

namespace {
// The form of legal question index; its index is set before its initial update.
std::function<CView*(QWidget*)> QuestionForm(int index) {
  return [index](QWidget* p) -> CView* {
    auto* view = new CQuestionsView(p);
    view->m_nQuestion = index;
    return view;
  };
}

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
      {SECTION_CREDIT_CARDS, nullptr, 0x809f03f9},
      {SECTION_BANK_PAYABLES, nullptr, 0x80960480},
      {SECTION_OTHER_PAYABLES, nullptr, 0x80a003fc},
      {SECTION_TAXES, nullptr, 0x80970406},
      {SECTION_OTHER_LIABILITIES, nullptr, 0x809803fe},
      {SECTION_CONTINGENT_LIABILITIES, nullptr, 0x809903fa},
      {SECTION_CONTINGENT_REAL_ESTATE, nullptr, 0x80890405},
      {SECTION_PROFESSIONALS, [](QWidget* p) -> CView* { return new CProfessionals(p); }, 0x80890407},
      {SECTION_LEGAL_QUESTION_1 + 0, QuestionForm(0), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 1, QuestionForm(1), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 2, QuestionForm(2), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 3, QuestionForm(3), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 4, QuestionForm(4), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 5, QuestionForm(5), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 6, QuestionForm(6), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 7, QuestionForm(7), 0x809e0400},
      {SECTION_LEGAL_QUESTION_1 + 8, QuestionForm(8), 0x809e0400},
      {SECTION_LEGAL_QUESTION_10, QuestionForm(9), 0x809e0400},
      {SECTION_CASH_FLOW, [](QWidget* p) -> CView* { return new CCashFlowView(p); }, 0x809d03f6},
      {SECTION_CASH_SOURCES, [](QWidget* p) -> CView* { return new CCashSourceView(p); }, 0x809b03f7},
      {SECTION_CASH_USES, [](QWidget* p) -> CView* { return new CCashUseView(p); }, 0x809c03f8},
      {SECTION_COMPLETED, [](QWidget* p) -> CView* { return new CEndNuvView(p); }, 0},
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

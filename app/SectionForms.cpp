/*
 * Answers which form and which help context belong to a section id. The rows live in one table
 * that is built at the first lookup or replacement and then kept for the rest of the run. Lookups
 * hand out pointers into it, and a replacement writes the new factory into the same row, so a
 * pointer obtained earlier sees the new form. Nothing here adds or removes rows afterwards, which
 * keeps such pointers valid. A form itself is made when a caller runs the row's factory with a
 * parent.
 */
#include "app/SectionForms.h"

#include <vector>

#include "document/SectionIds.h"
#include "forms/AutoView.h"
#include "forms/BankPayablesView.h"
#include "forms/BusProp.h"
#include "forms/CCView.h"
#include "forms/CashFlowView.h"
#include "forms/CashSourceView.h"
#include "forms/CashUseView.h"
#include "forms/CashView.h"
#include "forms/ContingentView.h"
#include "forms/EndNuvView.h"
#include "forms/InsuranceView.h"
#include "forms/InvestmentView.h"
#include "forms/OtherLiabilitiesView.h"
#include "forms/OtherPayablesView.h"
#include "forms/OtherPropView.h"
#include "forms/PerPropView.h"
#include "forms/Professionals.h"
#include "forms/QuestionsView.h"
#include "forms/REContingent.h"
#include "forms/RealEstateView.h"
#include "forms/ReceivableView.h"
#include "forms/SpouseInfoView.h"
#include "forms/TaxesView.h"
#include "forms/YourInfoView.h"

namespace {
// The factory of a form that needs nothing but its parent.
template <class View>
CView* Make(QWidget* parent) {
  return new View(parent);
}

// The form of legal question index; its index is set before its initial update.
std::function<CView*(QWidget*)> QuestionForm(int index) {
  // The index is captured by value because the returned function runs after this call has ended,
  // when a reference to the parameter would dangle.
  return [index](QWidget* p) -> CView* {
    auto* view = new CQuestionsView(p);
    view->m_nQuestion = index;
    return view;
  };
}

std::vector<SectionForm>& Table() {
  // Returned by reference, since a copy would lose the replacements made by SetSectionFormFactory.
  // In the question rows the offset from SECTION_LEGAL_QUESTION_1 equals the index given to the
  // form: offset 3 goes with QuestionForm(3).
  static std::vector<SectionForm> table = {
      {SECTION_YOUR_INFO, &Make<CYourInfoView>, 0x8083040e},
      {SECTION_SPOUSE_INFO, &Make<CSpouseInfoView>, 0x80840405},
      {SECTION_CASH, &Make<CCashView>, 0x808803f3},
      {SECTION_INVESTMENTS, &Make<CInvestmentView>, 0x808a0403},
      {SECTION_RECEIVABLES, &Make<CReceivableView>, 0x808c0402},
      {SECTION_REAL_ESTATE, &Make<CRealEstateView>, 0x808d0401},
      {SECTION_LIFE_INSURANCE, &Make<CInsuranceView>, 0x808e03fb},
      {SECTION_AUTOMOBILES, &Make<CAutoView>, 0x808f0458},
      {SECTION_PERSONAL_PROPERTY, &Make<CPerPropView>, 0x809003ff},
      {SECTION_BUSINESS_ASSETS, &Make<CBusProp>, 0x809103ea},
      {SECTION_OTHER_ASSETS, &Make<COtherPropView>, 0x809203fd},
      {SECTION_CREDIT_CARDS, &Make<CCCView>, 0x809f03f9},
      {SECTION_BANK_PAYABLES, &Make<CBankPayablesView>, 0x80960480},
      {SECTION_OTHER_PAYABLES, &Make<COtherPayablesView>, 0x80a003fc},
      {SECTION_TAXES, &Make<CTaxesView>, 0x80970406},
      {SECTION_OTHER_LIABILITIES, &Make<COtherLiabilitiesView>, 0x809803fe},
      {SECTION_CONTINGENT_LIABILITIES, &Make<CContingentView>, 0x809903fa},
      {SECTION_CONTINGENT_REAL_ESTATE, &Make<CREContingent>, 0x80890405},
      {SECTION_PROFESSIONALS, &Make<CProfessionals>, 0x80890407},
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
      {SECTION_CASH_FLOW, &Make<CCashFlowView>, 0x809d03f6},
      {SECTION_CASH_SOURCES, &Make<CCashSourceView>, 0x809b03f7},
      {SECTION_CASH_USES, &Make<CCashUseView>, 0x809c03f8},
      {SECTION_COMPLETED, &Make<CEndNuvView>, 0},
  };
  return table;
}
}  // namespace

const SectionForm* FindSectionForm(int id) {
  // The loop variable must stay a reference: its address is returned, and the address of a copy
  // would dangle.
  for (const SectionForm& form : Table())
    if (form.id == id) return &form;
  return nullptr;
}

void SetSectionFormFactory(int id, std::function<CView*(QWidget* parent)> create) {
  // An id without a row changes nothing. The function is moved into the matching row, so this
  // relies on an id having a single row here.
  for (SectionForm& form : Table())
    if (form.id == id) form.create = std::move(create);
}

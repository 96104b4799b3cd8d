/*
 * Holds the one table from which the tree, the making of forms, the help button and the order of
 * Back and Next are read. A row gives a caption and, where they apply, a parent caption, a section
 * id, a form, a help context and a question number. The order of the rows matters: the tree
 * inserts them in it, NavigationOrder walks them in it, and the first row of an id supplies its
 * form and help. The table does not change once built, so a row returned by FindSection stays
 * valid while the program runs.
 */
#include "app/SectionTable.h"

#include <algorithm>

#include "document/QuestionList.h"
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
std::unique_ptr<CView> Make(QWidget* parent) {
  return std::make_unique<View>(parent);
}

// The tree finds a parent by its caption text, so a heading and the rows under it share one
// constant; a caption changed in one place only would break the link.
constexpr const char* kRoot = "Personal Financial Statement";
constexpr const char* kAssets = "Assets";
constexpr const char* kLiabilities = "Liabilities";
constexpr const char* kLegalQuestions = "Legal Questions";
constexpr const char* kCashFlow = "Cash Flow";

// Legal question k; its form gets its index before its initial update.
Section Question(int k) {
  // The id and the shown number count from 1, the form's index from 0: question 3 gets
  // SECTION_LEGAL_QUESTION_1 + 2, the caption "Personal Question 3" and index 2.
  return {.id = SECTION_LEGAL_QUESTION_1 + k - 1,
          .caption = "Personal Question " + std::to_string(k),
          .parent = kLegalQuestions,
          .create = [index = k - 1](QWidget* p) -> std::unique_ptr<CView> {
            // The index was copied into the function, because it runs long after Question has
            // returned and k is gone.
            auto view = std::make_unique<CQuestionsView>(p);
            view->m_nQuestion = index;
            return view;
          },
          .helpContext = 0x809e0400,
          .question = k};
}

// The table is built on the first call, so it does not depend on the order in which static objects
// of other source files are set up.
const std::vector<Section>& Table() {
  // A parent's row must stand before its children, since the tree looks the parent up while it
  // inserts. Rows without an id are headings that show no section. The rows for mortgages and auto
  // loans repeat an id from the assets and have no form of their own, so they must stay below the
  // full rows of those sections.
  static const std::vector<Section> table = {
      {.caption = kRoot},
      {.id = SECTION_YOUR_INFO,
       .caption = "Your Information",
       .parent = kRoot,
       .create = &Make<CYourInfoView>,
       .helpContext = 0x8083040e},
      {.id = SECTION_SPOUSE_INFO,
       .caption = "Spouse Information",
       .parent = kRoot,
       .create = &Make<CSpouseInfoView>,
       .helpContext = 0x80840405},
      {.id = SECTION_PROFESSIONALS,
       .caption = "Professionals",
       .parent = kRoot,
       .create = &Make<CProfessionals>,
       .helpContext = 0x80890407},

      {.caption = kAssets, .parent = kRoot},
      {.id = SECTION_CASH,
       .caption = "Cash",
       .parent = kAssets,
       .create = &Make<CCashView>,
       .helpContext = 0x808803f3},
      {.id = SECTION_INVESTMENTS,
       .caption = "Investments",
       .parent = kAssets,
       .create = &Make<CInvestmentView>,
       .helpContext = 0x808a0403},
      {.id = SECTION_RECEIVABLES,
       .caption = "Receivables",
       .parent = kAssets,
       .create = &Make<CReceivableView>,
       .helpContext = 0x808c0402},
      {.id = SECTION_REAL_ESTATE,
       .caption = "Real Estate",
       .parent = kAssets,
       .create = &Make<CRealEstateView>,
       .helpContext = 0x808d0401},
      {.id = SECTION_LIFE_INSURANCE,
       .caption = "Life Insurance",
       .parent = kAssets,
       .create = &Make<CInsuranceView>,
       .helpContext = 0x808e03fb},
      {.id = SECTION_AUTOMOBILES,
       .caption = "Automobiles",
       .parent = kAssets,
       .create = &Make<CAutoView>,
       .helpContext = 0x808f0458},
      {.id = SECTION_PERSONAL_PROPERTY,
       .caption = "Personal Property",
       .parent = kAssets,
       .create = &Make<CPerPropView>,
       .helpContext = 0x809003ff},
      {.id = SECTION_BUSINESS_ASSETS,
       .caption = "Business Assets",
       .parent = kAssets,
       .create = &Make<CBusProp>,
       .helpContext = 0x809103ea},
      {.id = SECTION_OTHER_ASSETS,
       .caption = "Other Assets",
       .parent = kAssets,
       .create = &Make<COtherPropView>,
       .helpContext = 0x809203fd},

      {.caption = kLiabilities, .parent = kRoot},
      {.id = SECTION_CREDIT_CARDS,
       .caption = "Credit Cards",
       .parent = kLiabilities,
       .create = &Make<CCCView>,
       .helpContext = 0x809f03f9},
      {.id = SECTION_BANK_PAYABLES,
       .caption = "Bank Payables",
       .parent = kLiabilities,
       .create = &Make<CBankPayablesView>,
       .helpContext = 0x80960480},
      {.id = SECTION_OTHER_PAYABLES,
       .caption = "Other Payables",
       .parent = kLiabilities,
       .create = &Make<COtherPayablesView>,
       .helpContext = 0x80a003fc},
      {.id = SECTION_REAL_ESTATE, .caption = "Mortages (See Real Estate)", .parent = kLiabilities},
      {.id = SECTION_TAXES,
       .caption = "Taxes",
       .parent = kLiabilities,
       .create = &Make<CTaxesView>,
       .helpContext = 0x80970406},
      {.id = SECTION_AUTOMOBILES,
       .caption = "Auto Loans (See Automobiles)",
       .parent = kLiabilities},
      {.id = SECTION_OTHER_LIABILITIES,
       .caption = "Other Liabilities",
       .parent = kLiabilities,
       .create = &Make<COtherLiabilitiesView>,
       .helpContext = 0x809803fe},
      {.id = SECTION_CONTINGENT_LIABILITIES,
       .caption = "Contingent Liabilities",
       .parent = kLiabilities,
       .create = &Make<CContingentView>,
       .helpContext = 0x809903fa},
      {.id = SECTION_CONTINGENT_REAL_ESTATE,
       .caption = "Contingent Real Estate",
       .parent = kLiabilities,
       .create = &Make<CREContingent>,
       .helpContext = 0x80890405},

      {.caption = kLegalQuestions, .parent = kRoot},
      Question(1),
      Question(2),
      Question(3),
      Question(4),
      Question(5),
      Question(6),
      Question(7),
      Question(8),
      Question(9),
      Question(10),

      {.id = SECTION_CASH_FLOW,
       .caption = kCashFlow,
       .parent = kRoot,
       .create = &Make<CCashFlowView>,
       .helpContext = 0x809d03f6},
      {.id = SECTION_CASH_SOURCES,
       .caption = "Sources of Cash",
       .parent = kCashFlow,
       .create = &Make<CCashSourceView>,
       .helpContext = 0x809b03f7},
      {.id = SECTION_CASH_USES,
       .caption = "Uses of Cash",
       .parent = kCashFlow,
       .create = &Make<CCashUseView>,
       .helpContext = 0x809c03f8},
      {.id = SECTION_COMPLETED,
       .caption = "Nuv Completed",
       .parent = kRoot,
       .create = &Make<CEndNuvView>},
  };
  return table;
}

// The first match counts: SECTION_REAL_ESTATE stands under both assets and liabilities, and the
// row under assets, with the form and the help context, is the one found. SECTION_NONE is turned
// away first, because the headings carry it and one of them would match.
const Section* First(int id) {
  if (id == SECTION_NONE) return nullptr;
  for (const Section& row : Table())
    if (row.id == id) return &row;
  return nullptr;
}

// Finds the id in the order and moves by step, +1 or -1. From SECTION_SPOUSE_INFO at index 1, a
// step of +1 gives index 2, SECTION_PROFESSIONALS. An id outside the order, such as a question
// above the count, has no neighbour.
int Neighbour(int id, int questionCount, int step) {
  std::vector<int> order = NavigationOrder(questionCount);
  auto it = std::find(order.begin(), order.end(), id);
  if (it == order.end()) return SECTION_NONE;
  // The difference of two iterators is signed, so Back from the first section gives -1 and is
  // caught by the test below; an unsigned index would wrap to a huge number. The size is cast to
  // the same type for that comparison.
  auto index = (it - order.begin()) + step;
  if (index < 0 || index >= static_cast<decltype(index)>(order.size())) return SECTION_NONE;
  return order[static_cast<std::size_t>(index)];
}
}  // namespace

const std::vector<Section>& SectionTable() { return Table(); }

const Section* FindSection(int id) { return First(id); }

std::unique_ptr<CView> MakeSectionForm(int id, QWidget* parent) {
  const Section* row = First(id);
  // Null for an unknown id and for a row without a form; the caller must be ready for both.
  return row != nullptr && row->create ? row->create(parent) : nullptr;
}

// Walks the table from top to bottom and keeps each section once. With a count of 3 the rows of
// questions 4 to 10 are left out, and Next leads from question 3 to SECTION_CASH_FLOW.
std::vector<int> NavigationOrder(int questionCount) {
  // A negative count is taken as 0, and one above kMaxQuestions as kMaxQuestions.
  int q = std::clamp(questionCount, 0, CQuestionList::kMaxQuestions);
  std::vector<int> order;
  for (const Section& row : Table()) {
    if (row.id == SECTION_NONE || row.question > q) continue;
    // Skips the second row of an id. A second SECTION_REAL_ESTATE after the other payables would
    // trap the Next button: Neighbour would find the first entry again and go on to
    // SECTION_LIFE_INSURANCE instead of SECTION_TAXES.
    if (std::find(order.begin(), order.end(), row.id) == order.end()) order.push_back(row.id);
  }
  return order;
}

int GetNextSection(int id, int questionCount) { return Neighbour(id, questionCount, +1); }

int GetBackSection(int id, int questionCount) { return Neighbour(id, questionCount, -1); }

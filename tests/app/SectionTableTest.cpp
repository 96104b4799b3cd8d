// The section table against the statement's own list of sections: the tree it
// builds, the form and the help page of every section.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "app/SectionTable.h"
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
// One expected row of the tree. The parent is given by its caption, and id 0 marks a group that
// leads to no section.
struct TreeRow {
  std::string caption;
  std::string parent;  // empty for the root
  int id;
};

// The tree in display order, every legal question included.
std::vector<TreeRow> ExpectedTree() {
  const std::string root = "Personal Financial Statement";
  // The order counts, since the test compares row by row. Ids 7 and 9 appear twice on purpose: the
  // later rows under Liabilities lead to sections already listed under Assets.
  std::vector<TreeRow> rows = {
      {root, "", 0},
      {"Your Information", root, 1},
      {"Spouse Information", root, 2},
      {"Professionals", root, 20},
      {"Assets", root, 0},
      {"Cash", "Assets", 4},
      {"Investments", "Assets", 5},
      {"Receivables", "Assets", 6},
      {"Real Estate", "Assets", 7},
      {"Life Insurance", "Assets", 8},
      {"Automobiles", "Assets", 9},
      {"Personal Property", "Assets", 10},
      {"Business Assets", "Assets", 11},
      {"Other Assets", "Assets", 12},
      {"Liabilities", root, 0},
      {"Credit Cards", "Liabilities", 13},
      {"Bank Payables", "Liabilities", 14},
      {"Other Payables", "Liabilities", 15},
      {"Mortages (See Real Estate)", "Liabilities", 7},
      {"Taxes", "Liabilities", 16},
      {"Auto Loans (See Automobiles)", "Liabilities", 9},
      {"Other Liabilities", "Liabilities", 17},
      {"Contingent Liabilities", "Liabilities", 18},
      {"Contingent Real Estate", "Liabilities", 19},
      {"Legal Questions", root, 0},
  };
  // Questions 1 to 10 take the ids 25 to 34.
  for (int k = 1; k <= 10; ++k)
    rows.push_back({"Personal Question " + std::to_string(k), "Legal Questions", 24 + k});
  rows.push_back({"Cash Flow", root, 36});
  rows.push_back({"Sources of Cash", "Cash Flow", 37});
  rows.push_back({"Uses of Cash", "Cash Flow", 38});
  rows.push_back({"Nuv Completed", root, 39});
  return rows;
}

TEST(SectionTableTest, RowsAreTheTreeInDisplayOrder) {
  const std::vector<TreeRow> expected = ExpectedTree();
  const std::vector<Section>& table = SectionTable();
  // Stops the test when the sizes differ, because the loop uses one index for both lists.
  ASSERT_EQ(table.size(), expected.size());
  std::set<int> seen;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Section& row = table[i];
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(row.caption, expected[i].caption);
    // The root's parent is a null pointer in the table and an empty string in the expected rows.
    EXPECT_EQ(row.parent != nullptr ? row.parent : "", expected[i].parent);
    EXPECT_EQ(row.id, expected[i].id);
    const bool question = row.id >= 25 && row.id <= 34;
    // The table counts questions from 1, so id 25 gives 1 and id 34 gives 10. Rows that are no
    // question hold 0.
    EXPECT_EQ(row.question, question ? row.id - 24 : 0);
    // A group, or an item that only leads to a section of an earlier row, has
    // no form and no help of its own: nothing would ever use them.
    if (row.id == 0 || !seen.insert(row.id).second) {
      // Reached for id 0 and for an id met before. Real Estate puts 7 into the set and is passed
      // over, and the later mortgage row finds 7 there and must be empty. That first rows do have
      // a form is checked by the next test.
      EXPECT_FALSE(row.create);
      EXPECT_EQ(row.helpContext, 0u);
    }
  }
}

// Gives each view class a plain function of the same type, so that the cases below can hold the
// expected class as a pointer. A null view gives false.
template <class View>
bool Is(CView* view) {
  return dynamic_cast<View*>(view) != nullptr;
}

TEST(SectionTableTest, EverySectionHasItsFormAndItsHelpPage) {
  struct Case {
    int id;
    bool (*isForm)(CView*);
    unsigned long help;  // 0: none
  };
  std::vector<Case> cases = {
      {1, &Is<CYourInfoView>, 0x8083040e},
      {2, &Is<CSpouseInfoView>, 0x80840405},
      {4, &Is<CCashView>, 0x808803f3},
      {5, &Is<CInvestmentView>, 0x808a0403},
      {6, &Is<CReceivableView>, 0x808c0402},
      {7, &Is<CRealEstateView>, 0x808d0401},
      {8, &Is<CInsuranceView>, 0x808e03fb},
      {9, &Is<CAutoView>, 0x808f0458},
      {10, &Is<CPerPropView>, 0x809003ff},
      {11, &Is<CBusProp>, 0x809103ea},
      {12, &Is<COtherPropView>, 0x809203fd},
      {13, &Is<CCCView>, 0x809f03f9},
      {14, &Is<CBankPayablesView>, 0x80960480},
      {15, &Is<COtherPayablesView>, 0x80a003fc},
      {16, &Is<CTaxesView>, 0x80970406},
      {17, &Is<COtherLiabilitiesView>, 0x809803fe},
      {18, &Is<CContingentView>, 0x809903fa},
      {19, &Is<CREContingent>, 0x80890405},
      {20, &Is<CProfessionals>, 0x80890407},
      {36, &Is<CCashFlowView>, 0x809d03f6},
      {37, &Is<CCashSourceView>, 0x809b03f7},
      {38, &Is<CCashUseView>, 0x809c03f8},
      {39, &Is<CEndNuvView>, 0},
  };
  // The ten questions share one form class and one help page.
  for (int id = 25; id <= 34; ++id) cases.push_back({id, &Is<CQuestionsView>, 0x809e0400});

  std::set<int> sections;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Collects the ids covered here for the check at the end that the table holds no others.
    sections.insert(c.id);
    const Section* section = FindSection(c.id);
    ASSERT_NE(section, nullptr);
    // Stops before the call below, which needs a function to call.
    ASSERT_TRUE(section->create);
    std::unique_ptr<CView> form(section->create(nullptr));
    EXPECT_TRUE(c.isForm(form.get()));
    // The form counts its question from 0 while the table counts from 1: id 25 is question 0 here
    // and 1 in the table.
    if (auto* question = dynamic_cast<CQuestionsView*>(form.get())) {
      EXPECT_EQ(question->m_nQuestion, c.id - 25);
    }

    EXPECT_EQ(section->helpContext, c.help);
    if (c.help == 0) continue;
    char name[32];
    // The page is named after the help number in eight lower-case hex digits, so 0x8083040e
    // becomes /help/8083040e.html. Even a 16-digit number would need only 28 bytes with the final
    // zero.
    std::snprintf(name, sizeof name, "/help/%08lx.html", c.help);
    // The help pages are expected in a folder beside the test program, so they have to be put
    // there before the tests run.
    QFile page(QCoreApplication::applicationDirPath() + name);
    EXPECT_TRUE(page.exists()) << name;
  }
  // Every id of the table and the ids around them: a section added to the
  // table but not here fails, whatever its number.
  int last = 0;
  for (const Section& row : SectionTable()) last = std::max(last, row.id);
  // With 39 as the highest id this runs from -1 to 40 and finds the gaps 3, 21 to 24 and 35. Id 0
  // is among those that must give null, although the group rows carry it.
  for (int id = -1; id <= last + 1; ++id) {
    if (sections.count(id) == 0) {
      EXPECT_EQ(FindSection(id), nullptr) << id;
    }
  }
}
}  // namespace

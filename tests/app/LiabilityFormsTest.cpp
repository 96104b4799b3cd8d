// The liability sections in the running program: each tree item shows its
// form, and what is entered there is in the file that is opened again.
#include <QAbstractButton>

#include "document/SectionIds.h"
#include "document/SectionTotals.h"
#include "forms/AutoView.h"
#include "forms/BankPayablesView.h"
#include "forms/CCView.h"
#include "forms/ContingentView.h"
#include "forms/OtherPayablesView.h"
#include "forms/TaxesView.h"
#include "tests/support/app/AppTestSupport.h"

namespace {
using LiabilityFormsTest = AppTest;

// Works through dynamic_cast, so a class derived from View counts as well, and a null view (no
// form in the right pane) gives false instead of a crash. Each instance has the same plain
// signature, which lets the case table below keep it as a function pointer.
template <class View>
bool Shows(CView* view) {
  return dynamic_cast<View*>(view) != nullptr;
}

TEST_F(LiabilityFormsTest, TreeItemsShowTheirForms) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* item;
    bool (*shows)(CView*);
  };
  const Case cases[] = {
      {"Credit Cards", &Shows<CCCView>},
      {"Bank Payables", &Shows<CBankPayablesView>},
      {"Other Payables", &Shows<COtherPayablesView>},
      {"Taxes", &Shows<CTaxesView>},
      {"Auto Loans (See Automobiles)", &Shows<CAutoView>},
      {"Contingent Liabilities", &Shows<CContingentView>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    QTreeWidgetItem* item = Tree()->FindItem(c.item);
    ASSERT_NE(item, nullptr);
    Tree()->setCurrentItem(item);
    // Selecting an item posts its section instead of showing it at once, so the form can be
    // checked after the events have run.
    ProcessEvents();
    EXPECT_TRUE(c.shows(Frame()->GetFormView()));
  }
}

TEST_F(LiabilityFormsTest, TaxesAnsweredInTheProgramAreInTheFileOpenedAgain) {
  ASSERT_TRUE(Start());
  Frame()->OnShowSection(SECTION_TAXES, 0);
  auto* taxes = dynamic_cast<CTaxesView*>(Frame()->GetFormView());
  ASSERT_NE(taxes, nullptr);
  // The flag has to be set before the answer is given; otherwise finding it clear after reopening
  // would prove nothing.
  EXPECT_NE(GetPrintBlockers(Doc()) & PRINTBLOCK_TAXES_CURRENT, 0);
  auto* yes = qobject_cast<QAbstractButton*>(
      taxes->GetDlgItem(CTaxesView::IDC_TAXES_CURRENT_YES)->GetWidget());
  ASSERT_NE(yes, nullptr);
  yes->click();
  EXPECT_TRUE(Doc()->IsModified());

  const std::string path = TempPath("Taxes.fis");
  ASSERT_TRUE(Doc()->OnSaveDocument(path));
  ASSERT_NE(app->OpenDocumentFile(path), nullptr);
  ProcessEvents();
  EXPECT_EQ(Doc()->m_nTaxesCurrent, TAXES_CURRENT);
  EXPECT_EQ(GetPrintBlockers(Doc()) & PRINTBLOCK_TAXES_CURRENT, 0);
  // Asked for again, not taken from taxes, because opening the file may have replaced the form.
  auto* shown = dynamic_cast<CTaxesView*>(Frame()->GetFormView());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->IsDlgButtonChecked(CTaxesView::IDC_TAXES_CURRENT_YES), 1);
}
}  // namespace

// The three cash-flow forms on their shared grid: the year check against the
// clock, the captions, the cells computed and defaulted when a form opens
// (written without marking the statement), the amount and description rules
// and the recap's figures.
#include <QTest>

#include <functional>
#include <memory>

#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "forms/CashFlowView.h"
#include "forms/CashSourceView.h"
#include "forms/CashUseView.h"
#include "tests/support/Statements.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Ownership and liability are both 100 percent, so the amounts count in full: Property(600, 0)
// raises the mortgage cell to 600, and Property(0, 9000) gives rents of 9,000.
CREData Property(std::int32_t yearlyPayment, std::int32_t income) {
  CREData r;
  r.m_nOwnershipPercent = 100;
  r.m_nLiabilityPercent = 100;
  r.m_nPayment = yearlyPayment;
  r.m_nIncome = income;
  return r;
}

enum class Form { Sources, Uses, Recap };

// Rows of the sources grid.
constexpr int kRents = 4;
// Rows count from 0 here, while the names of the test rows count from 1: this is the row called
// "sources row 13" below.
constexpr int kOtherSource1 = 12;
constexpr int kOtherUse1 = 9;  // of the uses grid

std::unique_ptr<CCashGridView> OpenForm(FormHarness& h, Form form) {
  switch (form) {
    case Form::Sources:
      return h.Open<CCashSourceView>();
    case Form::Uses:
      return h.Open<CCashUseView>();
    case Form::Recap:
      return h.Open<CCashFlowView>();
  }
  // Not reached for the three named forms, each of which returns from the switch. It only gives
  // the function a value on every path.
  return nullptr;
}
}  // namespace

// Lets a Form travel through a test data column and QFETCH. The macro has to stand outside the
// unnamed namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Form)

class CashGridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void mortgageFloor_data();
  void mortgageFloor();
  void computedCellsAreWrittenWithoutMarking();
  void computedCellsCannotBeTyped();
  void recapCountsThePaymentsWithoutTheUsesForm();
  void mortgageTypedBelowThePaymentsShowsTheFloor();
  void mortgageFloorFallsWithThePayments();
  void rentsDefaultToTheIncomeShare();
  void recapCountsTheRentsWithoutTheSourcesForm();
  void yearCheck_data();
  void yearCheck();
  void unreadableClockGivesYearZero();
  void recapCaptionsFollowTheClock();
  void amountRuleComparesNumbers();
  void amountStoredRefreshesItsColumnTotal();
  void descriptionIsCutToItsField_data();
  void descriptionIsCutToItsField();
  void recapShowsDeficitInParentheses();
  void rowTableGivesTheCellIds();
};

// The cell shows the larger of the stored amount and the yearly payments of 600, so 100 and 0 both
// show as 600 while 800 stays.
void CashGridViewTest::mortgageFloor_data() {
  QTest::addColumn<int>("stored");
  QTest::addColumn<QString>("shown");
  QTest::newRow("below the payments: raised") << 100 << "600";
  QTest::newRow("above them: left alone") << 800 << "800";
  QTest::newRow("nothing entered") << 0 << "600";
}

void CashGridViewTest::mortgageFloor() {
  QFETCH(int, stored);
  QFETCH(QString, shown);
  FormHarness h;
  h.doc.m_arrRealEstate.push_back(Property(600, 0));
  // Entry 0 of the uses amounts lies behind the mortgage cell. It holds what was typed, which can
  // differ from what the cell shows.
  h.doc.m_UsesCurrent.anAmounts[0] = stored;
  auto view = h.Open<CCashUseView>();
  QCOMPARE(Shown(*view, view->Cell(kUseMortgageLease, kThisYear)), shown);
  QCOMPARE(Shown(*view, CCashUseView::IDC_TOTAL_THIS_YEAR), shown);
  // Passing through the cell keeps what was typed.
  FocusOn(*view, view->Cell(kUseMortgageLease, kThisYear));
  // Moving to another cell makes the mortgage cell lose the focus, the moment at which an edit
  // would be stored. The raised 600 on screen must not be taken for something the user typed.
  FocusOn(*view, 1239);
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[0], stored);
  QVERIFY(!h.doc.IsModified());
}

// Unlike the mortgage, these three amounts are really written into the statement when the form
// opens: entries 4, 5 and 8 take the payments on notes, vehicles and cards. They are derived
// figures, so the statement must not count as modified by it.
void CashGridViewTest::computedCellsAreWrittenWithoutMarking() {
  FormHarness h;
  h.doc.m_aBankNotes[0].nPayment = 2400;
  h.doc.m_nBankNoteCount = 1;
  h.doc.m_aVehicles[0].nPayment = 3600;
  h.doc.m_nVehicleCount = 1;
  h.doc.m_aCreditCards[0].nPayment = 1200;
  h.doc.m_nCreditCardCount = 1;
  // Stale figures from an earlier opening are replaced, not added to.
  h.doc.m_UsesCurrent.anAmounts[4] = 99;
  h.doc.m_UsesCurrent.anAmounts[5] = 99;
  h.doc.m_UsesCurrent.anAmounts[8] = 99;
  auto view = h.Open<CCashUseView>();
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[4], GetBankNotePaymentTotal(&h.doc));
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[5], GetOtherLoanPaymentTotal(&h.doc));
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[8], 1200);
  QCOMPARE(Shown(*view, view->Cell(kUseBankLoans, kThisYear)), QString("2,400"));
  QCOMPARE(Shown(*view, view->Cell(kUseOtherLoans, kThisYear)), QString("3,600"));
  QCOMPARE(Shown(*view, view->Cell(kUseCreditCards, kThisYear)), QString("1,200"));
  // 2,400 + 3,600 + 1,200 = 7,200. Had the stale 99s been added instead of replaced, the total
  // would be 297 higher.
  QCOMPARE(Shown(*view, CCashUseView::IDC_TOTAL_THIS_YEAR), QString("7,200"));
  QVERIFY(!h.doc.IsModified());
}

void CashGridViewTest::computedCellsCannotBeTyped() {
  FormHarness h;
  auto view = h.Open<CCashUseView>();
  for (int id : {view->Cell(kUseBankLoans, kThisYear), view->Cell(kUseOtherLoans, kThisYear),
                 view->Cell(kUseCreditCards, kThisYear)})
    QVERIFY2(!view->GetDlgItem(id)->IsWindowEnabled(), qPrintable(QString::number(id)));
  // The mortgage cell stays open to typing, because the payments are only its lower limit and not
  // its value.
  QVERIFY(view->GetDlgItem(view->Cell(kUseMortgageLease, kThisYear))->IsWindowEnabled());
}

// A house paying 1,850 a month and a card paying 100 a month, the uses form
// never opened: the recap's uses already count both.
void CashGridViewTest::recapCountsThePaymentsWithoutTheUsesForm() {
  FormHarness h;
  h.doc.m_arrRealEstate.push_back(Property(22200, 0));
  h.doc.m_aBankNotes[0].nPayment = 500;
  h.doc.m_nBankNoteCount = 1;
  h.doc.m_aCreditCards[0].nPayment = 1200;
  h.doc.m_nCreditCardCount = 1;
  h.doc.m_UsesCurrent.anAmounts[2] = 7344;
  h.doc.m_UsesCurrent.anAmounts[8] = 40;
  auto view = h.Open<CCashFlowView>();
  // 22,200 for the house, 500 for the note, 1,200 for the card and 7,344 already entered make
  // 31,244. The stale 40 in the card entry is replaced, so it doesn't appear in the sum.
  QCOMPARE(Shown(*view, CCashFlowView::IDC_USES_THIS_YEAR), QString("31,244"));
  // The mortgage floor is applied to the figure shown and never written here, so the entry keeps
  // its 0. The note and card entries below are overwritten by the recap, just as by the uses form.
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[0], 0);
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[4], 500);
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[8], 1200);
  QVERIFY(!h.doc.IsModified());
}

void CashGridViewTest::mortgageTypedBelowThePaymentsShowsTheFloor() {
  FormHarness h;
  h.doc.m_arrRealEstate.push_back(Property(600, 0));
  auto view = h.Open<CCashUseView>();
  // The typed 100 is stored as it is, and the cell and its total go back to 600 once the focus
  // leaves. Keeping the 100 lets the figure drop later if the payments do.
  TypeInto(*view, view->Cell(kUseMortgageLease, kThisYear), "100");
  FocusOn(*view, 1239);
  QCOMPARE(Shown(*view, view->Cell(kUseMortgageLease, kThisYear)), QString("600"));
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[0], 100);
  QCOMPARE(Shown(*view, CCashUseView::IDC_TOTAL_THIS_YEAR), QString("600"));
  // Above the floor the typed amount wins, so the cell and the total both show 900 again without
  // any trace of the earlier 600.
  TypeInto(*view, view->Cell(kUseMortgageLease, kThisYear), "900");
  FocusOn(*view, 1239);
  QCOMPARE(Shown(*view, view->Cell(kUseMortgageLease, kThisYear)), QString("900"));
  QCOMPARE(Shown(*view, CCashUseView::IDC_TOTAL_THIS_YEAR), QString("900"));
}

// 5,000 typed under payments of 16,400 (a second mortgage of 4,000): the form
// and the recap show the floor, and both fall to what was typed when the
// second mortgage is switched off and when the property goes.
void CashGridViewTest::mortgageFloorFallsWithThePayments() {
  FormHarness h;
  statements::MortgageUnderPayments(h.doc);
  for (const statements::MortgageFloorStep& step : statements::MortgageFloorSteps()) {
    // The steps act on one document, one after the other, so each starts from the state the
    // previous one left. Their order therefore matters.
    step.change(h.doc);
    {
      auto uses = h.Open<CCashUseView>();
      QVERIFY2(Shown(*uses, uses->Cell(kUseMortgageLease, kThisYear)) == step.mortgage, step.name);
      QVERIFY2(Shown(*uses, CCashUseView::IDC_TOTAL_THIS_YEAR) == step.total, step.name);
      // Passing through the cell while it shows the floor is the risky moment: if the shown figure
      // were stored, the floor could no longer fall in the next step.
      FocusOn(*uses, uses->Cell(kUseMortgageLease, kThisYear));
      FocusOn(*uses, 1239);
    }
    auto recap = h.Open<CCashFlowView>();
    QVERIFY2(Shown(*recap, CCashFlowView::IDC_USES_THIS_YEAR) == step.total, step.name);
    // The same 5,000 has to survive each step. It is the figure the form falls back to once the
    // payments no longer exceed it.
    QCOMPARE(h.doc.m_UsesCurrent.anAmounts[0], 5000);
    QVERIFY(!h.doc.IsModified());
  }
}

// A rent of 0 means no amount was entered, and the cell then shows the income of the properties
// instead. As with the mortgage floor, the substitute is for display and totals only and the
// stored 0 stays.
void CashGridViewTest::rentsDefaultToTheIncomeShare() {
  FormHarness h;
  h.doc.m_arrRealEstate.push_back(Property(0, 9000));
  h.doc.m_SourcesCurrent.anAmounts[1] = 0;
  h.doc.m_SourcesNext.m_nRents = 0;
  h.doc.m_SourcesPrior.anAmounts[1] = 0;
  {
    // The block closes this form before the income changes, so that the next opening has to work
    // out the default afresh.
    auto view = h.Open<CCashSourceView>();
    QCOMPARE(Shown(*view, view->Cell(kRents, kThisYear)), QString("9,000"));
    QCOMPARE(Shown(*view, view->Cell(kRents, kNextYear)), QString("9,000"));
    QCOMPARE(Shown(*view, CCashSourceView::IDC_TOTAL_THIS_YEAR), QString("9,000"));
    // Last year has no default.
    QCOMPARE(Shown(*view, 1055), QString());
    // Opened and passed through, the cells keep their 0.
    FocusOn(*view, view->Cell(kRents, kThisYear));
    FocusOn(*view, view->Cell(kRents, kNextYear));
    FocusOn(*view, 1053);
    QCOMPARE(h.doc.m_SourcesCurrent.anAmounts[1], 0);
    QCOMPARE(h.doc.m_SourcesNext.m_nRents, 0);
    QVERIFY(!h.doc.IsModified());
    // A typed amount stays; a 0 shows the default at once.
    TypeInto(*view, view->Cell(kRents, kThisYear), "7000");
    // The stored amount is already 0, so there is no new number to store. The cell must still be
    // redrawn, or the typed 0 would stay in place of the default.
    TypeInto(*view, view->Cell(kRents, kNextYear), "0");
    FocusOn(*view, 1053);
    QCOMPARE(h.doc.m_SourcesCurrent.anAmounts[1], 7000);
    QCOMPARE(h.doc.m_SourcesNext.m_nRents, 0);
    QCOMPARE(Shown(*view, view->Cell(kRents, kNextYear)), QString("9,000"));
    QCOMPARE(Shown(*view, CCashSourceView::IDC_TOTAL_NEXT_YEAR), QString("9,000"));
  }
  // The default follows the properties.
  h.doc.m_arrRealEstate[0].m_nIncome = 12000;
  {
    auto again = h.Open<CCashSourceView>();
    // The two columns now part: this year holds a typed 7,000 and ignores the new income, while
    // next year is still 0 and follows it to 12,000.
    QCOMPARE(Shown(*again, again->Cell(kRents, kThisYear)), QString("7,000"));
    QCOMPARE(Shown(*again, again->Cell(kRents, kNextYear)), QString("12,000"));
  }
  // A negative amount from a file shows as it is and survives a pass through.
  h.doc.m_SourcesNext.m_nRents = -300;
  // The 7,000 typed earlier marked the statement. The mark is cleared so that the last check
  // speaks only of the opening and the pass through below.
  h.doc.SetModifiedFlag(FALSE);
  auto third = h.Open<CCashSourceView>();
  // Only 0 calls for the default, so a negative rent is shown as an amount of its own, in
  // parentheses.
  QCOMPARE(Shown(*third, third->Cell(kRents, kNextYear)), QString("(300)"));
  FocusOn(*third, third->Cell(kRents, kNextYear));
  FocusOn(*third, 1053);
  QCOMPARE(h.doc.m_SourcesNext.m_nRents, -300);
  QVERIFY(!h.doc.IsModified());
}

// The recap counts the rents whether or not the sources form was opened.
void CashGridViewTest::recapCountsTheRentsWithoutTheSourcesForm() {
  FormHarness h;
  h.doc.m_arrRealEstate.push_back(Property(0, 18000));
  h.doc.m_SourcesCurrent.anAmounts[0] = 99930;
  h.doc.m_SourcesNext.m_nSalaries = 1000;
  // The unopened case has to come first, since both passes share one document and an opening could
  // leave something behind. The form opened in the second pass is closed again at once.
  for (bool sourcesOpened : {false, true}) {
    if (sourcesOpened) h.Open<CCashSourceView>();
    auto recap = h.Open<CCashFlowView>();
    // 99,930 + 18,000 = 117,930 for this year, and 1,000 + 18,000 = 19,000 for the next. Were the
    // default also stored by the sources form, the second pass would show it in the check of the
    // rents entry.
    QCOMPARE(Shown(*recap, CCashFlowView::IDC_SOURCES_THIS_YEAR), QString("117,930"));
    QCOMPARE(Shown(*recap, CCashFlowView::IDC_SOURCES_NEXT_YEAR), QString("19,000"));
    QCOMPARE(h.doc.m_SourcesCurrent.anAmounts[1], 0);
  }
}

void CashGridViewTest::yearCheck_data() {
  QTest::addColumn<Form>("form");
  QTest::newRow("sources") << Form::Sources;
  QTest::newRow("uses") << Form::Uses;
}

void CashGridViewTest::yearCheck() {
  QFETCH(Form, form);
  FormHarness h;
  // The clock is set by hand, so the expected years below don't depend on the day the test runs.
  h.services.now.year = 2026;
  // A statement of two years ago, with an amount in each stored column.
  h.doc.m_SourcesPrior = {2023, {11}};
  h.doc.m_SourcesCurrent = {2024, {22}};
  // The amounts of the uses sit in entry 1, since entry 0 belongs to the mortgage. Four different
  // amounts make it visible if a column were moved or swapped along with its year.
  h.doc.m_UsesPrior = {2023, {0, 33}};
  h.doc.m_UsesCurrent = {2024, {0, 44}};
  const bool sources = form == Form::Sources;
  {
    auto view = OpenForm(h, form);
    QCOMPARE(h.services.messages.size(), std::size_t{1});
    QCOMPARE(h.services.messages[0].caption, std::string("Year Changed"));
    QCOMPARE(h.services.messages[0].text,
             std::string("The Current Year has changed.  Please update values."));
    QCOMPARE(h.services.messages[0].type, MB_ICONEXCLAMATION | MB_OK);
    // A year change does mark the statement, in contrast to the computed cells, because the new
    // years have to be saved or the message would come back.
    QVERIFY(h.doc.IsModified());
    QCOMPARE(Shown(*view, 1224), QString("2025"));
    // Both years come from the clock: 2026 for this column and 2025 for the one before. The stored
    // 2024 is not raised by one but replaced, even though two years have passed.
    QCOMPARE(Shown(*view, 1225), QString("2026 Projected"));
    QCOMPARE(Shown(*view, sources ? int{CCashSourceView::IDC_NEXT_YEAR}
                                  : int{CCashUseView::IDC_NEXT_YEAR}),
             QString("2027 Projected"));
  }
  // Each grid checks its own pair; the amounts stay in their columns.
  QCOMPARE(h.doc.m_SourcesPrior.nYear, sources ? 2025 : 2023);
  // Only the grid that was opened moves its years on. The other keeps 2023 and 2024 and so will
  // still give its own message when it is opened.
  QCOMPARE(h.doc.m_SourcesCurrent.nYear, sources ? 2026 : 2024);
  QCOMPARE(h.doc.m_UsesPrior.nYear, sources ? 2023 : 2025);
  QCOMPARE(h.doc.m_UsesCurrent.nYear, sources ? 2024 : 2026);
  QCOMPARE(h.doc.m_SourcesPrior.anAmounts[0], 11);
  QCOMPARE(h.doc.m_SourcesCurrent.anAmounts[0], 22);
  QCOMPARE(h.doc.m_UsesPrior.anAmounts[1], 33);
  QCOMPARE(h.doc.m_UsesCurrent.anAmounts[1], 44);

  // Shown once: the next opening finds the years current.
  h.doc.SetModifiedFlag(FALSE);
  // The first opening stored 2026 and the clock hasn't moved, so this one finds nothing to change:
  // still one message in all, and no new mark.
  auto again = OpenForm(h, form);
  QCOMPARE(h.services.messages.size(), std::size_t{1});
  QVERIFY(!h.doc.IsModified());
}

// An invalid clock counts as year 0 and goes through the same check as any other year: the current
// year becomes 0, the prior one 0 - 1 = -1, and the message is shown.
void CashGridViewTest::unreadableClockGivesYearZero() {
  FormHarness h;
  h.services.now.valid = false;
  auto view = h.Open<CCashSourceView>();
  QCOMPARE(h.services.messages.size(), std::size_t{1});
  QCOMPARE(h.doc.m_SourcesPrior.nYear, -1);
  QCOMPARE(h.doc.m_SourcesCurrent.nYear, 0);
  QCOMPARE(Shown(*view, 1225), QString("0 Projected"));
}

// The recap takes its three captions from the clock alone and leaves the year check to the two
// grids. Opening it with an outdated statement gives no message and changes no stored year.
void CashGridViewTest::recapCaptionsFollowTheClock() {
  FormHarness h;
  h.services.now.year = 2031;
  h.doc.m_SourcesCurrent.nYear = h.doc.m_UsesCurrent.nYear = 2024;
  auto view = h.Open<CCashFlowView>();
  QCOMPARE(Shown(*view, CCashFlowView::IDC_LAST_YEAR), QString("2030"));
  QCOMPARE(Shown(*view, CCashFlowView::IDC_THIS_YEAR), QString("2031"));
  QCOMPARE(Shown(*view, CCashFlowView::IDC_NEXT_YEAR), QString("2032"));
  QVERIFY(h.services.messages.empty());
  QCOMPARE(h.doc.m_SourcesCurrent.nYear, 2024);
  QVERIFY(!h.doc.IsModified());
}

// On leaving a cell, the number in it is compared with the stored one, not the text. Only a
// different number is stored, and only then is the cell formatted again.
void CashGridViewTest::amountRuleComparesNumbers() {
  FormHarness h;
  h.doc.m_nCommissionsCurrent = 1234;
  auto view = h.Open<CCashSourceView>();
  QCOMPARE(Shown(*view, 1077), QString("1,234"));
  // Left unchanged: nothing stored.
  FocusOn(*view, 1077);
  FocusOn(*view, 1053);
  QVERIFY(!h.doc.IsModified());
  // The same number typed another way: nothing stored, the text as typed.
  TypeInto(*view, 1077, "1234");
  FocusOn(*view, 1053);
  QVERIFY(!h.doc.IsModified());
  QCOMPARE(Shown(*view, 1077), QString("1234"));
  // Another number: stored, marked and formatted.
  TypeInto(*view, 1077, "5,000");
  FocusOn(*view, 1053);
  QVERIFY(h.doc.IsModified());
  QCOMPARE(h.doc.m_nCommissionsCurrent, 5000);
  QCOMPARE(Shown(*view, 1077), QString("5,000"));
}

// Each of the six columns is tried with one cell that has no floor or default. The form's total
// has to be redrawn when the amount is stored, not at the next opening.
void CashGridViewTest::amountStoredRefreshesItsColumnTotal() {
  struct Cell {
    Form form;
    int id;
    int totalId;
    std::int32_t (*total)(const CWortholioDoc*);
  };
  const Cell cells[] = {
      {Form::Sources, 1053, CCashSourceView::IDC_TOTAL_LAST_YEAR, GetCashSourcesTotalLastYear},
      {Form::Sources, 1082, CCashSourceView::IDC_TOTAL_THIS_YEAR, GetCashSourcesTotalThisYear},
      {Form::Sources, 1108, CCashSourceView::IDC_TOTAL_NEXT_YEAR, GetCashSourcesTotalNextYear},
      {Form::Uses, 1072, CCashUseView::IDC_TOTAL_LAST_YEAR, GetCashUsesTotalLastYear},
      {Form::Uses, 1239, CCashUseView::IDC_TOTAL_THIS_YEAR, GetCashUsesTotalThisYear},
      {Form::Uses, 1092, CCashUseView::IDC_TOTAL_NEXT_YEAR, GetCashUsesTotalNextYear},
  };
  for (const Cell& c : cells) {
    // A fresh document for each cell keeps the other amounts out of the sum, so the total must
    // equal the typed 4,321 exactly.
    FormHarness h;
    auto view = OpenForm(h, c.form);
    TypeInto(*view, c.id, "4321");
    // The focus must go to a cell other than the one typed into, or nothing is stored. The sources
    // form can't use 1053 here as the other tests do, because that is itself one of the cells
    // under test.
    FocusOn(*view, c.form == Form::Sources ? 1223 : 1226);
    QCOMPARE(c.total(&h.doc), 4321);
    QCOMPARE(Shown(*view, c.totalId), QString("4,321"));
  }
}

void CashGridViewTest::descriptionIsCutToItsField_data() {
  QTest::addColumn<Form>("form");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("kept");
  // The limits belong to the single fields, not to the form: two descriptions of the same sources
  // grid keep 49 and 51 characters.
  QTest::newRow("sources row 13") << Form::Sources << kOtherSource1 << 49;
  QTest::newRow("sources row 15") << Form::Sources << kOtherSource1 + 2 << 51;
  QTest::newRow("uses row 10") << Form::Uses << kOtherUse1 << 51;
}

void CashGridViewTest::descriptionIsCutToItsField() {
  QFETCH(Form, form);
  QFETCH(int, row);
  QFETCH(int, kept);
  FormHarness h;
  auto view = OpenForm(h, form);
  const int id = view->RowHead(row);
  const QString typed =
      QString("Consulting fees and the sale of an old boat, 60 chars.").leftJustified(60, 'x');
  TypeInto(*view, id, typed);
  FocusOn(*view, form == Form::Sources ? 1053 : 1226);
  QVERIFY(h.doc.IsModified());
  QCOMPARE(Shown(*view, id), typed.left(kept));
  // Picks the field behind the row under test. Reading it back shows that the statement and the
  // cell were cut at the same place, with no character lost at the end.
  const std::string stored = form == Form::Uses     ? FieldText(h.doc.m_aOtherUses[0].szDescription)
                             : row == kOtherSource1 ? FieldText(h.doc.m_szOtherSource1)
                                                    : FieldText(h.doc.m_szOtherSource3);
  QCOMPARE(QString::fromStdString(stored), typed.left(kept));
  // Typed again whole, it is the same once cut: nothing stored.
  h.doc.SetModifiedFlag(FALSE);
  // The comparison has to use the text after the cut. Compared whole, the 60 characters would
  // differ from the stored ones each time and mark the statement for nothing.
  TypeInto(*view, id, typed);
  FocusOn(*view, form == Form::Sources ? 1053 : 1226);
  QVERIFY(!h.doc.IsModified());
}

void CashGridViewTest::recapShowsDeficitInParentheses() {
  FormHarness h;
  h.doc.m_SourcesCurrent.anAmounts[0] = 1000;
  h.doc.m_UsesCurrent.anAmounts[1] = 1250;
  h.doc.m_SourcesNext.m_nSalaries = 900;
  auto view = h.Open<CCashFlowView>();
  QCOMPARE(Shown(*view, CCashFlowView::IDC_SOURCES_THIS_YEAR), QString("1,000"));
  QCOMPARE(Shown(*view, CCashFlowView::IDC_USES_THIS_YEAR), QString("1,250"));
  // 1,000 - 1,250 = -250, shown in parentheses. Next year has 900 and no uses, so the surplus is
  // 900, and last year's 0 leaves its box empty.
  QCOMPARE(Shown(*view, CCashFlowView::IDC_SURPLUS_THIS_YEAR), QString("(250)"));
  QCOMPARE(Shown(*view, CCashFlowView::IDC_SURPLUS_NEXT_YEAR), QString("900"));
  QCOMPARE(Shown(*view, CCashFlowView::IDC_SURPLUS_LAST_YEAR), QString());
}

// The cells the tests above name by row and column carry the ids of the templates.
void CashGridViewTest::rowTableGivesTheCellIds() {
  FormHarness h;
  auto sources = h.Open<CCashSourceView>();
  QCOMPARE(sources->Cell(0, kLastYear), 1053);
  QCOMPARE(sources->Cell(kRents, kThisYear), 1054);
  QCOMPARE(sources->Cell(kRents, kNextYear), 1096);
  QCOMPARE(sources->RowHead(kOtherSource1), 1080);
  // A row whose description can't be edited has no id of its own for its head, so the plain static
  // id comes back. Code that types into a row head needs one of the free rows.
  QCOMPARE(sources->RowHead(0), int{IDC_STATIC});
  // The row after the last amount row is the total, so kRows is a valid row number for Cell.
  QCOMPARE(sources->Cell(CCashSourceData::kRows, kNextYear),
           int{CCashSourceView::IDC_TOTAL_NEXT_YEAR});
  auto uses = h.Open<CCashUseView>();
  QCOMPARE(uses->Cell(kUseMortgageLease, kThisYear), 1227);
  QCOMPARE(uses->Cell(kUseBankLoans, kThisYear), 1229);
  QCOMPARE(uses->Cell(kUseOtherLoans, kThisYear), 1231);
  QCOMPARE(uses->Cell(kUseCreditCards, kThisYear), 1070);
  QCOMPARE(uses->RowHead(kOtherUse1), 1074);
  QCOMPARE(uses->Cell(CCashUseData::kRows, kLastYear), int{CCashUseView::IDC_TOTAL_LAST_YEAR});
}

QTEST_MAIN(CashGridViewTest)
#include "CashGridViewTest.moc"

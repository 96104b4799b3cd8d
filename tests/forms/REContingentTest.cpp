// The contingent real-estate form: monthly amounts and their cash flow, the
// answer pairs, percentages and arrows, the second mortgage, the short tab
// captions and the date stamp shown on the form.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "document/REContData.h"
#include "forms/REContingent.h"
#include "platform/qt/Edit.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CREContingent;

bool Enabled(V& view, int nID) { return view.GetDlgItem(nID)->IsWindowEnabled(); }

// Every record made here carries a date unlike the 12/18/2026 that the harness clock gives and the
// 03/04/2027 that some tests set, so a test can tell a stamped record from an untouched one. The
// other members keep what a default CREContData holds.
CREContData Property(const char* description) {
  CREContData r;
  r.m_strDescription = description;
  r.m_strCurrentAsOf = "01/02/2003";
  return r;
}
}  // namespace

// The tests share one pattern: fill the document, open the form, act on its controls, then compare
// the record with what the form shows. Typed text reaches the record when the field loses the
// focus, so a TypeInto is followed by a move to another control before the record is read. Each
// test builds its own harness and inherits nothing from the one before.
class REContingentTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty statement has no tab and nothing to edit or delete. One Add has to create the record,
  // give it its defaults, enable the controls and mark the document modified.
  void addToANewStatement() {
    FormHarness h;
    auto v = h.Open<V>();
    QCOMPARE(TabCaptions(*v), QStringList{});
    QVERIFY(!Enabled(*v, V::IDC_DESCRIPTION));
    QVERIFY(!Enabled(*v, IDC_DELETE_RECORD));
    ClickOn(*v, IDC_ADD_RECORD);
    QCOMPARE(TabCaptions(*v), QStringList{"Property 1"});
    QCOMPARE(Shown(*v, V::IDC_LIABILITY), QString("100"));
    QCOMPARE(Shown(*v, V::IDC_OWNERSHIP), QString("100"));
    // Unlike the two percentages above, which start at 100, occupancy starts without an answer and
    // shows as blank.
    QCOMPARE(Shown(*v, V::IDC_OCCUPANCY), QString());
    QVERIFY(v->IsDlgButtonChecked(V::IDC_PRINCIPAL_INTEREST));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_FULLY_AMORTIZING));
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_INTEREST_ONLY));
    QCOMPARE(Shown(*v, V::IDC_CURRENT_AS_OF), QString("12/18/2026"));
    QVERIFY(Enabled(*v, IDC_DELETE_RECORD));
    // A new record has its second mortgage switched off, so the fields of that part stay disabled
    // although the rest of the form is enabled.
    QVERIFY(!Enabled(*v, V::IDC_SECOND_LIENHOLDER));
    QVERIFY(h.doc.IsModified());
  }

  void cashFlowFollowsTheMonthlyAmounts() {
    FormHarness h;
    h.doc.m_arrContingentRealEstate.push_back(Property("Tower"));
    // Switched on before the form opens, so that the second monthly payment can be typed further
    // down.
    h.doc.m_arrContingentRealEstate[0].m_bSecondMortgage = 1;
    // The reference points into the vector, so it is taken after the last push_back and holds as
    // long as no record is added or deleted.
    const CREContData& r = h.doc.m_arrContingentRealEstate[0];
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_MONTHLY_PAYMENT, "90");
    TypeInto(*v, V::IDC_MONTHLY_INCOME, "120");
    // Leaving the income field stores it and recalculates: 120 income less 90 payment gives 30.
    FocusOn(*v, V::IDC_DESCRIPTION);
    QCOMPARE(r.m_nCashFlow, 30);
    QCOMPARE(Shown(*v, V::IDC_CASH_FLOW), QString("30"));
    TypeInto(*v, V::IDC_SECOND_MONTHLY_PAYMENT, "40");
    FocusOn(*v, V::IDC_DESCRIPTION);
    // With the second payment the result is 120 - 90 - 40 = -10. The record holds the negative
    // number, and the form shows it in parentheses.
    QCOMPARE(r.m_nCashFlow, -10);
    QCOMPARE(Shown(*v, V::IDC_CASH_FLOW), QString("(10)"));
    // Switched off, the second payment stays in the record and counts nowhere.
    ClickOn(*v, V::IDC_SECOND_MORTGAGE);
    // The click alone recalculates, with no field losing the focus: 120 - 90 is 30 again.
    QCOMPARE(r.m_nCashFlow, 30);
    QCOMPARE(Shown(*v, V::IDC_CASH_FLOW), QString("30"));
    QCOMPARE(r.m_nSecondMonthlyPayment, 40);
    ClickOn(*v, V::IDC_SECOND_MORTGAGE);
    QCOMPARE(r.m_nCashFlow, -10);
    QCOMPARE(Shown(*v, V::IDC_CASH_FLOW), QString("(10)"));
    // The cash flow is derived, so its field must refuse typing. The cast gives null if the
    // control is not a line edit, hence the null test before isReadOnly.
    auto* cashFlow = qobject_cast<QLineEdit*>(v->GetDlgItem(V::IDC_CASH_FLOW)->GetWidget());
    QVERIFY(cashFlow != nullptr && cashFlow->isReadOnly());
  }

  void captions_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("caption");
    // Without a description the caption is numbered by the tab's position counted from one. The
    // tested record is the second, hence 2.
    QTest::newRow("empty") << ""
                           << "Property 2";
    QTest::newRow("15 characters") << "123456789012345"
                                   << "123456789012345";
    // The limit is 15 characters. The row above fits exactly and stays whole; one character more
    // is cut to the first 15 and gets three dots, so this caption ends up 18 long.
    QTest::newRow("16 characters") << "1234567890123456"
                                   << "123456789012345...";
    // The carriage return and the line feed each become a blank, which is why two blanks stand
    // between the words.
    QTest::newRow("line break") << "Tower\r\nMain St"
                                << "Tower  Main St";
    // A caption that went through a printf-style format would read %d as a placeholder and lose or
    // change it.
    QTest::newRow("percent is literal") << "50%d"
                                        << "50%d";
    // In a Qt tab text an ampersand marks the shortcut letter and is not drawn, so the caption
    // carries a plus sign in its place.
    QTest::newRow("ampersand") << "A & B"
                               << "A + B";
  }
  void captions() {
    QFETCH(QString, description);
    QFETCH(QString, caption);
    FormHarness h;
    h.doc.m_arrContingentRealEstate = {Property("First"),
                                       Property(description.toLatin1().constData())};
    auto v = h.Open<V>();
    QCOMPARE(TabCaptions(*v), (QStringList{"First", caption}));
  }

  // A click on the answer already chosen must store nothing, mark nothing modified and leave the
  // date alone. A click on the other answer does all three.
  void answerPairsStoreOnlyAChange() {
    FormHarness h;
    h.doc.m_arrContingentRealEstate.push_back(Property("Tower"));
    const CREContData& r = h.doc.m_arrContingentRealEstate[0];
    auto v = h.Open<V>();
    // Both boxes are already checked for a default record, so these two clicks are the case
    // without a change.
    ClickOn(*v, V::IDC_PRINCIPAL_INTEREST);
    ClickOn(*v, V::IDC_FULLY_AMORTIZING);
    QVERIFY(!h.doc.IsModified());
    QCOMPARE(r.m_strCurrentAsOf, std::string("01/02/2003"));

    // The clock moves after the form is open, so the date expected below can come from nothing but
    // a stamp made by the clicks that follow.
    h.services.now = {2027, 3, 4, 10, 0, 0, true};
    ClickOn(*v, V::IDC_INTEREST_ONLY);
    QCOMPARE(r.m_nPaymentType, int32{RECONTPAY_INTEREST_ONLY});
    // The two boxes of a pair exclude each other: choosing one clears the other.
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_PRINCIPAL_INTEREST));
    ClickOn(*v, V::IDC_BALLOON);
    QCOMPARE(r.m_nLoanType, int32{RECONTLOAN_BALLOON});
    ClickOn(*v, V::IDC_TAXES_NO);
    QCOMPARE(r.m_nTaxesCurrent, int32{RECONTTAXES_NOT_CURRENT});
    QVERIFY(h.doc.IsModified());
    QCOMPARE(r.m_strCurrentAsOf, std::string("03/04/2027"));
    QCOMPARE(Shown(*v, V::IDC_CURRENT_AS_OF), QString("03/04/2027"));
  }

  void percentsAreClampedTypedOrSpun() {
    FormHarness h;
    h.doc.m_arrContingentRealEstate.push_back(Property("Tower"));
    const CREContData& r = h.doc.m_arrContingentRealEstate[0];
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_OCCUPANCY, "150");
    FocusOn(*v, V::IDC_DESCRIPTION);
    // 150 is cut to 100 in the record, and the edit is rewritten to match, so the two cannot
    // disagree.
    QCOMPARE(r.m_nOccupancyPercent, 100);
    QCOMPARE(Shown(*v, V::IDC_OCCUPANCY), QString("100"));
    ClickArrow(*v, V::IDC_LIABILITY_SPIN, true);
    // The up arrow must not carry a percentage past 100.
    QCOMPARE(r.m_nLiabilityPercent, 100);
    TypeInto(*v, V::IDC_OWNERSHIP, "1");
    FocusOn(*v, V::IDC_DESCRIPTION);
    ClickArrow(*v, V::IDC_OWNERSHIP_SPIN, false);
    // From 1 the first click gives 0 and the second has to stay there, not go on to -1.
    ClickArrow(*v, V::IDC_OWNERSHIP_SPIN, false);
    QCOMPARE(r.m_nOwnershipPercent, 0);
    // Here 0 shows as every amount does, and the edit has the focus.
    QCOMPARE(Shown(*v, V::IDC_OWNERSHIP), QString());
    QCOMPARE(v->GetFocusField(), int(V::IDC_OWNERSHIP));
  }

  void percentsTakeOnlyDigits() {
    FormHarness h;
    CREContData p = Property("Tower");
    // The second liability is one of the four edits tried below and takes typing while the second
    // mortgage is on.
    p.m_bSecondMortgage = 1;
    h.doc.m_arrContingentRealEstate.push_back(p);
    auto v = h.Open<V>();
    for (int id : {V::IDC_LIABILITY, V::IDC_OWNERSHIP, V::IDC_OCCUPANCY, V::IDC_SECOND_LIABILITY}) {
      TypeInto(*v, id, "7.5,");
      // Read before the focus moves: the point and the comma are refused as they are typed, so
      // "7.5," leaves 75 and not 7 or 8.
      QCOMPARE(Shown(*v, id), QString("75"));
    }
    // An amount beside them takes its point.
    TypeInto(*v, V::IDC_MARKET_VALUE, "7.5");
    QCOMPARE(Shown(*v, V::IDC_MARKET_VALUE), QString("7.5"));
  }

  // Switching the second mortgage off disables its fields and changes the flag, but the record
  // keeps the values and the form goes on showing them. The real estate form differs here: it
  // blanks the same fields while the mortgage is off.
  void secondMortgageOffAndOnKeepsItsTexts() {
    FormHarness h;
    CREContData p = Property("Tower");
    p.m_strSecondLienholder = "Second Bank";
    p.m_nSecondBalance = 700;
    h.doc.m_arrContingentRealEstate.push_back(p);
    const CREContData& r = h.doc.m_arrContingentRealEstate[0];
    auto v = h.Open<V>();
    // Shown though switched off.
    QCOMPARE(Shown(*v, V::IDC_SECOND_LIENHOLDER), QString("Second Bank"));
    QVERIFY(!Enabled(*v, V::IDC_SECOND_LIENHOLDER));
    ClickOn(*v, V::IDC_SECOND_MORTGAGE);
    QCOMPARE(r.m_bSecondMortgage, 1);
    QVERIFY(Enabled(*v, V::IDC_SECOND_LIENHOLDER));
    QVERIFY(Enabled(*v, V::IDC_SECOND_LIABILITY_SPIN));
    ClickOn(*v, V::IDC_SECOND_MORTGAGE);
    QCOMPARE(r.m_bSecondMortgage, 0);
    QVERIFY(!Enabled(*v, V::IDC_SECOND_BALANCE));
    QCOMPARE(Shown(*v, V::IDC_SECOND_BALANCE), QString("700"));
    QCOMPARE(r.m_strSecondLienholder, std::string("Second Bank"));
  }

  void typingThenChangingTabStoresThroughTheFocusLoss() {
    FormHarness h;
    h.doc.m_arrContingentRealEstate = {Property("Tower"), Property("Barn")};
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_LIENHOLDER, "First Bank");
    // No FocusOn comes first, so the click on the tab has to take the focus from the edit itself.
    // The text must be stored before the current record changes, or "First Bank" would land in
    // Barn.
    ClickTab(*v, 1);
    QCOMPARE(v->GetCurrentRecord(), 1);
    QCOMPARE(h.doc.m_arrContingentRealEstate[0].m_strLienholder, std::string("First Bank"));
    QCOMPARE(h.doc.m_arrContingentRealEstate[0].m_strCurrentAsOf, std::string("12/18/2026"));
    QCOMPARE(Shown(*v, V::IDC_DESCRIPTION), QString("Barn"));
    // The stamp belongs to the record that was edited; Barn keeps its old date.
    QCOMPARE(Shown(*v, V::IDC_CURRENT_AS_OF), QString("01/02/2003"));
  }

  void textsOfMegabytesAreShownAndKeptWhole() {
    FormHarness h;
    std::string text;
    // The running number makes every stretch of the text different, so a part lost or moved would
    // show in the comparisons. The size is tested before each addition, so the text ends a little
    // over two million characters, with a comma and a blank last.
    for (int i = 0; text.size() < 2'000'000; ++i) text += "lot " + std::to_string(i) + ", ";
    CREContData r = Property(text.c_str());
    r.m_strLienholder = text;
    r.m_strResponsibleParty = text;
    h.doc.m_arrContingentRealEstate = {r, Property("Barn")};
    auto v = h.Open<V>();
    // The first 15 characters are "lot 0, " and "lot 1, " with seven each, and one "l".
    QCOMPARE(TabCaptions(*v), (QStringList{"lot 0, lot 1, l...", "Barn"}));
    // The field reads its whole text while Qt lays out a window of it.
    auto* line = qobject_cast<QLineEdit*>(v->GetDlgItem(V::IDC_LIENHOLDER)->GetWidget());
    QVERIFY(line->text().size() <= FormLineEdit::kWindow);
    QVERIFY(v->GetDlgItem(V::IDC_LIENHOLDER)->GetWindowText() == text);

    // Left as they are, the fields store nothing, also when the tab changes.
    FocusOn(*v, V::IDC_LIENHOLDER);
    // The widget holds no more than a window of the text. A field that stored its widget's text on
    // losing the focus would cut the record here, without a key pressed.
    FocusOn(*v, V::IDC_RESPONSIBLE_PARTY);
    FocusOn(*v, V::IDC_DESCRIPTION);
    QVERIFY(!h.doc.IsModified());
    ClickTab(*v, 1);
    ClickTab(*v, 0);
    QVERIFY(!h.doc.IsModified());
    QVERIFY(h.doc.m_arrContingentRealEstate[0].m_strLienholder == text);
    QVERIFY(h.doc.m_arrContingentRealEstate[0].m_strResponsibleParty == text);
    QVERIFY(h.doc.m_arrContingentRealEstate[0].m_strDescription == text);

    // Typed at its end, the whole text is stored with what was typed.
    FocusOn(*v, V::IDC_RESPONSIBLE_PARTY);
    QWidget* party = v->GetDlgItem(V::IDC_RESPONSIBLE_PARTY)->GetWidget();
    // End has to reach the end of the whole text, not of the window. Backspace then takes the
    // final blank and Z replaces it, so the stored text ends in ",Z" and keeps its length.
    QTest::keyClick(party, Qt::Key_End);
    QTest::keyClick(party, Qt::Key_Backspace);
    QTest::keyClick(party, 'Z');
    FocusOn(*v, V::IDC_LIENHOLDER);
    QVERIFY(h.doc.IsModified());
    QVERIFY(h.doc.m_arrContingentRealEstate[0].m_strResponsibleParty ==
            text.substr(0, text.size() - 1) + "Z");
    QVERIFY(h.doc.m_arrContingentRealEstate[0].m_strLienholder == text);
  }

  void deleteAsksAndLeavesTheOthers() {
    FormHarness h;
    h.doc.m_arrContingentRealEstate = {Property("Tower"), Property("Barn")};
    auto v = h.Open<V>();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    h.services.answers.push_back(IDYES);
    ClickOn(*v, IDC_DELETE_RECORD);
    QCOMPARE(QString::fromStdString(h.services.messages.at(0).caption), QString("Delete Property"));
    QCOMPARE(h.doc.m_arrContingentRealEstate.size(), std::size_t{1});
    // The first record is gone, so Barn moves up, becomes the current one and fills the form.
    QCOMPARE(TabCaptions(*v), QStringList{"Barn"});
    QCOMPARE(Shown(*v, V::IDC_DESCRIPTION), QString("Barn"));
  }

  void valuesSurviveSaveAndReopen() {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/Contingent.fis").toStdString();
    {
      // The block ends the first form and document before the second pair opens the file, so what
      // is shown afterwards has been read from disk.
      FormHarness h;
      auto v = h.Open<V>();
      ClickOn(*v, IDC_ADD_RECORD);
      TypeInto(*v, V::IDC_DESCRIPTION, "Tower A");
      TypeInto(*v, V::IDC_PROPERTY_TYPE, "Office");
      TypeInto(*v, V::IDC_MONTHLY_PAYMENT, "900");
      TypeInto(*v, V::IDC_MONTHLY_INCOME, "1200");
      TypeInto(*v, V::IDC_OCCUPANCY, "85");
      ClickOn(*v, V::IDC_INTEREST_ONLY);
      ClickOn(*v, V::IDC_TAXES_YES);
      FocusOn(*v, V::IDC_DESCRIPTION);
      QVERIFY(h.doc.OnSaveDocument(path));
    }
    FormHarness h;
    QVERIFY(h.doc.OnOpenDocument(path));
    auto v = h.Open<V>();
    QCOMPARE(TabCaptions(*v), QStringList{"Tower A"});
    QCOMPARE(Shown(*v, V::IDC_PROPERTY_TYPE), QString("Office"));
    QCOMPARE(Shown(*v, V::IDC_MONTHLY_PAYMENT), QString("900"));
    // The cash flow was not typed: 1200 - 900 = 300.
    QCOMPARE(Shown(*v, V::IDC_CASH_FLOW), QString("300"));
    QCOMPARE(Shown(*v, V::IDC_OCCUPANCY), QString("85"));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_INTEREST_ONLY));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_TAXES_YES));
    QCOMPARE(Shown(*v, V::IDC_CURRENT_AS_OF), QString("12/18/2026"));
  }
};

// QTEST_MAIN supplies the main function, which runs each private slot as a test, once for each row
// where a slot of the same name ending in _data exists. The class with Q_OBJECT is defined in this
// source file, so its moc output is included below it.
QTEST_MAIN(REContingentTest)
#include "REContingentTest.moc"

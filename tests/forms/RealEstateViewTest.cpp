// The real estate form: properties without an upper bound, the percentages
// and their arrows, the three amounts entered monthly or yearly, the second
// mortgage switched off and on, and the date stamp of every stored change.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "document/Formatting.h"
#include "document/REData.h"
#include "document/SectionTotals.h"
#include "forms/RealEstateView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CRealEstateView;

bool Enabled(V& view, int nID) { return view.GetDlgItem(nID)->IsWindowEnabled(); }

// The date is deliberately neither the harness clock's 12/18/2026 nor the 03/04/2027 some tests
// set, so any stamp shows up as a difference. Ownership and liability keep their default of 100
// percent, on which the totals expected below depend.
CREData Property(const char* description) {
  CREData r;
  r.m_strDescription = description;
  r.m_strCurrentAsOf = "01/02/2003";
  return r;
}

// A property with a second mortgage whose values the form must keep.
CREData Mortgaged() {
  CREData r = Property("Lake house");
  r.m_nMortgageBalance = 1000;
  r.m_bSecondMortgage = 1;
  r.m_strSecondLienholder = "Second Bank";
  r.m_nSecondBalance = 500;
  r.m_nSecondOriginalLoan = 800;
  // The liability percentage weighs the balance in the debt total: 1000 for the first mortgage and
  // 50 percent of 500 for the second make 1,250.
  r.m_nSecondLiabilityPercent = 50;
  r.m_strSecondMaturityDate = "06/30";
  // The record holds payments as yearly amounts, and the kind says how they are shown. 1200 with
  // the monthly kind appears as 100.
  r.m_nSecondPayment = 1200;
  r.m_nSecondPaymentKind = PAYKIND_MONTHLY;
  return r;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  // Counting starts with the construction, so a counter has to be made after the paints that
  // should not count have been delivered.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  // Returning false passes the event on, so the widget still paints as usual while it is counted.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// What the window shows now, from its backing store, against the window painted afresh.
bool ShowsWhatItPaints(QWidget& window) {
  // The two pictures come by different ways: the first is read from the screen, the second makes
  // the widgets paint themselves again. A region that should have been repainted and was not
  // differs between them.
  const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
  const QImage fresh = window.grab().toImage();
  // Both are brought to one format without alpha first, so that a mere difference in pixel format
  // does not count as a difference in the picture.
  return shown.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32);
}

// The edits that go blank and disabled together when the second mortgage is switched off. Its
// arrow and its monthly box are checked separately.
const int kSecondEdits[] = {V::IDC_SECOND_LIENHOLDER,    V::IDC_SECOND_BALANCE,
                            V::IDC_SECOND_ORIGINAL_LOAN, V::IDC_SECOND_LIABILITY,
                            V::IDC_SECOND_MATURITY_DATE, V::IDC_SECOND_PAYMENT};
}  // namespace

// Most tests put records into the document, open the form and then act through its controls. An
// edit stores its text when it loses the focus, so the FocusOn after a TypeInto is part of the
// action and not decoration. References into m_arrRealEstate are taken after the last record is
// added, since growth of the vector would invalidate them.
class RealEstateViewTest : public QObject {
  Q_OBJECT

 private slots:
  // With no property the form offers nothing but Add, and the total is blank, not 0. The first Add
  // creates the record, names its tab by position and sets both percentages to 100.
  void newStatementHasNoPropertyUntilAdd() {
    FormHarness h;
    auto v = h.Open<V>();
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemCount(), 0);
    QVERIFY(!Enabled(*v, V::IDC_DESCRIPTION));
    QVERIFY(!Enabled(*v, IDC_DELETE_RECORD));
    QVERIFY(!Enabled(*v, IDC_RECORD_TABS));
    QVERIFY(Enabled(*v, IDC_ADD_RECORD));
    QCOMPARE(Shown(*v, V::IDC_VALUE_TOTAL), QString());

    ClickOn(*v, IDC_ADD_RECORD);
    QCOMPARE(TabCaptions(*v), QStringList{"Real Estate 1"});
    QCOMPARE(Shown(*v, V::IDC_OWNERSHIP), QString("100"));
    QCOMPARE(Shown(*v, V::IDC_LIABILITY), QString("100"));
    QVERIFY(Enabled(*v, V::IDC_DESCRIPTION));
    // The second mortgage starts switched off, so its fields stay disabled while the others open
    // up.
    QVERIFY(!Enabled(*v, V::IDC_SECOND_LIENHOLDER));
    QVERIFY(h.doc.IsModified());
    QCOMPARE(h.doc.m_arrRealEstate.size(), std::size_t{1});
  }

  void deleteTheOnlyPropertyEmptiesTheForm() {
    FormHarness h;
    h.doc.m_arrRealEstate.push_back(Property("Farm"));
    h.doc.m_arrRealEstate[0].m_nAppraisedValue = 900;
    auto v = h.Open<V>();
    QCOMPARE(Shown(*v, V::IDC_VALUE_TOTAL), QString("900"));
    // Queued before the click, since the question is answered while the click is still being
    // handled.
    h.services.answers.push_back(IDYES);
    ClickOn(*v, IDC_DELETE_RECORD);
    // The question names the property by its description, so the user can see which one is about
    // to go. With at(0) the test fails if no question was asked.
    QCOMPARE(QString::fromStdString(h.services.messages.at(0).text),
             QString("Delete Farm.\nAre you sure?"));
    QCOMPARE(QString::fromStdString(h.services.messages.at(0).caption),
             QString("Delete Real Estate"));
    QVERIFY(h.doc.m_arrRealEstate.empty());
    QCOMPARE(TabCaptions(*v), QStringList{});
    // No record is left to take the place of the deleted one, so the fields have to be cleared;
    // otherwise Farm's values would stay visible with nothing behind them.
    QCOMPARE(Shown(*v, V::IDC_DESCRIPTION), QString());
    QCOMPARE(Shown(*v, V::IDC_VALUE_TOTAL), QString());
    QVERIFY(!Enabled(*v, V::IDC_DESCRIPTION));
    QVERIFY(!Enabled(*v, IDC_DELETE_RECORD));
  }

  void captions_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("caption");
    // The tested property is the second one, and the numbered caption counts from one.
    QTest::newRow("empty") << ""
                           << "Real Estate 2";
    QTest::newRow("ampersand") << "A & B"
                               << "A + B";
    QTest::newRow("percent is literal") << "50%d"
                                        << "50%d";
    // 130 characters are cut to 127 with no dots added. The contingent form cuts its captions at
    // 15 and does add them.
    QTest::newRow("cut at 127") << QString(130, 'x') << QString(127, 'x');
  }
  void captions() {
    QFETCH(QString, description);
    QFETCH(QString, caption);
    FormHarness h;
    h.doc.m_arrRealEstate = {Property("First"), Property(description.toLatin1().constData())};
    auto v = h.Open<V>();
    QCOMPARE(TabCaptions(*v), (QStringList{"First", caption}));
  }

  void typedDescriptionRenamesTabAndKeepsWhatFits() {
    FormHarness h;
    h.doc.m_arrRealEstate.push_back(Property(""));
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_DESCRIPTION, QString(50, 'd'));
    // Leaving the field stores the description and renames the tab in the same step. The edit has
    // taken 49 of the 50 characters typed.
    FocusOn(*v, V::IDC_COST);
    // What can be typed is what is stored.
    QCOMPARE(h.doc.m_arrRealEstate[0].m_strDescription, std::string(49, 'd'));
    QCOMPARE(TabCaptions(*v), QStringList{QString(49, 'd')});
  }

  void typedPercentIsClamped_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    for (int edit : {V::IDC_OWNERSHIP, V::IDC_LIABILITY, V::IDC_SECOND_LIABILITY}) {
      // The control id goes into the row name, because the same five inputs repeat for three edits
      // and each row needs a name of its own.
      QByteArray id = QByteArray::number(edit);
      QTest::newRow(id + " 150") << edit << "150" << 100 << "100";
      QTest::newRow(id + " 35") << edit << "35" << 35 << "35";
      // A typed zero is stored as 0 but shown as blank. Compare the arrows, which show "0".
      QTest::newRow(id + " 0") << edit << "0" << 0 << "";
      // Digits only: no point and no separator, as in an amount.
      QTest::newRow(id + " 5.5") << edit << "5.5" << 55 << "55";
      QTest::newRow(id + " 1,5") << edit << "1,5" << 15 << "15";
    }
  }
  void typedPercentIsClamped() {
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    FormHarness h;
    // The property needs its second mortgage switched on, or the second liability edit would be
    // disabled and take no typing.
    h.doc.m_arrRealEstate.push_back(Mortgaged());
    CREData& r = h.doc.m_arrRealEstate[0];
    auto v = h.Open<V>();
    TypeInto(*v, edit, typed);
    FocusOn(*v, V::IDC_DESCRIPTION);
    // Picks the member that belongs to the edit of this row.
    int32 value = edit == V::IDC_OWNERSHIP   ? r.m_nOwnershipPercent
                  : edit == V::IDC_LIABILITY ? r.m_nLiabilityPercent
                                             : r.m_nSecondLiabilityPercent;
    QCOMPARE(value, stored);
    QCOMPARE(Shown(*v, edit), shown);
    // Every row expects the stamp, also 150 typed into an ownership of 100: the value is cut back
    // to the 100 it already was, and the date still changes.
    QCOMPARE(QString::fromStdString(r.m_strCurrentAsOf), QString("12/18/2026"));
  }

  void arrowsStopAtZeroAndHundred() {
    FormHarness h;
    h.doc.m_arrRealEstate.push_back(Property("Farm"));
    CREData& r = h.doc.m_arrRealEstate[0];
    // Set before the form opens, so that the form loads 1 and two clicks down are enough to reach
    // the lower end and push against it.
    r.m_nLiabilityPercent = 1;
    auto v = h.Open<V>();
    ClickArrow(*v, V::IDC_OWNERSHIP_SPIN, true);
    // Already at 100, the up arrow has to leave it there.
    QCOMPARE(r.m_nOwnershipPercent, 100);
    QCOMPARE(Shown(*v, V::IDC_OWNERSHIP), QString("100"));
    ClickArrow(*v, V::IDC_OWNERSHIP_SPIN, false);
    QCOMPARE(r.m_nOwnershipPercent, 99);
    ClickArrow(*v, V::IDC_LIABILITY_SPIN, false);
    ClickArrow(*v, V::IDC_LIABILITY_SPIN, false);
    // The first click goes from 1 to 0, and the second must not make it -1.
    QCOMPARE(r.m_nLiabilityPercent, 0);
    // After an arrow click zero is written out as "0", while a typed zero is shown as blank.
    QCOMPARE(Shown(*v, V::IDC_LIABILITY), QString("0"));
    QVERIFY(h.doc.IsModified());
    QCOMPARE(QString::fromStdString(r.m_strCurrentAsOf), QString("12/18/2026"));
  }

  // The switch changes the flag and what is shown, not the values behind it. The edits go blank
  // while it is off, so those blanks must not be stored, or switching it on again would find
  // nothing to bring back.
  void secondMortgageOffAndOnKeepsItsValues() {
    FormHarness h;
    h.doc.m_arrRealEstate.push_back(Mortgaged());
    CREData& r = h.doc.m_arrRealEstate[0];
    auto v = h.Open<V>();
    QCOMPARE(Shown(*v, V::IDC_SECOND_LIENHOLDER), QString("Second Bank"));
    // 1200 a year divided by 12.
    QCOMPARE(Shown(*v, V::IDC_SECOND_PAYMENT), QString("100"));
    // The first mortgage counts in full with 1000, the second with 50 percent of 500, which is
    // 250.
    QCOMPARE(Shown(*v, V::IDC_DEBT_TOTAL), QString("1,250"));

    ClickOn(*v, V::IDC_SECOND_MORTGAGE);
    QCOMPARE(r.m_bSecondMortgage, 0);
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_SECOND_MORTGAGE));
    for (int id : kSecondEdits) {
      QCOMPARE(Shown(*v, id), QString());
      QVERIFY(!Enabled(*v, id));
    }
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_SECOND_PAYMENT_MONTHLY));
    QVERIFY(!Enabled(*v, V::IDC_SECOND_LIABILITY_SPIN));
    // Off, it owes nothing; its values stay in the property.
    QCOMPARE(Shown(*v, V::IDC_DEBT_TOTAL), QString("1,000"));
    QCOMPARE(r.m_strSecondLienholder, std::string("Second Bank"));
    QCOMPARE(r.m_nSecondPayment, 1200);

    // Switching it on again has to fill the fields from the record, since the edits were emptied
    // in between.
    ClickOn(*v, V::IDC_SECOND_MORTGAGE);
    QCOMPARE(r.m_bSecondMortgage, 1);
    QCOMPARE(Shown(*v, V::IDC_SECOND_LIENHOLDER), QString("Second Bank"));
    QCOMPARE(Shown(*v, V::IDC_SECOND_BALANCE), QString("500"));
    QCOMPARE(Shown(*v, V::IDC_SECOND_LIABILITY), QString("50"));
    QCOMPARE(Shown(*v, V::IDC_SECOND_PAYMENT), QString("100"));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_SECOND_PAYMENT_MONTHLY));
    QVERIFY(Enabled(*v, V::IDC_SECOND_MATURITY_DATE));
    QCOMPARE(Shown(*v, V::IDC_DEBT_TOTAL), QString("1,250"));
    QVERIFY(h.doc.IsModified());
  }

  void incomeMonthlyThenYearly() {
    FormHarness h;
    h.doc.m_arrRealEstate.push_back(Property("Farm"));
    CREData& r = h.doc.m_arrRealEstate[0];
    auto v = h.Open<V>();
    // Until monthly or yearly is chosen the form cannot tell what a number would mean, so the edit
    // waits.
    QVERIFY(!Enabled(*v, V::IDC_INCOME));
    ClickOn(*v, V::IDC_INCOME_MONTHLY);
    TypeInto(*v, V::IDC_INCOME, "50");
    FocusOn(*v, V::IDC_DESCRIPTION);
    // 50 a month is stored as 50 x 12 = 600 a year, while the edit goes on showing 50.
    QCOMPARE(r.m_nIncome, 600);
    QCOMPARE(Shown(*v, V::IDC_INCOME), QString("50"));
    // Choosing yearly changes the kind and not the stored amount, so the same 600 is now shown
    // undivided.
    ClickOn(*v, V::IDC_INCOME_YEARLY);
    QCOMPARE(r.m_nIncomeKind, int32{PAYKIND_ANNUAL});
    QCOMPARE(Shown(*v, V::IDC_INCOME), QString("600"));
    // A click on the box that is already checked takes the answer back: the kind becomes none, the
    // amount drops to 0 and the edit is disabled again.
    ClickOn(*v, V::IDC_INCOME_YEARLY);
    QCOMPARE(r.m_nIncomeKind, int32{PAYKIND_NONE});
    QCOMPARE(r.m_nIncome, 0);
    QVERIFY(!Enabled(*v, V::IDC_INCOME));
  }

  // Monthly display loses the remainder: 100 a year is 8.33 a month and shows as 8. Storing that
  // back would give 8 x 12 = 96, so an edit the user has not changed must store nothing, whether
  // the focus moves or the tab does.
  void unchangedMonthlyIncomeKeepsTheYearlyAmount() {
    FormHarness h;
    h.doc.m_arrRealEstate = {Property("Farm"), Property("Barn")};
    h.doc.m_arrRealEstate[0].m_nIncome = 100;
    h.doc.m_arrRealEstate[0].m_nIncomeKind = PAYKIND_MONTHLY;
    auto v = h.Open<V>();
    QCOMPARE(Shown(*v, V::IDC_INCOME), QString("8"));
    FocusOn(*v, V::IDC_INCOME);
    FocusOn(*v, V::IDC_DESCRIPTION);
    // Selects the second tab and then runs the change handler directly, in place of a mouse click.
    v->GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(1);
    v->OnSelchangeTab();
    QCOMPARE(h.doc.m_arrRealEstate[0].m_nIncome, 100);
    QVERIFY(!h.doc.IsModified());
    QCOMPARE(h.doc.m_arrRealEstate[0].m_strCurrentAsOf, std::string("01/02/2003"));
  }

  void amountWithoutKindAsks_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("monthlyBox");
    // The control ids are converted to int because Qt Test requires the type of each value to
    // match the type of its column.
    QTest::newRow("income") << int(V::IDC_INCOME) << "Is this Monthly Income?"
                            << "Income" << int(V::IDC_INCOME_MONTHLY);
    QTest::newRow("payment") << int(V::IDC_PAYMENT) << "Is this a Monthly Payment?"
                             << "Payment" << int(V::IDC_PAYMENT_MONTHLY);
    QTest::newRow("second payment") << int(V::IDC_SECOND_PAYMENT) << "Is this a Monthly Payment?"
                                    << "Payment" << int(V::IDC_SECOND_PAYMENT_MONTHLY);
  }
  void amountWithoutKindAsks() {
    QFETCH(int, edit);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    QFETCH(int, monthlyBox);
    FormHarness h;
    CREData r = Mortgaged();
    // The amount and the kind are taken away, but the second mortgage stays on, so its payment
    // edit is open for typing with no box checked.
    r.m_nSecondPayment = 0;
    r.m_nSecondPaymentKind = PAYKIND_NONE;
    h.doc.m_arrRealEstate.push_back(r);
    auto v = h.Open<V>();
    // The second payment can be typed before a kind is chosen; the others
    // wait for their boxes, so the edit is enabled here as a box would.
    v->EnableDlgItem(edit, TRUE);
    QVERIFY(Enabled(*v, edit));
    // Yes means monthly. The answer must be waiting before the focus moves, because leaving the
    // edit is what brings up the question.
    h.services.answers.push_back(IDYES);
    TypeInto(*v, edit, "40");
    FocusOn(*v, V::IDC_DESCRIPTION);
    // One question for one amount: taking the answer and rewriting the edit must not ask again.
    QCOMPARE(h.services.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(h.services.messages[0].text), question);
    QCOMPARE(QString::fromStdString(h.services.messages[0].caption), caption);
    const CREData& s = h.doc.m_arrRealEstate[0];
    int32 stored = edit == V::IDC_INCOME    ? s.m_nIncome
                   : edit == V::IDC_PAYMENT ? s.m_nPayment
                                            : s.m_nSecondPayment;
    // Answered as monthly, 40 is stored as 40 x 12 = 480 a year. The box is checked to match, and
    // the edit still shows 40.
    QCOMPARE(stored, 480);
    QVERIFY(v->IsDlgButtonChecked(monthlyBox));
    QCOMPARE(Shown(*v, edit), QString("40"));
  }

  void answersAndTheirBoxes() {
    FormHarness h;
    h.doc.m_arrRealEstate.push_back(Property("Farm"));
    CREData& r = h.doc.m_arrRealEstate[0];
    auto v = h.Open<V>();
    // Unanswered taxes show neither box; homestead 0 is No.
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_TAXES_YES) && !v->IsDlgButtonChecked(V::IDC_TAXES_NO));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_HOMESTEAD_NO));
    // No is already the answer, so this click must not touch the document or its date.
    ClickOn(*v, V::IDC_HOMESTEAD_NO);
    QVERIFY(!h.doc.IsModified());
    ClickOn(*v, V::IDC_TAXES_NO);
    QCOMPARE(r.m_nTaxesCurrent, int32{RETAXES_NOT_CURRENT});
    ClickOn(*v, V::IDC_HOMESTEAD_YES);
    QCOMPARE(r.m_bHomestead, 1);
    QVERIFY(v->IsDlgButtonChecked(V::IDC_HOMESTEAD_YES));
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_HOMESTEAD_NO));
    QVERIFY(h.doc.IsModified());
    QCOMPARE(QString::fromStdString(r.m_strCurrentAsOf), QString("12/18/2026"));
  }

  // What decides is whether the record changes, not whether the user typed. Two rows type a new
  // value and two type the value already there.
  void onlyStoredChangesStampTheDate_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stamped");
    QTest::newRow("changed text") << int(V::IDC_LIENHOLDER) << "Bank" << true;
    QTest::newRow("changed amount") << int(V::IDC_COST) << "1234" << true;
    QTest::newRow("same amount") << int(V::IDC_APPRAISED_VALUE) << "700" << false;
    QTest::newRow("same text") << int(V::IDC_DESCRIPTION) << "Farm" << false;
  }
  void onlyStoredChangesStampTheDate() {
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(bool, stamped);
    FormHarness h;
    // Set before the form opens, so a stamp reads 03/04/2027 and an untouched record 01/02/2003.
    h.services.now = {2027, 3, 4, 10, 0, 0, true};
    h.doc.m_arrRealEstate.push_back(Property("Farm"));
    h.doc.m_arrRealEstate[0].m_nAppraisedValue = 700;
    auto v = h.Open<V>();
    TypeInto(*v, edit, typed);
    // The focus has to go to a field other than the one typed in, or the edit would not lose it
    // and nothing would be stored.
    FocusOn(*v, edit == V::IDC_MATURITY_DATE ? V::IDC_COST : V::IDC_MATURITY_DATE);
    QCOMPARE(QString::fromStdString(h.doc.m_arrRealEstate[0].m_strCurrentAsOf),
             stamped ? QString("03/04/2027") : QString("01/02/2003"));
    // The modified flag and the date go together: a change sets both, and no change sets neither.
    QCOMPARE(h.doc.IsModified(), stamped);
  }

  void totalsFollowTheFields() {
    FormHarness h;
    h.doc.m_arrRealEstate = {Property("Farm"), Property("Barn")};
    // This value sits in the property that is not on the form; the total has to include it all the
    // same.
    h.doc.m_arrRealEstate[1].m_nAppraisedValue = 1000;
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_APPRAISED_VALUE, "2000");
    FocusOn(*v, V::IDC_MORTGAGE_BALANCE);
    // The first comparison ties the field to the total the document code computes, the second pins
    // the number itself: 2000 + 1000, with a separator.
    QCOMPARE(Shown(*v, V::IDC_VALUE_TOTAL),
             QString::fromStdString(FormatDollars(GetRealEstateValueTotal(&h.doc))));
    QCOMPARE(Shown(*v, V::IDC_VALUE_TOTAL), QString("3,000"));
    TypeInto(*v, V::IDC_OWNERSHIP, "50");
    FocusOn(*v, V::IDC_MORTGAGE_BALANCE);
    // Ownership weighs the value: 50 percent of 2000 is 1000, and Barn adds its full 1000.
    QCOMPARE(Shown(*v, V::IDC_VALUE_TOTAL), QString("2,000"));
  }

  void valuesSurviveSaveAndReopen() {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/Estate.fis").toStdString();
    {
      FormHarness h;
      // Set in this session and not in the second one, so the date found after reopening must have
      // come from the file.
      h.services.now = {2027, 3, 4, 10, 0, 0, true};
      auto v = h.Open<V>();
      ClickOn(*v, IDC_ADD_RECORD);
      TypeInto(*v, V::IDC_DESCRIPTION, "Lake & Shore");
      TypeInto(*v, V::IDC_APPRAISED_VALUE, "250000");
      TypeInto(*v, V::IDC_OWNERSHIP, "60");
      // The box is clicked before the amount is typed, because the payment edit is disabled until
      // a kind is chosen. The second mortgage is switched on before its fields for the same
      // reason.
      ClickOn(*v, V::IDC_PAYMENT_MONTHLY);
      TypeInto(*v, V::IDC_PAYMENT, "900");
      ClickOn(*v, V::IDC_SECOND_MORTGAGE);
      TypeInto(*v, V::IDC_SECOND_LIENHOLDER, "Second Bank");
      TypeInto(*v, V::IDC_SECOND_BALANCE, "4000");
      ClickOn(*v, V::IDC_TAXES_YES);
      // Adding Barn moves the form to a new record; what was entered for the first property must
      // stay with it.
      ClickOn(*v, IDC_ADD_RECORD);
      TypeInto(*v, V::IDC_DESCRIPTION, "Barn");
      FocusOn(*v, V::IDC_COST);
      QVERIFY(h.doc.OnSaveDocument(path));
    }
    FormHarness h;
    QVERIFY(h.doc.OnOpenDocument(path));
    auto v = h.Open<V>();
    // The tab shows the ampersand as a plus sign, here also for a description read from a file.
    QCOMPARE(TabCaptions(*v), (QStringList{"Lake + Shore", "Barn"}));
    QCOMPARE(Shown(*v, V::IDC_APPRAISED_VALUE), QString("250,000"));
    QCOMPARE(Shown(*v, V::IDC_OWNERSHIP), QString("60"));
    QCOMPARE(Shown(*v, V::IDC_PAYMENT), QString("900"));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_PAYMENT_MONTHLY));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_SECOND_MORTGAGE));
    QCOMPARE(Shown(*v, V::IDC_SECOND_LIENHOLDER), QString("Second Bank"));
    QCOMPARE(Shown(*v, V::IDC_SECOND_BALANCE), QString("4,000"));
    QVERIFY(v->IsDlgButtonChecked(V::IDC_TAXES_YES));
    const CREData& r = h.doc.m_arrRealEstate.at(0);
    // 900 a month is saved as 900 x 12 a year; the form divides it again for display.
    QCOMPARE(r.m_nPayment, 10800);
    QCOMPARE(r.m_strCurrentAsOf, std::string("03/04/2027"));
  }

  // The controls lie over the tab pane: an Add that left the pane's frame as it
  // was must repaint the fields and the tabs, not every label over the pane.
  void addRepaintsTheRecordNotItsLabels() {
    QApplication::setCursorFlashTime(0);  // no caret blinking between the two pictures
    FormHarness h;
    // Enough tabs that the row overflows and has to scroll when another is added.
    for (int i = 0; i < 12; ++i) h.doc.m_arrRealEstate.push_back(Mortgaged());
    auto v = h.Open<V>();
    QWidget* cost = nullptr;
    // The label is looked up by its text; the caption "Cost" has to match exactly.
    for (auto* label : v->findChildren<QLabel*>())
      if (label->text() == "Cost") cost = label;
    QVERIFY(cost != nullptr);
    auto* description = qobject_cast<QLineEdit*>(v->GetDlgItem(V::IDC_DESCRIPTION)->GetWidget());
    QVERIFY(description != nullptr);
    ClickOn(*v, IDC_ADD_RECORD);  // the tabs scroll to the end
    // Delivers the paints still waiting, so that the picture is up to date now and they are not
    // counted later.
    QCoreApplication::processEvents();
    QVERIFY(ShowsWhatItPaints(*v->window()));

    // The property shown has values again before the next Add.
    TypeInto(*v, V::IDC_DESCRIPTION, "Lake house");
    FocusOn(*v, V::IDC_COST);
    QCoreApplication::processEvents();
    PaintCounter label(cost), field(description), tabs(v->GetDlgItem(IDC_RECORD_TABS)->GetWidget());
    ClickOn(*v, IDC_ADD_RECORD);
    QCoreApplication::processEvents();
    // 12 properties from the start and two Adds make 14.
    QCOMPARE(TabCaptions(*v).back(), QString("Real Estate 14"));
    QCOMPARE(Shown(*v, V::IDC_DESCRIPTION), QString());
    // No paint at all reached the label, while the description and the tabs, which did change,
    // were painted. The picture test below completes this: fewer paints must not leave anything
    // stale on the screen.
    QCOMPARE(label.paints, 0);
    QVERIFY(field.paints > 0);
    QVERIFY(tabs.paints > 0);
    QVERIFY(ShowsWhatItPaints(*v->window()));
    // The flash time applies to the whole application, so the caret is set blinking again for the
    // tests that follow.
    QApplication::setCursorFlashTime(1000);
  }

  void manyPropertiesEachGetATab() {
    FormHarness h;
    auto v = h.Open<V>();
    // Calls the handler of the Add button directly, 200 times, with the form opened once.
    for (int i = 0; i < 200; ++i) v->OnAddRecord();
    QCOMPARE(h.doc.m_arrRealEstate.size(), std::size_t{200});
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemCount(), 200);
    // The newest record is the current one. Positions count from zero and captions from one, so
    // record 199 is "Real Estate 200".
    QCOMPARE(v->GetCurrentRecord(), 199);
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(199), std::string("Real Estate 200"));
  }
};

QTEST_MAIN(RealEstateViewTest)
#include "RealEstateViewTest.moc"

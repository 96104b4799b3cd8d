// The investments form's own rules: the fields each type shows, the type list
// that locks once a type is chosen, the market value in dollars and cents,
// and Marketable with its exchange and symbol.
#include <QComboBox>
#include <QTest>

#include "forms/InvestmentView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CInvestmentView;

// Shown for stocks and hidden for the other types. An id must not be in kAnyType as well, since
// for a bond the tests expect the two lists to behave in opposite ways.
const int kStockOnly[] = {V::IDC_SHARE_PRICE, V::IDC_MARKET_VALUE, V::IDC_INCOME,
                          V::IDC_MARKETABLE,  V::IDC_EXCHANGE,     V::IDC_SYMBOL};
const int kAnyType[] = {V::IDC_DESCRIPTION, V::IDC_QUANTITY, V::IDC_REGISTERED_TO,
                        V::IDC_PLEDGED_TO};

// isHidden() tells of the control's own hiding; isVisible() would also be false whenever a parent
// window is not shown.
bool Visible(const V& view, int nID) { return !view.GetDlgItem(nID)->GetWidget()->isHidden(); }

// A type chosen as the user does: the selection, then its notification.
void ChooseType(V& view, int index) {
  auto* combo = static_cast<QComboBox*>(view.GetDlgItem(V::IDC_TYPE)->GetWidget());
  // The list may be dropped open, as it is after a delete, so it is closed before the selection
  // changes.
  combo->hidePopup();
  combo->setCurrentIndex(index);
  // Qt emits activated() for choices made by the user, not for setCurrentIndex(), so the signal is
  // sent by hand.
  emit combo->activated(index);
}
}  // namespace

class InvestmentViewTest : public QObject {
  Q_OBJECT

 private slots:
  void fieldsOfEachType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stock");
    QTest::addColumn<QString>("quantityLabel");
    QTest::addColumn<QString>("descriptionLabel");
    QTest::newRow("stocks") << 301 << true << "Number of Shares"
                            << "Stocks Description";
    QTest::newRow("bonds") << 302 << false << "Face Value of Bond"
                           << "Bonds Description";
    QTest::newRow("mutual funds") << 303 << false << "Present Market Value"
                                  << "Mutual Funds Description";
    QTest::newRow("401k") << 304 << false << "Present Market Value"
                          << "401k Description";
    QTest::newRow("SEP/IRA") << 305 << false << "Present Market Value"
                             << "SEP/IRA Description";
    QTest::newRow("retirement funds") << 306 << false << "Present Market Value"
                                      << "Retirement Mutual Funds Description";
  }
  void fieldsOfEachType() {
    QFETCH(int, type);
    QFETCH(bool, stock);
    QFETCH(QString, quantityLabel);
    QFETCH(QString, descriptionLabel);
    FormHarness h;
    Investment& inv = h.doc.m_aInvestments[0];
    inv.nType = type;
    // dMarketValue is left unset here, so the value checked below has to come from opening the
    // view: 1000.25 * 2 = 2000.5 for a stock, the quantity 1000.25 for the rest.
    inv.dQuantity = 1000.25;
    inv.dSharePrice = 2;
    auto v = h.Open<V>();
    for (int id : kAnyType) QVERIFY(Visible(*v, id));
    for (int id : kStockOnly) QCOMPARE(Visible(*v, id), stock);
    QCOMPARE(Shown(*v, V::IDC_QUANTITY_LABEL), quantityLabel);
    QCOMPARE(Shown(*v, V::IDC_DESCRIPTION_LABEL), descriptionLabel);
    // A stock is worth its shares at their price, anything else its quantity.
    QCOMPARE(inv.dMarketValue, stock ? 2000.5 : 1000.25);
    QCOMPARE(Shown(*v, V::IDC_TOTAL), QString(stock ? "2,000.50" : "1,000.25"));
    // A typed record locks the list and starts at its description.
    QVERIFY(!v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    QVERIFY(v->GetEdit(V::IDC_DESCRIPTION)->HasFocus());
  }

  void untypedRecordShowsOnlyTheList() {
    FormHarness h;
    h.doc.m_aInvestments[0].nType = INVTYPE_NONE;
    auto v = h.Open<V>();
    for (int id : kAnyType) QVERIFY(!Visible(*v, id));
    for (int id : kStockOnly) QVERIFY(!Visible(*v, id));
    QVERIFY(v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    QVERIFY(!v->GetDlgItem(IDC_DELETE_RECORD)->IsWindowEnabled());
    QCOMPARE(v->GetCombo(V::IDC_TYPE)->GetCurSel(), -1);
  }

  // A new statement's first investment has the preset type and nothing
  // entered: its list takes any type until the borrower fills the record.
  void presetTypeLocksOnlyAFilledRecord_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    // int{} makes the cell exactly an int, because QTest checks the type of each value against its
    // column when the row is added.
    QTest::newRow("name") << int{V::IDC_DESCRIPTION} << "Acme Corp.";
    QTest::newRow("number") << int{V::IDC_QUANTITY} << "100";
    QTest::newRow("value") << int{V::IDC_SHARE_PRICE} << "12.50";
    QTest::newRow("income") << int{V::IDC_INCOME} << "300";
    QTest::newRow("registered to") << int{V::IDC_REGISTERED_TO} << "J. Borrower";
    QTest::newRow("symbol") << int{V::IDC_SYMBOL} << "ACME";
  }
  // Covers both sides of the rule: an empty record still takes another type, while one filled
  // field is enough to lock it. The inner block ends the first view and its harness before the
  // second pair is made.
  void presetTypeLocksOnlyAFilledRecord() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    {
      // A 401k first: the list is open for it.
      FormHarness h;
      auto v = h.Open<V>();
      QCOMPARE(h.doc.m_aInvestments[0].nType, int32(INVTYPE_STOCKS));
      QVERIFY(v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
      QVERIFY(v->GetCombo(V::IDC_TYPE)->GetWidget()->hasFocus());
      // The index is a place in the list, not an offset from the type code: the 401k is fourth in
      // the table of fieldsOfEachType, yet has index 4 here rather than 3.
      ChooseType(*v, 4);
      QCOMPARE(h.doc.m_aInvestments[0].nType, int32(INVTYPE_401K));
      QVERIFY(!v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    }
    FormHarness h;
    auto v = h.Open<V>();
    // Filled as a stock, the record keeps its type, now and when opened again.
    TypeInto(*v, field, typed);
    // The focus has to go to a field other than the one typed in, or the edit would not end. The
    // condition keeps this true even for a row that types into IDC_PLEDGED_TO.
    FocusOn(*v, field == V::IDC_PLEDGED_TO ? V::IDC_DESCRIPTION : V::IDC_PLEDGED_TO);
    QVERIFY(!v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    QVERIFY(h.SaveAndReopen(*v));
    QVERIFY(!v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    QVERIFY(v->GetEdit(V::IDC_DESCRIPTION)->HasFocus());
  }

  void choosingTheTypeMarksTheStatementAndLocks() {
    FormHarness h;
    h.doc.m_aInvestments[0].nType = INVTYPE_NONE;
    auto v = h.Open<V>();
    // Opening a record must not mark the statement, or the same check after the choice would prove
    // nothing.
    QVERIFY(!h.doc.IsModified());
    ChooseType(*v, 1);
    QCOMPARE(h.doc.m_aInvestments[0].nType, int32(INVTYPE_BONDS));
    QVERIFY(h.doc.IsModified());
    QVERIFY(!v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    QVERIFY(Visible(*v, V::IDC_QUANTITY) && !Visible(*v, V::IDC_SHARE_PRICE));
    QVERIFY(v->GetEdit(V::IDC_DESCRIPTION)->HasFocus());

    // Add opens the list again; keeping the preset type changes nothing.
    ClickOn(*v, IDC_ADD_RECORD);
    QVERIFY(v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    // Cleared so that the check below shows the effect of ChooseType alone, not of the earlier
    // choice.
    h.doc.SetModifiedFlag(FALSE);
    // Index 0 is Stocks, which the added record already has: the data stays as it was, yet the
    // list locks although no field is filled.
    ChooseType(*v, 0);
    QCOMPARE(h.doc.m_aInvestments[1].nType, int32(INVTYPE_STOCKS));
    QVERIFY(!h.doc.IsModified());
    QVERIFY(!v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
  }

  void stockMarketValueFollowsSharesAndPrice() {
    FormHarness h;
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_QUANTITY, "100");
    TypeInto(*v, V::IDC_SHARE_PRICE, "12.50");
    // Leaving the price stores it and works out the value: 100 * 12.50 = 1,250.00.
    FocusOn(*v, V::IDC_INCOME);
    QCOMPARE(Shown(*v, V::IDC_MARKET_VALUE), QString("1,250.00"));
    // A change to the other factor must count too: 10 * 12.50 = 125.00, which is also the total,
    // as there is one investment.
    TypeInto(*v, V::IDC_QUANTITY, "10");
    FocusOn(*v, V::IDC_INCOME);
    QCOMPARE(h.doc.m_aInvestments[0].dQuantity, 10.0);
    QCOMPARE(h.doc.m_aInvestments[0].dMarketValue, 125.0);
    QCOMPARE(Shown(*v, V::IDC_MARKET_VALUE), QString("125.00"));
    QCOMPARE(Shown(*v, V::IDC_TOTAL), QString("125.00"));
  }

  void marketableKeepsExchangeAndSymbol() {
    FormHarness h;
    Investment& inv = h.doc.m_aInvestments[0];
    SetFieldText(inv.szExchange, "NASDAQ");
    SetFieldText(inv.szSymbol, "ACME");
    // A second record is needed for the tab change below.
    h.doc.m_nInvestmentCount = 2;
    auto v = h.Open<V>();
    QCOMPARE(Shown(*v, V::IDC_EXCHANGE), QString("NASDAQ"));
    // The box starts ticked, so this click unticks it. The two texts go blank on screen while the
    // record keeps them.
    ClickOn(*v, V::IDC_MARKETABLE);
    QCOMPARE(inv.bMarketable, 0);
    QVERIFY(h.doc.IsModified());
    QCOMPARE(Shown(*v, V::IDC_EXCHANGE), QString());
    QCOMPARE(Shown(*v, V::IDC_SYMBOL), QString());
    QVERIFY(!v->GetDlgItem(V::IDC_SYMBOL)->IsWindowEnabled());
    // A tab change saves the record, but the hidden texts stay stored.
    v->GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(1);
    // The test moves the tab itself, so it also calls the handler that follows a user's click on a
    // tab.
    v->OnSelchangeTab();
    QVERIFY(v->GetDlgItem(V::IDC_SYMBOL)->IsWindowEnabled());
    v->GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(0);
    v->OnSelchangeTab();
    // Ticking again fills the boxes from the record; had the tab change saved the blank boxes,
    // both texts would be lost.
    ClickOn(*v, V::IDC_MARKETABLE);
    QCOMPARE(inv.bMarketable, 1);
    QCOMPARE(Shown(*v, V::IDC_EXCHANGE), QString("NASDAQ"));
    QCOMPARE(Shown(*v, V::IDC_SYMBOL), QString("ACME"));
  }

  void exchangeChosenFromTheList() {
    FormHarness h;
    auto v = h.Open<V>();
    auto* combo = static_cast<QComboBox*>(v->GetDlgItem(V::IDC_EXCHANGE)->GetWidget());
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    QCOMPARE(FieldText(h.doc.m_aInvestments[0].szExchange), std::string("NIKKEI"));
    QVERIFY(h.doc.IsModified());
  }

  void deletingTheOnlyInvestmentOpensTheList() {
    FormHarness h;
    SetFieldText(h.doc.m_aInvestments[0].szDescription, "Acme");
    auto v = h.Open<V>();
    QVERIFY(v->GetDlgItem(IDC_DELETE_RECORD)->IsWindowEnabled());
    // The answer is queued before the click, since Delete asks its question while the click is
    // being handled.
    h.services.answers.push_back(IDYES);
    ClickOn(*v, IDC_DELETE_RECORD);
    // The only record is reset rather than left typed: element 0 now has no type, so the fields
    // are hidden and the list drops open for a new choice.
    QCOMPARE(h.doc.m_aInvestments[0].nType, int32(INVTYPE_NONE));
    QVERIFY(!Visible(*v, V::IDC_DESCRIPTION));
    QVERIFY(!v->GetDlgItem(IDC_DELETE_RECORD)->IsWindowEnabled());
    QVERIFY(v->GetDlgItem(V::IDC_TYPE)->IsWindowEnabled());
    QVERIFY(v->GetCombo(V::IDC_TYPE)->GetDroppedState());
  }
};

QTEST_MAIN(InvestmentViewTest)
#include "InvestmentViewTest.moc"

// The grid rules on a small other-liabilities form made for the test: five
// rows, each with its own payment block, and the balance total.
#include <QLineEdit>
#include <QTest>

#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "forms/GridFormView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Must stay at 10 or below: the id bases below are 10 apart, so an eleventh row's IDC_DESC + 10
// would be IDC_BALANCE + 0.
constexpr int kRows = 5;
// Row r's controls: these ids plus r.
enum : int {
  IDC_DESC = 200,
  IDC_BALANCE = 210,
  IDC_MONTHLY = 220,
  IDC_ANNUAL = 230,
  IDC_PAYMENT = 240,
  IDC_TOTAL = 250
};

// Row r sits at y = 36 + 18 * r, so the last row (r = 4) starts at 108 and ends at 120, clear of
// the total box at 130.
std::vector<DlgItem> Items() {
  std::vector<DlgItem> items{{IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 300, 24},
                             {IDC_TOTAL, Ctl::TotalBox, "", 200, 130, 60, 12}};
  for (int r = 0; r < kRows; ++r) {
    int y = 36 + 18 * r;
    items.push_back({IDC_DESC + r, Ctl::Edit, "", 10, y, 90, 12});
    items.push_back({IDC_BALANCE + r, Ctl::MoneyEdit, "", 105, y, 50, 12});
    items.push_back({IDC_MONTHLY + r, Ctl::AutoCheckBox, "Monthly", 160, y, 40, 10});
    items.push_back({IDC_ANNUAL + r, Ctl::AutoCheckBox, "Annual", 205, y, 40, 10});
    items.push_back({IDC_PAYMENT + r, Ctl::MoneyEdit, "", 250, y, 50, 12, CS_DISABLED});
  }
  return items;
}
// Defined before kTemplate, which is built from it: objects in one file are initialised in the
// order of their definitions.
const std::vector<DlgItem> kItems = Items();
const DlgTemplate kTemplate{320, 150, kItems};

// The lambda gives the bindings of row r by adding r to the same base ids, so one description of a
// row serves all five.
GridFormPlan ProbePlan() {
  GridFormPlan plan;
  plan.SetRows(&CWortholioDoc::m_aOtherLiabilities, kRows, [](int r) {
    return std::vector<FieldBinding<OtherLiability>>{
        ReadAs(Bind(IDC_DESC + r, &OtherLiability::szDescription), 50, 50),
        Bind(IDC_BALANCE + r, &OtherLiability::nBalance),
        BindPayment({IDC_MONTHLY + r, IDC_ANNUAL + r, IDC_PAYMENT + r}, &OtherLiability::nPayment,
                    &OtherLiability::nPaymentKind)};
  });
  plan.totalBox = IDC_TOTAL;
  plan.total = [](const CWortholioDoc& d) { return GetOtherLiabilitiesTotal(&d); };
  return plan;
}

class CGridProbe : public CGridFormView {
 public:
  explicit CGridProbe(QWidget* parent)
      : CGridFormView(parent, kTemplate, "Other Liabilities", 18, ProbePlan()) {}
};
}  // namespace

class GridFormTest : public QObject {
  Q_OBJECT

 private slots:
  void showsEveryRowAndRefreshesTheTotal() {
    FormHarness h;
    // Set before Open so that the view loads them; 500 + 250 makes the 750 expected in the total.
    h.doc.m_aOtherLiabilities[1].nBalance = 500;
    h.doc.m_aOtherLiabilities[4].nBalance = 250;
    SetFieldText(h.doc.m_aOtherLiabilities[4].szDescription, "Loan");
    auto v = h.Open<CGridProbe>();
    QCOMPARE(Shown(*v, IDC_DESC + 4), QString("Loan"));
    QCOMPARE(Shown(*v, IDC_BALANCE + 1), QString::fromStdString(FormatDollars(500)));
    QCOMPARE(Shown(*v, IDC_TOTAL), QString::fromStdString(FormatDollars(750)));

    TypeInto(*v, IDC_BALANCE + 1, "");
    // Moving the focus ends the edit: the emptied balance is stored as 0 and the total drops to
    // row 4's 250.
    FocusOn(*v, IDC_DESC);
    QCOMPARE(h.doc.m_aOtherLiabilities[1].nBalance, 0);
    QCOMPARE(Shown(*v, IDC_TOTAL), QString::fromStdString(FormatDollars(250)));
    QVERIFY(h.doc.IsModified());
    // Id 243 belongs to row 3, while a control outside the rows gives -1.
    QCOMPARE(v->RowOf(IDC_PAYMENT + 3), 3);
    QCOMPARE(v->RowOf(IDC_TOTAL), -1);
  }

  void eachRowHasItsOwnPaymentBlock() {
    FormHarness h;
    auto v = h.Open<CGridProbe>();
    ClickOn(*v, IDC_MONTHLY + 2);
    for (int r = 0; r < kRows; ++r)
      QCOMPARE(bool(v->GetEdit(IDC_PAYMENT + r)->IsWindowEnabled()), r == 2);
    TypeInto(*v, IDC_PAYMENT + 2, "100");
    FocusOn(*v, IDC_DESC);
    // With Monthly ticked the document holds the yearly sum, 100 * 12 = 1200, while the box goes
    // on showing 100.
    QCOMPARE(h.doc.m_aOtherLiabilities[2].nPayment, 1200);
    QCOMPARE(Shown(*v, IDC_PAYMENT + 2), QString("100"));
    ClickOn(*v, IDC_ANNUAL + 3);
    // A second click on Monthly unticks it, which clears row 2's amount and kind; row 3's Annual
    // stays as chosen.
    ClickOn(*v, IDC_MONTHLY + 2);
    QCOMPARE(h.doc.m_aOtherLiabilities[2].nPayment, 0);
    QCOMPARE(h.doc.m_aOtherLiabilities[2].nPaymentKind, PAYKIND_NONE);
    QCOMPARE(h.doc.m_aOtherLiabilities[3].nPaymentKind, PAYKIND_ANNUAL);
    QCOMPARE(v->IsDlgButtonChecked(IDC_MONTHLY + 2), 0);
  }

  void descriptionsAreTypedAndReadWithTheFormsWidths() {
    FormHarness h;
    auto v = h.Open<CGridProbe>();
    auto* line = static_cast<QLineEdit*>(v->GetDlgItem(IDC_DESC + 3)->GetWidget());
    QCOMPARE(line->maxLength(), 50);
    QString fifty(50, 'x');
    TypeInto(*v, IDC_DESC + 3, fifty);
    FocusOn(*v, IDC_BALANCE);
    // The control admits 50 characters but the record keeps 49, so the last one typed is dropped
    // on storing.
    QCOMPARE(QString(h.doc.m_aOtherLiabilities[3].szDescription), fifty.left(49));
  }
};

QTEST_MAIN(GridFormTest)
#include "GridFormTest.moc"

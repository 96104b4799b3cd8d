// What a person enters in the cash, investments, receivables and life
// insurance forms is in the statement file: typed, saved, opened again and
// shown again by the same forms.
#include <QComboBox>
#include <QTest>

#include <utility>
#include <vector>

#include "document/Formatting.h"
#include "forms/CashView.h"
#include "forms/InsuranceView.h"
#include "forms/InvestmentView.h"
#include "forms/ReceivableView.h"
#include "tests/support/TempFolder.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// A field, what is typed into it, and what it shows afterwards.
struct Entry {
  int id;
  QString typed;
  QString shown;
};

// Fields store themselves when they lose the focus, so the last entry is still pending when this
// returns. Callers move the focus on before they count on the document holding it.
void Enter(CFormView& view, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) TypeInto(view, e.id, e.typed);
}

// A mismatch ends this helper at once, but the calling test runs on to its next statement and is
// reported as failed.
void Expect(const CFormView& view, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    QVERIFY2(Shown(view, e.id) == e.shown,
             qPrintable(QString("field %1 shows '%2'").arg(e.id).arg(Shown(view, e.id))));
}

// Picks a list entry as a user would. Qt sends activated only for a user's choice, not for
// setCurrentIndex, so the signal is emitted by hand once the index is set.
void Choose(CFormView& view, int nID, int index) {
  auto* combo = static_cast<QComboBox*>(view.GetDlgItem(nID)->GetWidget());
  view.GotoDlgCtrl(nID);
  combo->hidePopup();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Calls the selection handler itself instead of counting on SetCurSel to notify the form. The
// selection must be set first.
void ShowTab(CTabbedFormView& view, int index) {
  view.GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(index);
  view.OnSelchangeTab();
}

// Text has to come back exactly as typed, ampersand included, while the balance comes back with
// separators: 25000 as 25,000.
const std::vector<Entry> kCash = {
    {CCashView::IDC_INSTITUTION, "Smith & Sons Bank", "Smith & Sons Bank"},
    {CCashView::IDC_ADDRESS, "1 Main St, Austin", "1 Main St, Austin"},
    {CCashView::IDC_ACCOUNT_NUMBER, "12-345", "12-345"},
    {CCashView::IDC_BALANCE, "25000", "25,000"},
};
// Quantity and share price are shown with two decimals. Their product, 100 x 12.5 = 1250, is the
// market value checked after the file is opened again.
const std::vector<Entry> kStock = {
    {CInvestmentView::IDC_DESCRIPTION, "Acme common", "Acme common"},
    {CInvestmentView::IDC_QUANTITY, "100", "100.00"},
    {CInvestmentView::IDC_SHARE_PRICE, "12.5", "12.50"},
    {CInvestmentView::IDC_INCOME, "300", "300"},
    {CInvestmentView::IDC_SYMBOL, "ACM", "ACM"},
    {CInvestmentView::IDC_REGISTERED_TO, "J. Borrower", "J. Borrower"},
    {CInvestmentView::IDC_PLEDGED_TO, "First Bank", "First Bank"},
};
const std::vector<Entry> kReceivable = {
    {CReceivableView::IDC_DEBTOR_NAME, "Jo Roe", "Jo Roe"},
    {CReceivableView::IDC_DEBTOR_ADDRESS, "2 Elm St", "2 Elm St"},
    {CReceivableView::IDC_ORIGINATION_DATE, "3/2019", "3/2019"},
    {CReceivableView::IDC_PAYOFF_DATE, "3/2029", "3/2029"},
    {CReceivableView::IDC_AMOUNT_OWING, "7000", "7,000"},
    {CReceivableView::IDC_DEBT_NATURE, "Loan", "Loan"},
    {CReceivableView::IDC_COLLATERAL, "Boat", "Boat"},
};
// Cash value and loan are chosen so that their difference, 8000 - 2000 = 6000, can be checked as
// the net cash value.
const std::vector<Entry> kPolicy = {
    {CInsuranceView::IDC_COMPANY, "Acme Life", "Acme Life"},
    {CInsuranceView::IDC_INSURED, "J. Borrower", "J. Borrower"},
    {CInsuranceView::IDC_BENEFICIARY, "M. Borrower", "M. Borrower"},
    {CInsuranceView::IDC_FACE_AMOUNT, "100000", "100,000"},
    {CInsuranceView::IDC_CASH_VALUE, "8000", "8,000"},
    {CInsuranceView::IDC_LOAN_AMOUNT, "2000", "2,000"},
};
}  // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests.
class AssetFormsSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void valuesSurviveSaveAndOpen() {
    TempFolder folder;
    const std::string path = folder.File("assets.fis");
    {
      // The first harness and its document end with this block, so whatever the second harness
      // shows further down must have come from the file.
      FormHarness h;
      {
        // The view lives in its own block and is gone before the next form opens on the same
        // document.
        auto v = h.Open<CCashView>();
        Enter(*v, kCash);
        // Index 2 is the entry that must read Certificate of Deposit after the file is opened.
        Choose(*v, CCashView::IDC_ACCOUNT_TYPE, 2);
        FocusOn(*v, CCashView::IDC_INSTITUTION);
        ClickOn(*v, CCashView::IDC_PLEDGED_YES);
      }
      {
        auto v = h.Open<CInvestmentView>();
        Enter(*v, kStock);
        // One investment of every other type, each with its description and amount.
        for (int index = 1; index < 6; ++index) {
          // The form starts with one record, the stock above, so five adds make the six records
          // counted later.
          ClickOn(*v, IDC_ADD_RECORD);
          Choose(*v, CInvestmentView::IDC_TYPE, index);
          TypeInto(*v, CInvestmentView::IDC_DESCRIPTION, QString("Holding %1").arg(index));
          // Gives every added record its own amount with cents, for instance 3000.25 for index 3,
          // so mixed-up records or lost cents would show.
          TypeInto(*v, CInvestmentView::IDC_QUANTITY, QString("%1.25").arg(index * 1000));
        }
        // The quantity typed last still has the focus, and leaving it is what stores it.
        FocusOn(*v, CInvestmentView::IDC_REGISTERED_TO);
      }
      {
        auto v = h.Open<CReceivableView>();
        Enter(*v, kReceivable);
        ClickOn(*v, CReceivableView::IDC_RELATED);
        FocusOn(*v, CReceivableView::IDC_DEBTOR_NAME);
      }
      {
        auto v = h.Open<CInsuranceView>();
        Enter(*v, kPolicy);
        ClickOn(*v, CInsuranceView::IDC_PLEDGED);
        FocusOn(*v, CInsuranceView::IDC_COMPANY);
      }
      // Checked before the save, while the entries are still unsaved changes.
      QVERIFY(h.doc.IsModified());
      QVERIFY(h.doc.OnSaveDocument(path));
    }

    FormHarness h;
    // Opens into a document that had none of the entries.
    QVERIFY(h.doc.OnOpenDocument(path));
    {
      auto v = h.Open<CCashView>();
      Expect(*v, kCash);
      QCOMPARE(Shown(*v, CCashView::IDC_ACCOUNT_TYPE), QString("Certificate of Deposit"));
      QVERIFY(v->IsDlgButtonChecked(CCashView::IDC_PLEDGED_YES));
    }
    {
      auto v = h.Open<CInvestmentView>();
      // The stock plus the five added records.
      QCOMPARE(v->GetRecordCount(), 6);
      Expect(*v, kStock);
      QCOMPARE(Shown(*v, CInvestmentView::IDC_MARKET_VALUE), QString("1,250.00"));
      // Nothing above sets the marketable box or the exchange, so both checks cover values the
      // stock record has without any input from the test.
      QVERIFY(v->IsDlgButtonChecked(CInvestmentView::IDC_MARKETABLE));
      QCOMPARE(Shown(*v, CInvestmentView::IDC_EXCHANGE), QString("NYSE"));
      // Stocks at position 0 keeps the array in step with the tab indexes; the loop reads
      // positions 1 to 5, in the order of the type list used when the records were added.
      const char* types[] = {"Stocks", "Bonds",  "Mutual Funds", "Retirement Mutual Funds",
                             "401k",   "SEP/IRA"};
      for (int index = 1; index < 6; ++index) {
        ShowTab(*v, index);
        QCOMPARE(Shown(*v, CInvestmentView::IDC_TYPE), QString(types[index]));
        QCOMPARE(Shown(*v, CInvestmentView::IDC_DESCRIPTION), QString("Holding %1").arg(index));
        // For index 3 this expects the text FormatCents makes of 3000.25.
        QCOMPARE(Shown(*v, CInvestmentView::IDC_QUANTITY),
                 QString::fromStdString(FormatCents(index * 1000 + 0.25)));
      }
    }
    {
      auto v = h.Open<CReceivableView>();
      Expect(*v, kReceivable);
      QVERIFY(v->IsDlgButtonChecked(CReceivableView::IDC_RELATED));
    }
    {
      auto v = h.Open<CInsuranceView>();
      Expect(*v, kPolicy);
      QCOMPARE(Shown(*v, CInsuranceView::IDC_NET_CASH_VALUE), QString("6,000"));
      QVERIFY(v->IsDlgButtonChecked(CInsuranceView::IDC_PLEDGED));
    }
  }
};

// Makes a main that runs the class. The moc file is included below because a class with Q_OBJECT
// is defined in this .cpp file.
QTEST_MAIN(AssetFormsSaveTest)
#include "AssetFormsSaveTest.moc"

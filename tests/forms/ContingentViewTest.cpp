// The contingent liabilities form's own rules: the four type boxes as a group
// of one whose choice is a change of the statement, the captions of purpose
// and to whom, and printing routed through the document as on every form.
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "document/PrintEntry.h"
#include "document/SectionTotals.h"
#include "forms/AutoView.h"
#include "forms/ContingentView.h"
#include "platform/core/PrintInfo.h"
#include "platform/qt/PrintLoop.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CContingentView;
// The order carries meaning: index k holds the box of type k + 1. Ticked turns an index back into
// a type, and typeGroup finds its box with clicked - 1, so clicked 3 gives index 2, the lease box.
// Moving an entry would make both disagree with nType.
const int kTypeBoxes[] = {V::IDC_TYPE_ENDORSER, V::IDC_TYPE_GUARANTOR, V::IDC_TYPE_LEASE,
                          V::IDC_TYPE_OTHER};

// The boxes ticked, as the types they stand for: "2" for Guarantor alone.
QString Ticked(V& view) {
  QString out;
  // The loop reads all four boxes instead of stopping at the first one ticked. If the group ever
  // left two on, the text would be "23", say, and the comparison with a single digit would fail.
  for (int k = 0; k < 4; ++k)
    if (view.IsDlgButtonChecked(kTypeBoxes[k])) out += QString::number(k + 1);
  return out;
}

// The document's print entry as the print library would be, noting each call.
struct RecordingEntry : IStatementPrinting {
  // Notes the call before answering, so a refused request is recorded too. The page limit of 2 is
  // set whatever the answer is; it matters once the answer is TRUE, when the run is expected to
  // ask for pages 1 and 2.
  BOOL PreparePrinting(CWortholioDoc* doc, CPrintInfo* pInfo) override {
    prepared.push_back(pInfo->m_bPreview ? "preview" : "print");
    preparedDoc = doc;
    pInfo->SetMaxPage(2);
    return answer;
  }
  BOOL PrintPage(CWortholioDoc*, int page, CDC*) override {
    pages.push_back(page);
    return TRUE;
  }
  void EndPrinting(CWortholioDoc*) override { ++ends; }
  // Starts as a refusal, which the first half of the printing test relies on. The test sets it to
  // TRUE before it runs the real job.
  BOOL answer = FALSE;
  std::vector<std::string> prepared;
  CWortholioDoc* preparedDoc = nullptr;
  std::vector<int> pages;
  int ends = 0;
};

// The number is the one in the rows of printingRunsThroughTheDocument_data: 0 opens the contingent
// liabilities, anything else the automobiles. Both come back as the base class, so one test body
// drives either form.
std::unique_ptr<CFormView> OpenForm(FormHarness& h, int form) {
  if (form == 0) return h.Open<V>();
  return h.Open<CAutoView>();
}
}  // namespace

class ContingentViewTest : public QObject {
  Q_OBJECT

 private slots:
  void typeGroup_data();
  void typeGroup();
  void typeWithoutBoxIsKept_data();
  void typeWithoutBoxIsKept();
  void recordAddedAfterDeleteHasNoType();
  void captions_data();
  void captions();
  void valuesSurviveSaveAndReopen();
  void printingRunsThroughTheDocument_data();
  void printingRunsThroughTheDocument();
};

// The last column is false exactly where the clicked box already stands for the stored type: a
// click that changes nothing must not mark the statement.
void ContingentViewTest::typeGroup_data() {
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("clicked");  // the type of the box clicked
  QTest::addColumn<bool>("marked");
  QTest::newRow("guarantor over endorser") << int(CONTINGENT_ENDORSER) << 2 << true;
  QTest::newRow("lease over guarantor") << int(CONTINGENT_GUARANTOR) << 3 << true;
  QTest::newRow("other over none") << int(CONTINGENT_NONE) << 4 << true;
  QTest::newRow("endorser again") << int(CONTINGENT_ENDORSER) << 1 << false;
  QTest::newRow("other again") << int(CONTINGENT_OTHER) << 4 << false;
}

void ContingentViewTest::typeGroup() {
  QFETCH(int, stored);
  QFETCH(int, clicked);
  QFETCH(bool, marked);
  FormHarness h;
  // Written straight into the record before the form opens, so the form first shows it as stored
  // data, and the modified flag checked at the end can only come from the click.
  h.doc.m_aContingentLiabilities[0].nType = stored;
  auto view = h.Open<V>();
  // Type 0 has no box, so an empty text is expected there, not "0".
  QCOMPARE(Ticked(*view), stored == 0 ? QString() : QString::number(stored));
  ClickOn(*view, kTypeBoxes[clicked - 1]);
  QCOMPARE(h.doc.m_aContingentLiabilities[0].nType, clicked);
  QCOMPARE(Ticked(*view), QString::number(clicked));
  // A new type must not be lost on close: the statement asks to be saved.
  QCOMPARE(h.doc.IsModified(), marked);
}

void ContingentViewTest::typeWithoutBoxIsKept_data() {
  QTest::addColumn<int>("stored");
  QTest::newRow("freed slot") << int(CONTINGENT_NONE);
  // The boxes stand for types 1 to 4, so 9 matches none of them and must come through untouched.
  QTest::newRow("unknown type from a file") << 9;
}

void ContingentViewTest::typeWithoutBoxIsKept() {
  QFETCH(int, stored);
  FormHarness h;
  // Two records are needed so that there is a second tab to leave the first record for.
  h.doc.m_nContingentCount = 2;
  h.doc.m_aContingentLiabilities[0].nType = stored;
  auto view = h.Open<V>();
  QCOMPARE(Ticked(*view), QString());
  // Changing tabs is the moment when the form could write its boxes back. With no box ticked, a
  // plain write back would replace 9 by "none"; the checks below demand that the type stays and
  // nothing is marked.
  ClickTab(*view, 1);
  QCOMPARE(h.doc.m_aContingentLiabilities[0].nType, stored);
  // The second record's type is not set here: the tick shows the type a fresh document already
  // holds in that slot.
  QCOMPARE(Ticked(*view), QString("1"));
  QVERIFY(!h.doc.IsModified());
}

// Follows slot 2 through a delete and an add. The count goes 3, 2, 3, so the added record lands in
// the slot just freed, which must hold no type. The second add takes slot 3, never used before and
// still holding its preset type.
void ContingentViewTest::recordAddedAfterDeleteHasNoType() {
  FormHarness h;
  h.doc.m_nContingentCount = 3;
  auto view = h.Open<V>();
  ClickTab(*view, 2);
  // The reply is queued ahead of the click, because the delete asks its question while the click
  // is being handled.
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);
  QCOMPARE(h.doc.m_nContingentCount, 2);
  ClickOn(*view, IDC_ADD_RECORD);
  QCOMPARE(view->GetCurrentRecord(), 2);
  QCOMPARE(Ticked(*view), QString());
  QCOMPARE(h.doc.m_aContingentLiabilities[2].nType, int(CONTINGENT_NONE));
  // A record added into a preset slot shows its preset type.
  ClickOn(*view, IDC_ADD_RECORD);
  QCOMPARE(Ticked(*view), QString("1"));
}

void ContingentViewTest::captions_data() {
  QTest::addColumn<QString>("purpose");
  QTest::addColumn<QString>("toWhom");
  QTest::addColumn<QString>("caption");
  QTest::newRow("both") << "Lease"
                        << "Acme"
                        << "Lease-Acme";
  QTest::newRow("purpose only") << "Lease"
                                << ""
                                << "Lease";
  QTest::newRow("to whom only keeps the default") << ""
                                                  << "Acme"
                                                  << "Contigent Liabilities 1";
}

void ContingentViewTest::captions() {
  QFETCH(QString, purpose);
  QFETCH(QString, toWhom);
  QFETCH(QString, caption);
  FormHarness h;
  auto view = h.Open<V>();
  TypeInto(*view, V::IDC_PURPOSE, purpose);
  TypeInto(*view, V::IDC_TO_WHOM, toWhom);
  // Moving on to a third field makes To Whom lose the focus, so its text is taken over before the
  // tab is read.
  FocusOn(*view, V::IDC_MATURITY_DATE);
  QCOMPARE(TabCaptions(*view), QStringList({caption}));
}

void ContingentViewTest::valuesSurviveSaveAndReopen() {
  FormHarness h;
  auto view = h.Open<V>();
  TypeInto(*view, V::IDC_PURPOSE, "Car loan");
  TypeInto(*view, V::IDC_TO_WHOM, "Son");
  TypeInto(*view, V::IDC_MATURITY_DATE, "6/2009");
  TypeInto(*view, V::IDC_AMOUNT, "9000");
  ClickOn(*view, V::IDC_TYPE_GUARANTOR);
  ClickOn(*view, IDC_PAY_MONTHLY);
  TypeInto(*view, V::IDC_PAYMENT, "150");
  ClickOn(*view, IDC_ADD_RECORD);
  ClickOn(*view, V::IDC_TYPE_OTHER);

  QVERIFY(h.SaveAndReopen(*view));
  QCOMPARE(TabCaptions(*view), QStringList({"Car loan-Son", "Contigent Liabilities 2"}));
  QCOMPARE(Shown(*view, V::IDC_MATURITY_DATE), QString("6/2009"));
  QCOMPARE(Shown(*view, V::IDC_AMOUNT), QString("9,000"));
  QCOMPARE(Ticked(*view), QString("2"));
  QCOMPARE(Shown(*view, V::IDC_PAYMENT), QString("150"));
  // The payment is kept as a yearly amount: 150 a month is stored as 150 x 12 = 1800, while the
  // reopened form shows 150 again.
  QCOMPARE(h.doc.m_aContingentLiabilities[0].nPayment, 1800);
  // The second record was given only a type, so the total equals the first record's amount.
  QCOMPARE(Shown(*view, V::IDC_BALANCE_TOTAL), QString("9,000"));
  ClickTab(*view, 1);
  QCOMPARE(Ticked(*view), QString("4"));
}

void ContingentViewTest::printingRunsThroughTheDocument_data() {
  QTest::addColumn<int>("form");
  QTest::newRow("contingent liabilities") << 0;
  QTest::newRow("automobiles") << 1;
}

// Runs in two halves on one recording entry: first both menu commands with the answer FALSE, then
// a whole print job with TRUE. The entry is installed before either command, since the form is
// expected to reach it through the document.
void ContingentViewTest::printingRunsThroughTheDocument() {
  QFETCH(int, form);
  FormHarness h;
  RecordingEntry entry;
  SetStatementPrinting(&entry);
  std::unique_ptr<CFormView> view = OpenForm(h, form);

  // Refused by the document (a blocker, or the purpose dialog cancelled):
  // Print and Print Preview stop there.
  CSharedPrinter shared;
  view->OnFilePrintPreview(shared);
  view->OnFilePrint(shared);
  // The order is that of the two calls above, and the texts come from m_bPreview, so this also
  // proves that each command sets the flag its own way.
  QCOMPARE(entry.prepared, (std::vector<std::string>{"preview", "print"}));
  QCOMPARE(entry.preparedDoc, &h.doc);
  QVERIFY(entry.pages.empty());

  // Accepted: every page is printed by the document's entry, and the run ends.
  entry.answer = TRUE;
  QTemporaryDir folder;
  // The job is written as a PDF into a temporary folder, so the test needs no real printer.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("run.pdf"));
  CPrintInfo info;
  info.m_bDirect = TRUE;
  const bool printed = RunPrintJob(view.get(), info, printer);
  SetStatementPrinting(nullptr);
  QVERIFY(printed);
  QCOMPARE(entry.pages, (std::vector<int>{1, 2}));
  QCOMPARE(entry.ends, 1);
}

QTEST_MAIN(ContingentViewTest)
#include "ContingentViewTest.moc"

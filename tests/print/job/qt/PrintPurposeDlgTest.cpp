// The print-purpose dialog: its texts, the purpose's button, the SBA rule, the
// statement date, and the dialog run by the document's print entry.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "document/WortholioDoc.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/ProgramFolder.h"
#include "print/BankLogo.h"
#include "print/DocumentPrinting.h"
#include "print/PrintPurposeDlg.h"
#include "print/PrintPurposeRunner.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Statements.h"
#include "tests/support/qt/Dialogs.h"

namespace {

// Exercises the dialog that asks why a statement is being printed, first as an object on its own
// and finally through the document's PreparePrinting. The fixture's document holds the date the
// dialog shows and changes, and the fake services name that document as the active one. Most tests
// build a dialog, set its public fields, call OnInitDialog to turn them into captions and checked
// buttons, then look controls up by object name. The last test installs the dialog as the print
// entry's runner, so its handlers act from inside the modal run.
class PrintPurposeDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallStatementPrinting(BankFilesIn(GetProgramFolder()));
    services.activeDocument = &doc;
    doc.m_AsOfDate = AsOfDate{3, 15, 2006};
  }
  // The runner is set through a free function and would outlive this test, so it is taken out
  // again. EndPrinting runs while doc still exists, because the last test finishes with a print
  // job current.
  void TearDown() override {
    SetPrintPurposeRunner(nullptr);
    doc.EndPrinting();
  }

  // Each control's object name is its numeric ID as text. The result is null when there is no such
  // child, and callers other than the first test use it unchecked.
  static QRadioButton* Radio(CPrintPurposeDlg& dlg, int nID) {
    return dlg.findChild<QRadioButton*>(QString::number(nID));
  }
  // Gathers the checked buttons in a fixed order instead of stopping at the first, so that no
  // button checked, or two at once, also shows up as a mismatch.
  static std::vector<int> Checked(CPrintPurposeDlg& dlg) {
    std::vector<int> ids;
    for (int nID : {IDC_SPARE_COPY, IDC_ANNUAL_REPORTING, IDC_NEW_COMMERCIAL_LOAN, IDC_SBA_LOAN})
      if (Radio(dlg, nID)->isChecked()) ids.push_back(nID);
    return ids;
  }

  // Declared before doc, so the services exist when the document is constructed and are still
  // there when it is destroyed.
  FakeServices services;
  CWortholioDoc doc;
};

TEST_F(PrintPurposeDlgTest, ControlsCarryTheirIdsAndTexts) {
  CPrintPurposeDlg dlg(nullptr, &doc);
  // These are the values before OnInitDialog runs. Purpose 4 is the spare copy, and the title here
  // is a third text that OnInitDialog replaces with one for print or preview.
  EXPECT_EQ(dlg.m_nPurpose, 4);
  EXPECT_EQ(dlg.m_bSbaAllowed, 1);
  EXPECT_EQ(dlg.m_bPreview, 1);
  EXPECT_EQ(dlg.windowTitle(), "Start Printing");
  const std::pair<int, const char*> radios[] = {
      {IDC_SPARE_COPY, "Spare Copy"},
      {IDC_ANNUAL_REPORTING, "Annual Reporting Requirements"},
      {IDC_NEW_COMMERCIAL_LOAN, "New Commercial Loan Request"},
      {IDC_SBA_LOAN, "SBA Loan Request"},
  };
  for (const auto& [nID, text] : radios) {
    QRadioButton* radio = Radio(dlg, nID);
    ASSERT_NE(radio, nullptr) << nID;
    EXPECT_EQ(radio->text(), text);
  }
  // The names are the standard dialog IDs, 1 for OK and 2 for Cancel.
  QPushButton* ok = dlg.findChild<QPushButton*>("1");
  QPushButton* cancel = dlg.findChild<QPushButton*>("2");
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(cancel->text(), "Cancel");
  auto* date = dlg.findChild<QDateEdit*>(QString::number(IDC_AS_OF_DATE));
  ASSERT_EQ(date, dlg.m_wndAsOfDate);
  EXPECT_TRUE(date->calendarPopup());
  // A two-digit year would leave the century of a statement date open.
  EXPECT_TRUE(date->displayFormat().contains("yyyy")) << date->displayFormat().toStdString();
  bool found = false;
  for (QGroupBox* box : dlg.findChildren<QGroupBox*>())
    found = found || box->title() == "This data is current as of:";
  EXPECT_TRUE(found);
}

TEST_F(PrintPurposeDlgTest, CaptionsSayWhetherItPrintsOrPreviews) {
  struct Case {
    int preview;
    const char* caption;
    const char* group;
  };
  const Case cases[] = {{1, "Start Preview", "What would you like to preview?"},
                        {0, "Start Print", "What would you like to print?"}};
  for (const Case& c : cases) {
    CPrintPurposeDlg dlg(nullptr, &doc);
    // The flag has to be set before OnInitDialog, which reads it to choose both captions.
    dlg.m_bPreview = c.preview;
    EXPECT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(dlg.windowTitle(), c.caption);
    auto* group = dlg.findChild<QGroupBox*>(QString::number(IDC_PURPOSE_GROUP));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), c.group);
  }
}

TEST_F(PrintPurposeDlgTest, ThePurposeChecksItsButtonAndTheSbaRuleHidesOne) {
  struct Case {
    int purpose;
    int sba;
    std::vector<int> checked;
    int purposeAfter;
  };
  // Purposes 0 and 9 belong to no button, so nothing is checked and the number stays as it was.
  // With SBA loans disallowed, purpose 3 falls back to 4 and checks the spare copy, while purpose
  // 2 is untouched by the rule.
  const Case cases[] = {
      {1, 1, {IDC_ANNUAL_REPORTING}, 1},
      {2, 1, {IDC_NEW_COMMERCIAL_LOAN}, 2},
      {3, 1, {IDC_SBA_LOAN}, 3},
      {4, 1, {IDC_SPARE_COPY}, 4},
      {0, 1, {}, 0},
      {9, 1, {}, 9},
      {3, 0, {IDC_SPARE_COPY}, 4},
      {2, 0, {IDC_NEW_COMMERCIAL_LOAN}, 2},
  };
  for (const Case& c : cases) {
    CPrintPurposeDlg dlg(nullptr, &doc);
    dlg.m_nPurpose = c.purpose;
    dlg.m_bSbaAllowed = c.sba;
    dlg.OnInitDialog();
    EXPECT_EQ(Checked(dlg), c.checked) << c.purpose << "/" << c.sba;
    EXPECT_EQ(dlg.m_nPurpose, c.purposeAfter) << c.purpose << "/" << c.sba;
    // The dialog is never shown here, so isVisible would be false for every button; isHidden
    // reports only an explicit hide.
    EXPECT_EQ(Radio(dlg, IDC_SBA_LOAN)->isHidden(), c.sba == 0) << c.purpose << "/" << c.sba;
  }
}

TEST_F(PrintPurposeDlgTest, ClickingAButtonChoosesItsPurpose) {
  CPrintPurposeDlg dlg(nullptr, &doc);
  dlg.OnInitDialog();
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  // The dialog opens on purpose 4, so starting with the SBA button and ending with the spare copy
  // makes each click a real change.
  const std::pair<int, int> clicks[] = {{IDC_SBA_LOAN, 3},
                                        {IDC_ANNUAL_REPORTING, 1},
                                        {IDC_NEW_COMMERCIAL_LOAN, 2},
                                        {IDC_SPARE_COPY, 4}};
  for (const auto& [nID, purpose] : clicks) {
    QRadioButton* radio = Radio(dlg, nID);
    // On the button itself: the widget is wider than its label.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    EXPECT_EQ(dlg.m_nPurpose, purpose) << nID;
    EXPECT_EQ(Checked(dlg), std::vector<int>{nID});
  }
}

TEST_F(PrintPurposeDlgTest, ShowsTheStatementDateAndWritesAPickedOneAtOnce) {
  CPrintPurposeDlg dlg(nullptr, &doc);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_wndAsOfDate->date(), QDate(2006, 3, 15));
  // Filling the date control while the dialog opens must not count as an edit.
  EXPECT_FALSE(doc.IsModified());

  // No button is pressed afterwards: the change of date alone writes the document and marks it
  // modified.
  dlg.m_wndAsOfDate->setDate(QDate(2007, 11, 2));
  EXPECT_EQ(doc.m_AsOfDate.nMonth, 11);
  EXPECT_EQ(doc.m_AsOfDate.nDay, 2);
  EXPECT_EQ(doc.m_AsOfDate.nYear, 2007);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(PrintPurposeDlgTest, ADateNoCalendarHasShowsTodayAndIsKeptUntilOneIsPicked) {
  // A day February lacks, a thirteenth month, all zeros, and a real day and month whose year alone
  // is out of range.
  const AsOfDate damaged[] = {{2, 30, 2006}, {13, 1, 2006}, {0, 0, 0}, {5, 5, -20}};
  for (const AsOfDate& d : damaged) {
    doc.m_AsOfDate = d;
    // Cleared in each round, so the check at the end sees only what this dialog did.
    doc.SetModifiedFlag(FALSE);
    CPrintPurposeDlg dlg(nullptr, &doc);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_wndAsOfDate->date(), QDate::currentDate()) << d.nMonth << "/" << d.nDay;
    EXPECT_EQ(doc.m_AsOfDate.nMonth, d.nMonth);
    EXPECT_EQ(doc.m_AsOfDate.nDay, d.nDay);
    EXPECT_EQ(doc.m_AsOfDate.nYear, d.nYear);
    EXPECT_FALSE(doc.IsModified());
  }
}

TEST_F(PrintPurposeDlgTest, WithoutADocumentOfItsOwnItUsesTheActiveOne) {
  // With no document passed in, the dialog reads and writes the one SetUp made active.
  CPrintPurposeDlg dlg;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_wndAsOfDate->date(), QDate(2006, 3, 15));
  dlg.m_wndAsOfDate->setDate(QDate(2006, 3, 16));
  EXPECT_EQ(doc.m_AsOfDate.nDay, 16);
}

TEST_F(PrintPurposeDlgTest, CancelKeepsThePurposeAndTheDateAndTheNextRunOpensWithThem) {
  InstallPrintPurposeDialog();
  statements::AnswerRequired(doc);
  // The handler is registered first because PreparePrinting does not return until the dialog
  // closes; the handler must therefore end by pressing a button.
  WhenModal<CPrintPurposeDlg>([](CPrintPurposeDlg* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Start Print");
    EXPECT_TRUE(dlg->m_pSpareCopy->isChecked());
    dlg->m_pSbaLoan->click();
    dlg->m_wndAsOfDate->setDate(QDate(2008, 6, 30));
    dlg->findChild<QPushButton*>("2")->click();
  });
  CPrintInfo info;
  // Cancel stops the printing and leaves no job, but the SBA choice and the date were stored as
  // they were made and are not rolled back.
  EXPECT_FALSE(doc.PreparePrinting(&info));
  EXPECT_EQ(doc.m_nPrintPurpose, PURPOSE_SBA_LOAN);
  EXPECT_EQ(doc.m_AsOfDate.nMonth, 6);
  EXPECT_EQ(doc.m_AsOfDate.nDay, 30);
  EXPECT_EQ(doc.m_AsOfDate.nYear, 2008);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(CurrentPrintJob(), nullptr);

  // Carried out of the handler and checked afterwards, so the test also fails if the second dialog
  // never opens.
  bool sbaChecked = false;
  WhenModal<CPrintPurposeDlg>([&sbaChecked](CPrintPurposeDlg* dlg) {
    sbaChecked = dlg->m_pSbaLoan->isChecked();
    EXPECT_EQ(dlg->windowTitle(), "Start Preview");
    dlg->findChild<QPushButton*>("1")->click();
  });
  CPrintInfo preview;
  preview.m_bPreview = TRUE;
  ASSERT_TRUE(doc.PreparePrinting(&preview));
  EXPECT_TRUE(sbaChecked);
  ASSERT_NE(CurrentPrintJob(), nullptr);
  EXPECT_EQ(preview.GetMaxPage(), 6u);  // the SBA checklist closes the plan
}

}  // namespace

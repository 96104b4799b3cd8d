// Page 1 of the filled statement printed to PDF on Letter and A4, its words
// read back with their places.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/qt/QPainterDC.h"
#include "print/PageContext.h"
#include "print/PagePrinters.h"
#include "tests/support/FakeServices.h"
#include "tests/support/qt/PdfPages.h"

namespace {

// Page 1 of doc alone, on paper, as the print job lays it out.
bool PrintFirstPageTo(const QString& path, QPageSize::PageSizeId paper, const CWortholioDoc& doc) {
  QPdfWriter writer(path);
  writer.setResolution(1200);
  writer.setPageSize(QPageSize(paper));
  CQPainterDC dc(&writer);
  DOCINFO info;
  info.lpszDocName = "Page 1";
  if (dc.StartDoc(&info) <= 0 || dc.StartPage() <= 0) return false;
  const RECT area = StatementPageArea(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  PrintFirstPage(&dc, MakePageContext(area, &doc, 5));
  return dc.EndPage() > 0 && dc.EndDoc() > 0;
}

const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
  for (const PdfWord& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

TEST(FirstPagePdf, AThirtyCharacterEmailAddressPrintsWholeInsideItsBox) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler is not installed";
  FakeServices services;
  CWortholioDoc doc;
  SetFieldText(doc.m_Borrower.szName, "Pat Borrower");
  SetFieldText(doc.m_Borrower.szAddress, "12 Elm Street");
  SetFieldText(doc.m_Borrower.szCity, "Springfield");
  SetFieldText(doc.m_Borrower.szHomePhone, "217/555-0100");
  SetFieldText(doc.m_Borrower.szBirthDate, "1/2/1960");
  SetFieldText(doc.m_Borrower.szSocialSecurity, "123-45-6789");
  SetFieldText(doc.m_Borrower.szDriversLicense, "D1234567");
  SetFieldText(doc.m_szMaritalStatus, "Married");
  doc.m_nDependents = 2;
  const std::string address = "patricia.borrower@example.com";
  doc.m_strEmail = address + "x";  // 30 characters
  ASSERT_EQ(doc.m_strEmail.size(), 30u);

  QTemporaryDir folder;
  for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
    const std::string name = QPageSize::name(paper).toStdString();
    const QString pdf = folder.filePath(QPageSize::key(paper) + ".pdf");
    ASSERT_TRUE(PrintFirstPageTo(pdf, paper, doc)) << name;

    // The whole address on the e-mail line, the next after the dependents line.
    const QString text = PdfPageText(pdf, 1);
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    const qsizetype dependents = lines.indexOf("Married 2 Dependent(s)");
    ASSERT_GE(dependents, 0) << text.toStdString();
    EXPECT_EQ(lines.value(dependents + 1).toStdString(), "EMail: " + doc.m_strEmail) << name;

    // Inside the borrower's column: left of the employment column, above the
    // joint-credit line under the box, and no lower than a line below the
    // dependents line.
    const std::vector<PdfWord> words = PdfPageWords(pdf, 1);
    const PdfWord* email = FindWord(words, QString::fromStdString(doc.m_strEmail));
    const PdfWord* married = FindWord(words, "Married");
    const PdfWord* employment = FindWord(words, "Employment");
    const PdfWord* joint = FindWord(words, "joint");
    ASSERT_TRUE(email && married && employment && joint) << name;
    EXPECT_LT(email->box.right(), employment->box.left()) << name;
    EXPECT_LT(email->box.bottom(), joint->box.top()) << name;
    EXPECT_GT(email->box.top(), married->box.top()) << name;
    EXPECT_LE(email->box.bottom(), married->box.bottom() + married->box.height()) << name;
    // Drawn smaller to fit, yet readable.
    EXPECT_LT(email->box.height(), married->box.height()) << name;
    EXPECT_GT(email->box.height(), married->box.height() / 2) << name;
  }
}

}  // namespace

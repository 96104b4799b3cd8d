// The render-statement tool: a statement written by the program rendered to
// PDF with the planned page count, the blank statement, and its refusals.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "document/WortholioDoc.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Statements.h"
#include "tests/support/qt/PdfPages.h"

namespace {

// Runs the built render-statement program as a separate process and checks its exit code, its
// printed line and the PDF it leaves. Each test gets its own temporary folder, names files in it
// with Path, starts the tool through Render and judges the returned ToolRun. The filled-statement
// test first saves a document and plans its pages in this process, so the tool's result is held
// against a count the tool did not supply.
struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

class RenderStatementTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without a folder to
  // write in.
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  static ToolRun Render(const QStringList& args) {
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + "/render-statement", args);
    ToolRun run;
    // An exit code of -1 with empty texts means the tool did not start or ran past 60 seconds; a
    // crash gives -2. Neither equals a code the tests expect (0, 2, 3 or 64).
    if (!tool.waitForFinished(60000)) return run;
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
  }
  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  void WriteFile(const QString& path, const QByteArray& bytes) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  FakeServices services;
  QTemporaryDir folder;
};

TEST_F(RenderStatementTest, RendersTheFilledStatementWithThePlannedPages) {
  const QString statement = Path("borrower.fis");
  int planned = 0;
  {
    CWortholioDoc doc;
    services.activeDocument = &doc;
    statements::AnswerRequired(doc);
    SetFieldText(doc.m_Borrower.szName, "Pat Borrower");
    statements::NameVehicles(doc, 2);
    statements::NameCash(doc, 2);
    statements::AddRealEstate(doc, 7);
    ASSERT_TRUE(doc.OnSaveDocument(statement.toStdString()));
    // Chosen after the save, so the file cannot carry it: the tool must take it from --purpose 2
    // to reach the same count.
    doc.m_nPrintPurpose = PURPOSE_COMMERCIAL_LOAN;
    CStatementPrintJob job(&doc);
    planned = job.PaginateStatement();
    services.activeDocument = nullptr;
  }
  // Pins the plan to 8 pages; without this, a planning change would shift this count and the
  // tool's together and go unnoticed.
  ASSERT_EQ(planned, 1 + 1 + 2 + 3 + 1);

  const QString pdf = Path("borrower.pdf");
  ToolRun run = Render({"--purpose", "2", "--date", "3/15/2006", statement, pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), QString("%1 pages written to %2").arg(planned).arg(pdf));
  EXPECT_EQ(PdfPageCount(pdf), planned);

  // A spare copy has no checklist page.
  const QString spare = Path("spare.pdf");
  run = Render({"--purpose", "4", statement, spare});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(PdfPageCount(spare), planned - 1);

  // The skip comes last, so exit codes and page counts are checked even without poppler-utils.
  if (!HavePoppler())
    GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are missing: the page text is not read";
  QString page2 = PdfPageText(pdf, 2);
  EXPECT_TRUE(page2.contains("Current as of 3/15/2006")) << page2.toStdString();
  // The printed total is 7 although the PDF has 8 pages: one page stays out of the numbering.
  EXPECT_TRUE(page2.contains("Page 2 of 7")) << page2.toStdString();
  EXPECT_TRUE(page2.contains("SCHEDULE 9 : VEHICLES")) << page2.toStdString();
}

TEST_F(RenderStatementTest, RendersTheBlankStatement) {
  const QString pdf = Path("blank.pdf");
  ToolRun run = Render({"--blank", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  int pages = PdfPageCount(pdf);
  EXPECT_GE(pages, 9);
  EXPECT_EQ(run.out.trimmed(), QString("%1 pages written to %2").arg(pages).arg(pdf));
}

TEST_F(RenderStatementTest, RefusesWhatItCannotReadOrWrite) {
  const QString damaged = Path("damaged.fis");
  WriteFile(damaged, QByteArray("not a statement at all"));
  const QString wrongVersion = Path("version.fis");
  {
    double version = 9.5;
    // The whole file is the raw bytes of the double 9.5, with nothing after them.
    WriteFile(wrongVersion, QByteArray(reinterpret_cast<const char*>(&version), sizeof version));
  }
  const QString good = Path("good.fis");
  {
    CWortholioDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(good.toStdString()));
  }
  struct Case {
    const char* what;
    QStringList args;
    int exitCode;
  };
  // Each case breaks one thing only: unreadable statements get a writable output, and the good
  // statement gets a missing folder or wrong arguments. The date fails because 15 is read as the
  // month.
  const Case cases[] = {
      {"a damaged file", {damaged, Path("a.pdf")}, 2},
      {"a version no reader knows", {wrongVersion, Path("b.pdf")}, 2},
      {"a missing file", {Path("missing.fis"), Path("c.pdf")}, 2},
      {"an output that cannot be written", {good, Path("no folder/d.pdf")}, 3},
      {"a blank statement that cannot be written", {"--blank", Path("no folder/e.pdf")}, 3},
      {"a purpose out of range", {"--purpose", "5", good, Path("f.pdf")}, 64},
      {"a date that is none", {"--date", "15/3/2006", good, Path("g.pdf")}, 64},
      {"no output", {good}, 64},
  };
  for (const Case& c : cases) {
    ToolRun run = Render(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err.toStdString();
  }
  // The tool opens the statement before it sets up the PDF, so a refused one must leave no output
  // file.
  EXPECT_FALSE(QFile::exists(Path("a.pdf")));
  EXPECT_FALSE(QFile::exists(Path("b.pdf")));
}

}  // namespace

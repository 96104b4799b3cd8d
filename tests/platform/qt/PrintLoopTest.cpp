// The print loop of a view, with the document's print entry behind it: the
// system print dialog and its page range, printing to PDF, a refused job, the
// preview, the direct print of the command line and Print Setup.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/core/DC.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/ProgramFolder.h"
#include "platform/qt/PrintCommands.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/View.h"
#include "print/BankLogo.h"
#include "print/DocumentPrinting.h"
#include "print/PrintPurposeRunner.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Statements.h"
#include "tests/support/qt/Dialogs.h"
#include "tests/support/qt/PdfPages.h"

namespace {

// A view whose print hooks route to the document as the section forms do,
// and note what the loop asked of them.
class PrintView : public QWidget, public CView {
 public:
  // The document is handed to CView through SetDocument and also kept in m_pDoc, because the hooks
  // below call its printing methods directly. The view does not own it, so the document has to
  // outlive the view.
  explicit PrintView(CWortholioDoc* doc) : m_pDoc(doc) { SetDocument(doc); }
  QWidget* GetWidget() override { return this; }

  // The document decides first whether it may be printed and the dialog comes second, so a
  // statement that is refused shows no print dialog. Both steps must succeed for the loop to go
  // on.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
    events.push_back("prepare");
    if (!m_pDoc->PreparePrinting(pInfo)) return FALSE;
    if (!DoPreparePrinting(pInfo)) {
      events.push_back("cancelled");
      // After a FALSE from this hook the loop does not call OnEndPrinting: the cancel test sees no
      // "end". The job that PreparePrinting opened therefore has to be ended here, or
      // CurrentPrintJob() would still return it after a cancelled dialog.
      m_pDoc->EndPrinting();
      return FALSE;
    }
    return TRUE;
  }
  void OnBeginPrinting(CDC*, CPrintInfo*) override { events.push_back("begin"); }
  void OnPrepareDC(CDC*, CPrintInfo* pInfo) override {
    // PrintCurrentPage takes no page number, so the document must be told the page here, before
    // OnPrint draws it.
    m_pDoc->SetPrintPage(pInfo);
    prepared.push_back(static_cast<int>(pInfo->m_nCurPage));
  }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    // A DC that is not printing, such as one on a plain image, is left alone and its page is not
    // noted in printed.
    if (!pDC->IsPrinting()) return;
    printed.push_back(static_cast<int>(pInfo->m_nCurPage));
    // A refused page stands in both lists: printed holds the pages the loop asked for, refused
    // those among them the document would not draw.
    if (!m_pDoc->PrintCurrentPage(pDC)) refused.push_back(static_cast<int>(pInfo->m_nCurPage));
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override {
    events.push_back("end");
    m_pDoc->EndPrinting();
  }

  // The hooks append to these lists in call order, so a test compares whole sequences. The
  // integers are page numbers counted from 1.
  std::vector<std::string> events;
  std::vector<int> prepared, printed, refused;

 private:
  CWortholioDoc* m_pDoc;
};

// Both ends are included: Range(1, 6) gives 1, 2, 3, 4, 5, 6. A last page below the first gives an
// empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> pages;
  for (int p = first; p <= last; ++p) pages.push_back(p);
  return pages;
}

class PrintLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallStatementPrinting(BankFilesIn(GetProgramFolder()));
    // A fatal failure in SetUp makes gtest leave out the test body, so no test runs without a
    // folder to write into.
    ASSERT_TRUE(folder.isValid());
    services.activeDocument = &doc;
    statements::AnswerRequired(doc);
    statements::NameVehicles(doc, 3);
    statements::AddRealEstate(doc, 2);  // 6 pages
    // Stands in for the print purpose dialog: it notes whether a preview was asked for and answers
    // OK at once, so no window waits for a user. The lambda holds this fixture, which is why
    // TearDown has to remove it.
    SetPrintPurposeRunner([this](CWortholioDoc*, BOOL preview, int&, BOOL) {
      purposeDialogs.push_back(preview);
      return IDOK;
    });
  }
  void TearDown() override {
    SetPrintPurposeRunner(nullptr);
    // Ends a job left open by a test that stopped halfway. It also runs after tests whose job has
    // already ended.
    doc.EndPrinting();
  }

  // Builds a path in the temporary folder without creating the file. Statement paths ending in
  // .fis are made with it too.
  QString Pdf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  // With a PDF file as output, a job needs no installed printer. On the shared printer the setting
  // stays for later calls in the same test.
  static void ToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  }

  // The number of pages planned for the statement that SetUp fills in. Whoever changes the
  // vehicles or real estate there has to change this number as well.
  static constexpr int kPages = 6;
  CSharedPrinter shared;
  // Messages the program would show are collected here with their text, caption and type, so a
  // refusal can be checked without a box to close. The tests point activeDocument at the statement
  // being printed.
  FakeServices services;
  CWortholioDoc doc;
  // Members are built in the order they are declared, so doc must stay above view, whose
  // constructor uses its address.
  PrintView view{&doc};
  QTemporaryDir folder;
  // One entry for each time the print purpose was asked: FALSE for printing, TRUE for a preview.
  std::vector<BOOL> purposeDialogs;
};

TEST_F(PrintLoopTest, TheSharedPrinterIsALetterPageInPortrait) {
  QPrinter& printer = shared.Printer();
  // The same object has to come back at every call, because Print, the preview and Print Setup
  // share its settings.
  EXPECT_EQ(&printer, &shared.Printer());
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_GE(printer.resolution(), 300);
}

TEST_F(PrintLoopTest, ADirectJobPrintsEveryPlannedPageToPdf) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer);
  ToPdf(printer, Pdf("direct.pdf"));
  CPrintInfo info;
  // A direct job opens no print dialog. None is expected here, so nothing is armed to close one.
  info.m_bDirect = TRUE;
  ASSERT_TRUE(RunPrintJob(&view, info, printer));

  EXPECT_EQ(view.events, (std::vector<std::string>{"prepare", "begin", "end"}));
  // Equal lists in prepared and printed show that each page was set up once and drawn once, in
  // ascending order.
  EXPECT_EQ(view.prepared, Range(1, kPages));
  EXPECT_EQ(view.printed, Range(1, kPages));
  EXPECT_TRUE(view.refused.empty());
  EXPECT_EQ(purposeDialogs, std::vector<BOOL>{FALSE});
  EXPECT_EQ(CurrentPrintJob(), nullptr);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(PdfPageCount(Pdf("direct.pdf")), kPages);
  // The pages were drawn on the printable area of a Letter sheet at 1200 dpi.
  EXPECT_EQ(info.m_rectDraw.right, printer.width());
  EXPECT_EQ(info.m_rectDraw.bottom, printer.height());
  // Letter paper is 11 inches tall, 13200 dots at 1200 dpi. More than 12000 leaves less than an
  // inch for both margins together, and at 600 dpi the whole sheet would have only 6600.
  EXPECT_GT(info.m_rectDraw.bottom, 12000);
}

TEST_F(PrintLoopTest, CancellingThePrintDialogLeavesNoJob) {
  bool dialogSeen = false;
  // The handler must be armed before OnFilePrint, which does not return until the dialog is
  // closed. It runs while the dialog is open and has to close it.
  WhenModal<QPrintDialog>([&dialogSeen](QPrintDialog* dialog) {
    dialogSeen = true;
    dialog->reject();
  });
  view.OnFilePrint(shared);
  EXPECT_TRUE(dialogSeen);
  EXPECT_EQ(view.events, (std::vector<std::string>{"prepare", "cancelled"}));
  EXPECT_TRUE(view.printed.empty());
  EXPECT_EQ(CurrentPrintJob(), nullptr);
  // The purpose is asked before the print dialog opens, so it has been noted once even though the
  // job was cancelled.
  EXPECT_EQ(purposeDialogs.size(), 1u);
}

TEST_F(PrintLoopTest, ThePrintDialogOffersThePlannedPagesAndPrintsTheChosenRange) {
  ToPdf(shared.Printer(), Pdf("range.pdf"));
  int minimum = 0, maximum = 0;
  bool rangeSet = false;
  WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
    minimum = dialog->minPage();
    maximum = dialog->maxPage();
    // The controls inside Qt's dialog are found by their object names. If one is missing, rangeSet
    // stays false and the dialog is still accepted, so the test fails with its message instead of
    // using a null pointer or waiting.
    auto* pages = dialog->findChild<QRadioButton*>("printRange");
    auto* from = dialog->findChild<QSpinBox*>("from");
    auto* to = dialog->findChild<QSpinBox*>("to");
    if (pages && from && to) {
      // The two page numbers count only while the range button is on.
      pages->setChecked(true);
      from->setValue(2);
      to->setValue(3);
      rangeSet = true;
    }
    dialog->accept();
  });
  view.OnFilePrint(shared);
  EXPECT_EQ(minimum, 1);
  EXPECT_EQ(maximum, kPages);
  ASSERT_TRUE(rangeSet) << "the page range controls of the print dialog were not found";
  // The pages keep their numbers in the document: the loop asks for 2 and 3, not 1 and 2, while
  // the PDF simply has two pages.
  EXPECT_EQ(view.printed, (std::vector<int>{2, 3}));
  EXPECT_EQ(PdfPageCount(Pdf("range.pdf")), 2);
  EXPECT_EQ(CurrentPrintJob(), nullptr);

  // The next Print offers all pages again.
  view.printed.clear();
  WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
  view.OnFilePrint(shared);
  EXPECT_EQ(view.printed, Range(1, kPages));
  // The job writes to the same file as before, so six pages instead of two show that it was
  // replaced.
  EXPECT_EQ(PdfPageCount(Pdf("range.pdf")), kPages);
}

// What the print dialog's file field shows when it opens; the dialog is cancelled.
QString ProposedFile(PrintView& view, CSharedPrinter& shared) {
  // This text equals no path, so a dialog without the field fails the comparison with a readable
  // reason.
  QString shown = QStringLiteral("<no file field>");
  WhenModal<QPrintDialog>([&shown](QPrintDialog* dialog) {
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
      shown = field->text();
    dialog->reject();
  });
  view.OnFilePrint(shared);
  return shown;
}

TEST_F(PrintLoopTest, PrintingToAFileProposesTheStatementsOwnName) {
  // No statement file is written under this name. Only the path matters: the proposal keeps its
  // folder and base name and changes .fis to .pdf.
  doc.SetPathName(Pdf("Ann Smith.fis").toStdString(), FALSE);
  EXPECT_EQ(ProposedFile(view, shared), Pdf("Ann Smith.pdf"));

  // Another statement: its own name again.
  doc.SetPathName(Pdf("Bob Jones.fis").toStdString(), FALSE);
  // Ann Smith.pdf was only proposed and never chosen, so it must not be taken for the user's
  // choice and carried over to the next statement.
  EXPECT_EQ(ProposedFile(view, shared), Pdf("Bob Jones.pdf"));

  // A file the user chose before stays for that statement.
  ToPdf(shared.Printer(), Pdf("mine.pdf"));
  // Setting the file directly on the shared printer stands for a choice made by the user.
  EXPECT_EQ(ProposedFile(view, shared), Pdf("mine.pdf"));

  // A statement without a file: its title, in the documents folder, not the
  // file chosen for another statement.
  CWortholioDoc untitled;
  statements::AnswerRequired(untitled);
  services.activeDocument = &untitled;
  PrintView other(&untitled);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(ProposedFile(other, shared), documents + "/Untitled.pdf");
  services.activeDocument = &doc;
  // Printing the untitled statement has ended the earlier choice: back at the first one, its own
  // name is proposed again and not mine.pdf.
  EXPECT_EQ(ProposedFile(view, shared), Pdf("Bob Jones.pdf"));
}

// What the file field of the print dialog that the preview's own Print opens
// shows, at each press; the dialog is cancelled every time.
std::vector<std::string> PreviewProposals(PrintView& view, CSharedPrinter& shared, int presses) {
  std::vector<std::string> shown;
  WhenModal<QPrintPreviewDialog>([&shown, presses](QPrintPreviewDialog* preview) {
    QAction* print = nullptr;
    // The action is recognised by its text, translated in the context Qt itself uses, so the
    // search does not depend on the language. If none matches, no press is made and the empty
    // result fails the caller's comparison.
    for (QAction* action : preview->findChildren<QAction*>())
      if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
        print = action;
    for (int press = 0; print != nullptr && press < presses; ++press) {
      // The placeholder is added before the dialog opens, because the handler writes into the last
      // entry. If no dialog or no file field appears, the placeholder remains.
      shown.emplace_back("<no file field>");
      WhenModal<QPrintDialog>([&shown](QPrintDialog* dialog) {
        if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
          shown.back() = field->text().toStdString();
        dialog->reject();
      });
      // The call returns only after the inner dialog is closed, so its handler is armed anew
      // before each press.
      print->trigger();
    }
    preview->reject();
  });
  view.OnFilePrintPreview(shared);
  return shown;
}

TEST_F(PrintLoopTest, ThePreviewIsNamedAfterTheStatementNotTheJobPrintedLast) {
  doc.SetPathName(Pdf("Ann Smith.fis").toStdString(), FALSE);
  // The shared printer still carries the name of some other job. QPrintPreviewDialog takes its
  // title from the printer's document name, so the preview has to set the name before it makes the
  // window.
  shared.Printer().setDocName(QStringLiteral("Blank Personal Financial Statement"));
  QString title;
  WhenModal<QPrintPreviewDialog>([&title](QPrintPreviewDialog* preview) {
    title = preview->windowTitle();
    preview->reject();
  });
  view.OnFilePrintPreview(shared);
  EXPECT_TRUE(title.contains(QStringLiteral("Ann Smith"))) << title.toStdString();
  EXPECT_FALSE(title.contains(QStringLiteral("Blank"))) << title.toStdString();
}

TEST_F(PrintLoopTest, ThePreviewsPrintProposesWhatPrintProposes) {
  doc.SetPathName(Pdf("Ann Smith.fis").toStdString(), FALSE);
  const std::string ann = Pdf("Ann Smith.pdf").toStdString();
  // The second press shows that the first, cancelled dialog left nothing on the printer that
  // changes the proposal.
  EXPECT_EQ(PreviewProposals(view, shared, 2), (std::vector<std::string>{ann, ann}));

  // A file the user chose before stays, as in Print.
  ToPdf(shared.Printer(), Pdf("mine.pdf"));
  EXPECT_EQ(PreviewProposals(view, shared, 1),
            std::vector<std::string>{Pdf("mine.pdf").toStdString()});
  // The chosen file is cleared, so the next check starts without a choice and tests the untitled
  // proposal alone.
  shared.Printer().setOutputFileName(QString());

  CWortholioDoc untitled;
  statements::AnswerRequired(untitled);
  services.activeDocument = &untitled;
  PrintView other(&untitled);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(PreviewProposals(other, shared, 1),
            std::vector<std::string>{(documents + "/Untitled.pdf").toStdString()});
  // The untitled statement is destroyed when this body ends, before TearDown, so the active
  // document must point to the fixture's own again.
  services.activeDocument = &doc;
}

TEST_F(PrintLoopTest, AJobThePdfWriterRefusesIsReportedAndEnded) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer);
  ToPdf(printer, folder.filePath("no such folder/refused.pdf"));
  CPrintInfo info;
  info.m_bDirect = TRUE;
  EXPECT_FALSE(RunPrintJob(&view, info, printer));
  // The job fails before OnBeginPrinting, yet "end" follows because preparation had succeeded and
  // opened a job. This differs from a cancelled dialog, where the view itself does the ending.
  EXPECT_EQ(view.events, (std::vector<std::string>{"prepare", "end"}));
  EXPECT_TRUE(view.printed.empty());
  EXPECT_EQ(CurrentPrintJob(), nullptr);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].caption, "Printing Error");
  // Only the end of the path is compared, since the temporary folder has another name in each run.
  EXPECT_NE(services.messages[0].text.find("refused.pdf\" could not be written"), std::string::npos)
      << services.messages[0].text;
  EXPECT_EQ(services.messages[0].type, MB_OK | MB_ICONERROR);
}

TEST_F(PrintLoopTest, APrinterWithoutAnOutputIsReported) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);  // and no file: nowhere to print
  CPrintInfo info;
  info.m_bDirect = TRUE;
  EXPECT_FALSE(RunPrintJob(&view, info, printer));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "No printer is available. Install a printer, or print to a PDF file from the Print "
            "dialog.");
  EXPECT_EQ(CurrentPrintJob(), nullptr);
}

TEST_F(PrintLoopTest, BlockedPrintingNeverReachesThePrinter) {
  doc.m_nTaxesCurrent = TAXES_UNANSWERED;
  QPrinter printer(QPrinter::HighResolution);
  // The output file is set although nothing should be printed: a job that started by mistake would
  // leave a file for the last check to find.
  ToPdf(printer, Pdf("blocked.pdf"));
  CPrintInfo info;
  info.m_bDirect = TRUE;
  EXPECT_FALSE(RunPrintJob(&view, info, printer));
  // The refusal comes from the document's PreparePrinting, so there is neither "cancelled" nor
  // "end".
  EXPECT_EQ(view.events, std::vector<std::string>{"prepare"});
  EXPECT_TRUE(purposeDialogs.empty());
  EXPECT_FALSE(QFile::exists(Pdf("blocked.pdf")));
}

TEST_F(PrintLoopTest, PreviewShowsThePlannedPagesAndEndsTheJobWhenClosed) {
  // The start value -1 tells a preview widget that was not found from one that shows no pages.
  int previewPages = -1;
  bool jobWhileOpen = false;
  WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
    auto* widget = dialog->findChild<QPrintPreviewWidget*>();
    if (widget != nullptr) {
      // Generates the pages at once, so the count does not depend on whether the window has been
      // painted yet.
      widget->updatePreview();
      previewPages = widget->pageCount();
    }
    jobWhileOpen = CurrentPrintJob() != nullptr;
    dialog->reject();
  });
  view.OnFilePrintPreview(shared);
  EXPECT_EQ(purposeDialogs, std::vector<BOOL>{TRUE});
  EXPECT_EQ(previewPages, kPages);
  EXPECT_TRUE(jobWhileOpen);
  EXPECT_EQ(view.events.front(), "prepare");
  EXPECT_EQ(view.events.back(), "end");
  EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "begin"), 1);
  // The pages may be generated more than once while the window is open, but the job around them
  // begins once and ends once.
  EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "end"), 1);
  // Every page drawn, some maybe more than once, and none refused.
  for (int page = 1; page <= kPages; ++page)
    EXPECT_NE(std::count(view.printed.begin(), view.printed.end(), page), 0) << page;
  EXPECT_TRUE(view.refused.empty());
  EXPECT_EQ(CurrentPrintJob(), nullptr);
}

TEST_F(PrintLoopTest, PreviewOpensAtFitWidthAsLargeAsItsWindow) {
  view.resize(720, 520);
  QSize size;
  // Starts as a mode other than the expected one, so a missing widget cannot pass the check.
  QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::CustomZoom;
  WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
    size = dialog->size();
    if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) mode = widget->zoomMode();
    dialog->reject();
  });
  view.OnFilePrintPreview(shared);
  EXPECT_EQ(size, QSize(720, 520));
  EXPECT_EQ(mode, QPrintPreviewWidget::FitToWidth);
}

// Where a page has ink, in cells of cell x cell pixels.
struct InkCells {
  int columns = 0, rows = 0;
  std::vector<char> inked;
  int count = 0;
  // Cells outside the page count as empty, so the neighbour search can step over an edge without a
  // check of its own: from cell (0, 0) it also asks for (-1, -1).
  bool At(int c, int r) const {
    return c >= 0 && r >= 0 && c < columns && r < rows && inked[r * columns + c] != 0;
  }
};

InkCells InkOf(const QImage& page, int cell) {
  const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
  InkCells ink;
  // A partial cell at the right or bottom edge is dropped, and the loops below stop at the same
  // limit to keep the index inside the list. A Letter page at 100 dpi, 850 x 1100 pixels, has 170
  // x 220 cells of 5.
  ink.columns = grey.width() / cell;
  ink.rows = grey.height() / cell;
  ink.inked.assign(static_cast<std::size_t>(ink.columns) * ink.rows, 0);
  for (int y = 0; y < ink.rows * cell; ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < ink.columns * cell; ++x)
      // The preview softens hairlines to a light grey: any grey is ink.
      if (line[x] < 250) ink.inked[(y / cell) * ink.columns + x / cell] = 1;
  }
  ink.count = static_cast<int>(std::count(ink.inked.begin(), ink.inked.end(), 1));
  return ink;
}

// The inked cells of a with no ink in or beside the same cell of b.
int InkMissingFrom(const InkCells& a, const InkCells& b) {
  int missing = 0;
  for (int r = 0; r < a.rows; ++r)
    for (int c = 0; c < a.columns; ++c) {
      if (!a.At(c, r)) continue;
      // Ink matches if it lies in the same cell or one of the eight around it, so a shift of one
      // cell is accepted. The search stops at the first match.
      bool near = false;
      for (int dr = -1; dr <= 1 && !near; ++dr)
        for (int dc = -1; dc <= 1 && !near; ++dc) near = b.At(c + dc, r + dr);
      if (!near) ++missing;
    }
  return missing;
}

// The sheets the preview shows, top to bottom, each drawn at dpi as the
// preview paints it.
std::vector<QImage> PreviewSheets(QPrintPreviewDialog* dialog, int dpi) {
  // The list stays empty if Qt's inner view is not found, and the caller's comparison of page
  // counts then fails.
  std::vector<QImage> sheets;
  auto* widget = dialog->findChild<QPrintPreviewWidget*>();
  auto* view = widget != nullptr ? widget->findChild<QGraphicsView*>() : nullptr;
  if (view == nullptr || view->scene() == nullptr) return sheets;
  // The pages are rebuilt here, so the scene's items must be read afterwards.
  widget->updatePreview();
  const QSizeF paper = dialog->printer()->paperRect(QPrinter::DevicePixel).size();
  // Converts printer dots to image pixels: at 1200 dpi a Letter sheet is 10200 dots wide, which at
  // 100 dpi becomes 850 pixels.
  const double scale = dpi / static_cast<double>(dialog->printer()->resolution());
  QList<QGraphicsItem*> items = view->scene()->items();
  // The scene lists its items by stacking order, not by page. Sorting by height and then from left
  // to right gives the page order.
  std::sort(items.begin(), items.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
    return a->scenePos().y() != b->scenePos().y() ? a->scenePos().y() < b->scenePos().y()
                                                  : a->scenePos().x() < b->scenePos().x();
  });
  for (const QGraphicsItem* item : items) {
    QImage sheet(qRound(paper.width() * scale), qRound(paper.height() * scale),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // Maps the area of one whole sheet, margins included, onto the full image.
    view->scene()->render(&painter, QRectF(sheet.rect()),
                          item->mapRectToScene(QRectF(QPointF(0, 0), paper)));
    painter.end();
    sheets.push_back(sheet);
  }
  return sheets;
}

TEST_F(PrintLoopTest, ThePreviewShowsEveryPageAsItIsPrinted) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler is not installed";
  // Every schedule, the sideways pages after the schedule pages and the
  // checklist of a loan request last.
  statements::EverySchedule(doc);
  statements::AddWrappingRealEstate(doc, 8);
  doc.m_nPrintPurpose = PURPOSE_COMMERCIAL_LOAN;

  ToPdf(shared.Printer(), Pdf("printed.pdf"));
  CPrintInfo info;
  info.m_bDirect = TRUE;
  ASSERT_TRUE(RunPrintJob(&view, info, shared.Printer()));
  const int pages = PdfPageCount(Pdf("printed.pdf"));
  ASSERT_GE(pages, 12);

  constexpr int kDpi = 100;
  std::vector<QImage> shown;
  WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
    // The sheets are drawn while the dialog is open, because the scene goes away with it.
    shown = PreviewSheets(dialog, kDpi);
    dialog->reject();
  });
  view.OnFilePrintPreview(shared);
  // A fatal check, because the loop below indexes shown by page number.
  ASSERT_EQ(static_cast<int>(shown.size()), pages);

  std::vector<int> sideways;
  int checklist = 0;
  for (int page = 1; page <= pages; ++page) {
    const QImage printed = PdfPageImage(Pdf("printed.pdf"), page, kDpi);
    ASSERT_FALSE(printed.isNull()) << "pdftoppm could not draw page " << page;
    const QString text = PdfPageText(Pdf("printed.pdf"), page);
    EXPECT_FALSE(text.trimmed().isEmpty()) << page;
    if (text.contains("Schedule 10: Real Estate") || text.contains("Schedule 11: Real Estate"))
      sideways.push_back(page);
    if (text.contains("Commercial Loan Checklist")) checklist = page;
    // Cells of 0.05 inch: a line of text is two or three of them tall.
    const InkCells paper = InkOf(printed, 5);
    const InkCells preview = InkOf(shown[page - 1], 5);
    // Cells are compared by column and row, which only makes sense for grids of the same size.
    ASSERT_EQ(preview.columns, paper.columns) << page;
    ASSERT_EQ(preview.rows, paper.rows) << page;
    // Two blank pages would agree with each other, so a minimum of ink is required, a small part
    // of the 37400 cells on a Letter page.
    EXPECT_GT(paper.count, 300) << page;
    // Only a stray cell of a line's softened edge may differ.
    EXPECT_LE(InkMissingFrom(paper, preview), 2) << "page " << page;
    // The comparison runs both ways: the first finds ink the preview lacks, this one finds ink
    // that only the preview has.
    EXPECT_LE(InkMissingFrom(preview, paper), 2) << "page " << page;
  }
  EXPECT_EQ(sideways, (std::vector<int>{7, 8, 9}));
  // The value stays 0 if the checklist is not found, which cannot equal a count of at least 12.
  EXPECT_EQ(checklist, pages);
}

TEST_F(PrintLoopTest, DirectPrintingToAPrinterThatIsNotInstalledIsRefusedBeforeAsking) {
  RunPrintDirect(&view, "No Such Printer");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "The printer \"No Such Printer\" is not installed.");
  EXPECT_EQ(services.messages[0].caption, "Printing Error");
  // The printer's name is checked before the view is asked to prepare, so not even "prepare" was
  // noted.
  EXPECT_TRUE(view.events.empty());
  EXPECT_TRUE(purposeDialogs.empty());
  EXPECT_EQ(CurrentPrintJob(), nullptr);
}

TEST_F(PrintLoopTest, DirectPrintingWithoutAnyPrinterSaysSo) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  RunPrintDirect(&view, "");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "No printer is installed, so the statement cannot be printed.");
  EXPECT_TRUE(view.events.empty());
}

TEST_F(PrintLoopTest, PrintSetupWorksOnThePrinterThatPrintUses) {
  QPrinter* shown = nullptr;
  WhenModal<QPageSetupDialog>([&shown](QPageSetupDialog* dialog) {
    shown = dialog->printer();
    dialog->reject();
  });
  RunPrintSetup(nullptr, shared.Printer());
  // Comparing addresses tells the shared printer itself from a copy with equal settings, whose
  // changes Print would not see.
  EXPECT_EQ(shown, &shared.Printer());
}

}  // namespace

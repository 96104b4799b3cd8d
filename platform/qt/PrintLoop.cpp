/*
 * Takes a view through one print job: its prepare hook, the page range, the painter, the pages and
 * its end hook. Both RunPrintJob overloads meet in RunPrintJobOn and differ only in whether a
 * shared printer goes along. PrintRunScope lends the view that printer and must be open before
 * OnPreparePrinting runs. The path helpers work out a PDF file name, and CSharedPrinter remembers
 * the last one proposed to tell it from a file the user chose.
 */
#include "platform/qt/PrintLoop.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "platform/core/Document.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/Services.h"
#include "platform/qt/QPainterDC.h"
#include "platform/qt/QtText.h"
#include "platform/qt/View.h"

namespace {

void ReportFailure(const QPrinter& printer) {
  Services().MessageBox(Utf8FromQString(PrintFailureText(printer)), "Printing Error",
                        MB_OK | MB_ICONERROR);
}

}  // namespace

void SetUpPrinter(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
}

CSharedPrinter::CSharedPrinter()
    : m_pPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  SetUpPrinter(*m_pPrinter);
}

CSharedPrinter::~CSharedPrinter() = default;

void CSharedPrinter::ProposePdfFile(QPrintDialog& dialog, const QString& path) {
  const QString current = m_pPrinter->outputFileName();
  if (path.isEmpty()) return;
  // A file set before anything was proposed counts as chosen for this.
  const bool chosenForThis = m_strProposedPdf.isEmpty() || m_strProposedPdf == path;
  // If a.pdf was proposed and the user chose b.pdf, proposing a.pdf again leaves b.pdf alone,
  // while proposing c.pdf replaces it.
  if (!current.isEmpty() && current != m_strProposedPdf && chosenForThis) return;
  // The dialog has no setter for it; its file field goes by this name.
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  // Without the field nothing was shown, so the path is not remembered as proposed.
  if (field == nullptr) return;
  field->setText(path);
  m_strProposedPdf = path;
}

QString DocumentsPdfPath(const QString& name) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void NamePrintJob(QPrinter& printer, const CDocument* doc) {
  if (doc != nullptr) printer.setDocName(QStringFromFileName(doc->GetTitle()));
}

QString ProposedPdfPath(const CDocument* doc) {
  if (doc == nullptr) return QString();
  if (!doc->GetPathName().empty()) {
    const QFileInfo file(QStringFromFileName(doc->GetPathName()));
    // Only the last extension is dropped: "a.b.ext" gives "a.b.pdf".
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
  }
  return DocumentsPdfPath(QStringFromFileName(doc->GetTitle()));
}

PrintRunScope::PrintRunScope(CView& view, QPrinter& printer, CSharedPrinter* shared)
    : m_view(view), m_previous(view.m_printRun) {
  // The earlier run is kept and put back by the destructor, so scopes can nest.
  view.m_printRun = {&printer, shared};
}

PrintRunScope::~PrintRunScope() { m_view.m_printRun = m_previous; }

QString PrintFailureText(const QPrinter& printer) {
  // QPrinter falls back to PDF output when no printer is installed, so PDF without a file name is
  // reported as a missing printer.
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    if (printer.outputFileName().isEmpty())
      return QStringLiteral(
          "No printer is available. Install a printer, or print to a PDF file from the Print "
          "dialog.");
    return QStringLiteral("The file \"%1\" could not be written.").arg(printer.outputFileName());
  }
  return QStringLiteral("The printer \"%1\" did not accept the print job.")
      .arg(printer.printerName());
}

BOOL PrintPageRange(CView* view, CPrintInfo& info, QPrinter& printer, CDC& dc, UINT first,
                    UINT last) {
  for (UINT page = first; page <= last && info.m_bContinuePrinting; ++page) {
    info.m_nCurPage = page;
    view->OnPrepareDC(&dc, &info);
    // OnPrepareDC may end the job by clearing the flag; testing it before newPage avoids a blank
    // last sheet.
    if (!info.m_bContinuePrinting) break;
    // The painter's begin already opened the first sheet, so pages 3 to 5 need newPage only before
    // 4 and 5.
    if (page != first && !printer.newPage()) return FALSE;
    view->OnPrint(&dc, &info);
  }
  return TRUE;
}

namespace {

BOOL RunPrintJobOn(CView* view, CPrintInfo& info, QPrinter& printer, CSharedPrinter* shared) {
  if (view == nullptr) return FALSE;
  PrintRunScope run(*view, printer, shared);
  if (!view->OnPreparePrinting(&info)) return FALSE;

  UINT first = info.GetMinPage();
  UINT last = info.GetMaxPage();
  // The user's range is cut to the view's pages: 3 to 9 of a 5-page job prints 3 to 5.
  if (!info.m_bDirect && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, static_cast<UINT>(printer.fromPage()));
    last = std::min(last, static_cast<UINT>(printer.toPage()));
  }

  NamePrintJob(printer, view->GetDocument());
  QPainter painter;
  if (!painter.begin(&printer)) {
    // OnBeginPrinting has not run at this point and there is no DC, so the view's end hook must
    // cope with a null one.
    view->OnEndPrinting(nullptr, &info);
    ReportFailure(printer);
    return FALSE;
  }
  CQPainterDC dc(&painter);
  info.m_rectDraw = RECT{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
  view->OnBeginPrinting(&dc, &info);
  BOOL ok = first <= last ? PrintPageRange(view, info, printer, dc, first, last) : TRUE;
  // Ending the painter finishes the output, so a failure may show only now, after every page was
  // drawn.
  if (!painter.end()) ok = FALSE;
  if (printer.printerState() == QPrinter::Error) ok = FALSE;
  view->OnEndPrinting(&dc, &info);
  if (!ok) ReportFailure(printer);
  return ok;
}

}  // namespace

BOOL RunPrintJob(CView* view, CPrintInfo& info, QPrinter& printer) {
  return RunPrintJobOn(view, info, printer, nullptr);
}

BOOL RunPrintJob(CView* view, CPrintInfo& info, CSharedPrinter& printer) {
  return RunPrintJobOn(view, info, printer.Printer(), &printer);
}

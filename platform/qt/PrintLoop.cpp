/*
 * Runs a view's print hooks over the pages of a job and holds the printers involved. RunPrintJob
 * makes its printer the current one through PrintRunScope, lets the view prepare, fixes the page
 * range and then paints through PrintPageRange. Once preparation has succeeded, OnEndPrinting is
 * called whether or not painting could start, so a view can release there what it set up.
 */
#include "platform/qt/PrintLoop.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "platform/core/Document.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/Services.h"
#include "platform/qt/QPainterDC.h"
#include "platform/qt/QtText.h"
#include "platform/qt/View.h"

namespace {

QPrinter* g_pSharedPrinter = nullptr;
QPrinter* g_pRunPrinter = nullptr;

// The printer goes with the application object, before the print plugins do.
void DeleteSharedPrinter() {
  delete g_pSharedPrinter;
  g_pSharedPrinter = nullptr;
}

void ReportFailure(const QPrinter& printer) {
  Services().MessageBox(Utf8FromQString(PrintFailureText(printer)), "Printing Error",
                        MB_OK | MB_ICONERROR);
}

}  // namespace

void SetUpPrinter(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
}

QPrinter& SharedPrinter() {
  if (g_pSharedPrinter == nullptr) {
    g_pSharedPrinter = new QPrinter(QPrinter::HighResolution);
    SetUpPrinter(*g_pSharedPrinter);
    qAddPostRoutine(DeleteSharedPrinter);
  }
  return *g_pSharedPrinter;
}

// Keeping the previous printer lets runs nest: when an inner scope ends, the outer run has its
// printer back. Scopes must therefore end in reverse order.
PrintRunScope::PrintRunScope(QPrinter* printer) : m_pPrevious(g_pRunPrinter) {
  g_pRunPrinter = printer;
}

PrintRunScope::~PrintRunScope() { g_pRunPrinter = m_pPrevious; }

QPrinter& PrintRunScope::Current() {
  return g_pRunPrinter != nullptr ? *g_pRunPrinter : SharedPrinter();
}

QString PrintFailureText(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // Qt falls back to PDF output when the system has no printer, so PDF without a file name is
    // taken as that case.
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
    // OnPrepareDC can end the job here, before newPage, so no blank sheet follows the last page.
    if (!info.m_bContinuePrinting) break;
    // The painter's begin already opened the first sheet: pages 2 to 4 take two newPage calls.
    if (page != first && !printer.newPage()) return FALSE;
    view->OnPrint(&dc, &info);
  }
  return TRUE;
}

BOOL RunPrintJob(CView* view, CPrintInfo& info, QPrinter& printer) {
  if (view == nullptr) return FALSE;
  PrintRunScope run(&printer);
  if (!view->OnPreparePrinting(&info)) return FALSE;

  UINT first = info.GetMinPage();
  UINT last = info.GetMaxPage();
  // Narrows the view's range to the chosen one: pages 1 to 5 with 3 to 9 chosen give 3 to 5. With
  // 7 to 9 chosen, first is 7 and last 5, so no page is drawn and that alone is no failure.
  if (!info.m_bDirect && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, static_cast<UINT>(printer.fromPage()));
    last = std::min(last, static_cast<UINT>(printer.toPage()));
  }

  // The job's name in the printer queue, as the window's title names the statement.
  if (const CDocument* doc = view->GetDocument())
    printer.setDocName(QStringFromFileName(doc->GetTitle()));
  QPainter painter;
  if (!painter.begin(&printer)) {
    // There is no device context yet, so the view's OnEndPrinting must cope with null.
    view->OnEndPrinting(nullptr, &info);
    ReportFailure(printer);
    return FALSE;
  }
  CQPainterDC dc(&painter);
  info.m_rectDraw = RECT{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
  view->OnBeginPrinting(&dc, &info);
  BOOL ok = first <= last ? PrintPageRange(view, info, printer, dc, first, last) : TRUE;
  // Ending the painter can itself fail, so it is checked before success is reported. OnEndPrinting
  // comes after it and must not draw on dc.
  if (!painter.end()) ok = FALSE;
  if (printer.printerState() == QPrinter::Error) ok = FALSE;
  view->OnEndPrinting(&dc, &info);
  if (!ok) ReportFailure(printer);
  return ok;
}

#include "app/BlankPrint.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/core/Services.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QPainterDC.h"
#include "platform/qt/QtText.h"
#include "print/DocumentPrinting.h"
#include "print/PagePrinters.h"

void RunBlankStatementPrint(QWidget* parent, CSharedPrinter& shared) {
  // The printer of Print Setup and Print, so that a chosen printer serves both statements.
  QPrinter& printer = shared.Printer();

  // The whole statement or nothing: no page range, no selection. Copies are
  // left to the printer; the job itself draws each page once.
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  shared.ProposePdfFile(dialog, DocumentsPdfPath(QStringLiteral("Blank Statement")));
  if (dialog.exec() != QDialog::Accepted) return;
  printer.setPrintRange(QPrinter::AllPages);

  CQPainterDC dc(static_cast<QPagedPaintDevice*>(&printer));
  PrintBlankStatement(&dc, PrintingBankFiles());
  if (dc.JobFailed() || printer.printerState() == QPrinter::Error)
    Services().MessageBox(Utf8FromQString(PrintFailureText(printer)), "Printing Error",
                          MB_OK | MB_ICONERROR);
}

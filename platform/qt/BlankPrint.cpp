#include "platform/qt/BlankPrint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/QPainterDC.h"
#include "print/PagePrinters.h"

void RunBlankStatementPrint(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName("Blank Personal Financial Statement");

  // The whole statement or nothing: no page range, no selection. Copies are
  // left to the printer; the job itself draws each page once.
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return;

  CQPainterDC dc(static_cast<QPagedPaintDevice*>(&printer));
  PrintBlankStatement(&dc);
}

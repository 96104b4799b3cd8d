/*
 * Prints without a dialog on a printer built for that one job, and runs page setup on a printer
 * the caller owns. A printer that cannot be found ends the job with a message before any hook of
 * the view is called.
 */
#include "platform/qt/PrintCommands.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/PrintInfo.h"
#include "platform/core/Services.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QtText.h"
#include "platform/qt/View.h"

void RunPrintDirect(CView* view, const std::string& printerName) {
  if (view == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer);
  // Checked before anything is asked: without the printer nothing can be printed.
  QPrinterInfo target = printerName.empty()
                            ? QPrinterInfo::defaultPrinter()
                            : QPrinterInfo::printerInfo(QStringFromUtf8(printerName));
  if (target.isNull()) {
    std::string text =
        printerName.empty()
            ? std::string("No printer is installed, so the statement cannot be printed.")
            : "The printer \"" + printerName + "\" is not installed.";
    Services().MessageBox(text, "Printing Error", MB_OK | MB_ICONERROR);
    return;
  }
  printer.setPrinterName(target.printerName());
  // Choosing a printer can bring in its own page defaults, so the page is set again.
  SetUpPrinter(printer);

  CPrintInfo info;
  // A direct job also ignores any page range set in the printer.
  info.m_bDirect = TRUE;
  RunPrintJob(view, info, printer);
}

void RunPrintSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

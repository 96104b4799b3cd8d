#pragma once
// The class library's print loop on Qt: the printer the program prints with,
// and the run of a view's print hooks over the pages of one job.
#include <QString>

#include "platform/core/WinTypes.h"

class CDC;
class CView;
class QPainter;
class QPrintPreviewDialog;
class QPrinter;
struct CPrintInfo;

// US Letter, portrait, at the printer's full resolution.
void SetUpPrinter(QPrinter& printer);
// The printer of File Print and Print Setup: one for the whole run of the
// program, so that what Print Setup chose is what Print uses.
QPrinter& SharedPrinter();

// While it lives, the view's DoPreparePrinting asks about this printer.
class PrintRunScope {
 public:
  explicit PrintRunScope(QPrinter* printer);
  ~PrintRunScope();
  PrintRunScope(const PrintRunScope&) = delete;
  PrintRunScope& operator=(const PrintRunScope&) = delete;
  // The printer of the run being prepared; the shared printer outside a run.
  static QPrinter& Current();

 private:
  QPrinter* m_pPrevious;
};

// One print job of view on printer: the view's OnPreparePrinting (whose
// DoPreparePrinting shows the print dialog for this printer unless the run is
// a preview or direct), then the pages. FALSE when the run did not start or
// the printer refused it; a refusal is reported in a message box.
BOOL RunPrintJob(CView* view, CPrintInfo& info, QPrinter& printer);

// The pages first..last of view on a begun painter: OnPrepareDC and OnPrint
// for each, a new sheet between them. FALSE when the printer refused a sheet.
BOOL PrintPageRange(CView* view, CPrintInfo& info, QPrinter& printer, CDC& dc, UINT first,
                    UINT last);

// Sizes a preview as its window and shows the pages as wide as it.
void OpenReadable(QPrintPreviewDialog& preview);

// The message for a job the printer or the PDF writer did not take.
QString PrintFailureText(const QPrinter& printer);

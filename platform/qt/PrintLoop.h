#pragma once
// The class library's print loop on Qt: the printer the program prints with,
// and the run of a view's print hooks over the pages of one job.
#include <QString>
#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/qt/View.h"

class CDC;
class CDocument;
class QPainter;
class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;
struct CPrintInfo;

// US Letter, portrait, at the printer's full resolution.
void SetUpPrinter(QPrinter& printer);

// The printer of Print, Print Preview, Print Setup and Print Blank Statement:
// the application holds one for the whole run of the program, so that what
// Print Setup chose is what Print uses. It also remembers the PDF file it
// proposed last.
class CSharedPrinter {
 public:
  CSharedPrinter();
  ~CSharedPrinter();
  CSharedPrinter(const CSharedPrinter&) = delete;
  CSharedPrinter& operator=(const CSharedPrinter&) = delete;

  QPrinter& Printer() { return *m_pPrinter; }
  // Shows path, what is printed's own file, in the print dialog's file field,
  // unless the printer's file is one the user chose when the same was
  // proposed: that stays for that statement or blank form, and no other.
  void ProposePdfFile(QPrintDialog& dialog, const QString& path);

 private:
  std::unique_ptr<QPrinter> m_pPrinter;
  QString m_strProposedPdf;
};

// The PDF file proposed for a statement: its own name, beside its file or,
// for one without a file, in the documents folder.
QString ProposedPdfPath(const CDocument* doc);
// Names the printer's job after the statement, as the window's title does:
// the printer queue and the preview show it.
void NamePrintJob(QPrinter& printer, const CDocument* doc);
// The file of that name (".pdf" added) in the documents folder.
QString DocumentsPdfPath(const QString& name);

// While it lives, the view's DoPreparePrinting asks about this printer, and
// proposes the PDF file through shared when it is the shared printer.
class PrintRunScope {
 public:
  PrintRunScope(CView& view, QPrinter& printer, CSharedPrinter* shared = nullptr);
  ~PrintRunScope();
  PrintRunScope(const PrintRunScope&) = delete;
  PrintRunScope& operator=(const PrintRunScope&) = delete;

 private:
  CView& m_view;
  CView::PrintRun m_previous;
};

// One print job of view on printer: the view's OnPreparePrinting (whose
// DoPreparePrinting shows the print dialog for this printer unless the run is
// a preview or direct), then the pages. FALSE when the run did not start or
// the printer refused it; a refusal is reported in a message box.
BOOL RunPrintJob(CView* view, CPrintInfo& info, QPrinter& printer);
// The same on the shared printer, whose print dialog proposes the statement's PDF file.
BOOL RunPrintJob(CView* view, CPrintInfo& info, CSharedPrinter& printer);

// The pages first..last of view on a begun painter: OnPrepareDC and OnPrint
// for each, a new sheet between them. FALSE when the printer refused a sheet.
BOOL PrintPageRange(CView* view, CPrintInfo& info, QPrinter& printer, CDC& dc, UINT first,
                    UINT last);

// Sizes a preview as its window and shows the pages as wide as it.
void OpenReadable(QPrintPreviewDialog& preview);

// The message for a job the printer or the PDF writer did not take.
QString PrintFailureText(const QPrinter& printer);

#pragma once
// A view of the document in the single-document window: the section tree and
// every section form are views. The print commands run the class library's
// print loop on the view, which calls its print hooks.
#include "platform/core/WinTypes.h"

class CDC;
class CDocument;
class CSharedPrinter;
class QPrinter;
class QWidget;
struct CPrintInfo;

class CView {
 public:
  virtual ~CView() = default;

  CDocument* GetDocument() const { return m_pDocument; }
  void SetDocument(CDocument* doc) { m_pDocument = doc; }
  // The widget that shows the view.
  virtual QWidget* GetWidget() = 0;

  // Sent after the view is created and after File New and File Open.
  virtual void OnInitialUpdate() {}
  // Sent by UpdateAllViews.
  virtual void OnUpdate(CView* /*sender*/, long /*hint*/) {}
  // Stores the field that has the focus as if it had lost the focus; run before
  // every command that saves, prints, previews, sends, starts New or Open, or
  // closes the window, so that the last value typed is never lost.
  virtual void CommitPendingEdit() {}

  // Print hooks, in the order the print loop calls them.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
  virtual void OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}
  virtual void OnPrepareDC(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}
  virtual void OnPrint(CDC* pDC, CPrintInfo* /*pInfo*/) { OnDraw(pDC); }
  virtual void OnDraw(CDC* /*pDC*/) {}
  virtual void OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

  // The print commands (File Print, File Print Preview) on the application's printer.
  void OnFilePrint(CSharedPrinter& printer);
  void OnFilePrintPreview(CSharedPrinter& printer);
  // Shows the system print dialog for the printer of the run (not in preview);
  // FALSE when it was cancelled, or outside a run.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);

  // The printer of the print run under way, and the shared printer when it is
  // that one (set by PrintRunScope); none outside a run.
  struct PrintRun {
    QPrinter* printer = nullptr;
    CSharedPrinter* shared = nullptr;
  };

 protected:
  CDocument* m_pDocument = nullptr;

 private:
  friend class PrintRunScope;
  PrintRun m_printRun;
};

// The print commands of a view: the class library's print loop, with the
// system print dialog, and the print preview.
#include <QAction>
#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <utility>

#include "platform/core/Document.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/Services.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QPainterDC.h"
#include "platform/qt/QtText.h"
#include "platform/qt/View.h"

namespace {

QWidget* DialogParent(CView* view) {
  QWidget* widget = view->GetWidget();
  return widget != nullptr ? widget->window() : nullptr;
}

// The preview's own Print button opens a print dialog of the preview's, made
// when first pressed and shown again on every press: each time it shows, it
// proposes the PDF file that File Print proposes.
class PreviewPdfProposal : public QObject {
 public:
  PreviewPdfProposal(QPrintPreviewDialog& preview, CSharedPrinter& shared, QString path)
      : m_shared(shared), m_path(std::move(path)) {
    preview.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A child is not yet what it will be when it is added: it is watched until it shows.
    if (event->type() == QEvent::ChildAdded)
      static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    else if (event->type() == QEvent::Show)
      if (auto* dialog = qobject_cast<QPrintDialog*>(watched))
        m_shared.ProposePdfFile(*dialog, m_path);
    return false;
  }

 private:
  CSharedPrinter& m_shared;
  QString m_path;
};

}  // namespace

void OpenReadable(QPrintPreviewDialog& preview) {
  // As large as the window it belongs to, and never larger than its screen.
  if (QWidget* owner =
          preview.parentWidget() != nullptr ? preview.parentWidget()->window() : nullptr) {
    QSize size = owner->size();
    if (QScreen* screen = owner->screen()) size = size.boundedTo(screen->availableSize());
    preview.resize(size);
  }
  // The page as wide as the window, through the dialog's own button, so that
  // its toolbar shows the choice.
  const QString fitWidth = QCoreApplication::translate("QPrintPreviewDialog", "Fit width");
  for (QAction* action : preview.findChildren<QAction*>())
    if (action->text() == fitWidth) action->trigger();
}

void CView::OnFilePrint(CSharedPrinter& printer) {
  CPrintInfo info;
  RunPrintJob(this, info, printer);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  if (pInfo == nullptr) return FALSE;
  if (pInfo->m_bPreview || pInfo->m_bDirect) return TRUE;

  if (m_printRun.printer == nullptr) return FALSE;
  QPrinter& printer = *m_printRun.printer;
  // Every run offers all its pages again, whatever the last one printed.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  QPrintDialog dialog(&printer, DialogParent(this));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setMinMax(static_cast<int>(pInfo->GetMinPage()), static_cast<int>(pInfo->GetMaxPage()));
  if (m_printRun.shared != nullptr)
    m_printRun.shared->ProposePdfFile(dialog, ProposedPdfPath(GetDocument()));
  return dialog.exec() == QDialog::Accepted ? TRUE : FALSE;
}

void CView::OnFilePrintPreview(CSharedPrinter& shared) {
  CPrintInfo info;
  info.m_bPreview = TRUE;
  QPrinter& printer = shared.Printer();
  PrintRunScope run(*this, printer, &shared);
  if (!OnPreparePrinting(&info)) return;

  // Not the name of the job printed last (the blank form's, say).
  NamePrintJob(printer, GetDocument());
  QPrintPreviewDialog preview(&printer, DialogParent(this));
  bool begun = false;
  // The preview asks for the pages whenever it repaints, and once more for
  // the printer when the user prints from it.
  QObject::connect(
      &preview, &QPrintPreviewDialog::paintRequested, &preview,
      [this, &info, &begun](QPrinter* target) {
        QPainter painter;
        if (!painter.begin(target)) {
          Services().MessageBox(Utf8FromQString(PrintFailureText(*target)), "Printing Error",
                                MB_OK | MB_ICONERROR);
          return;
        }
        CQPainterDC dc(&painter);
        info.m_rectDraw = RECT{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
        if (!begun) {
          OnBeginPrinting(&dc, &info);
          begun = true;
        }
        info.m_bContinuePrinting = TRUE;
        BOOL ok = PrintPageRange(this, info, *target, dc, info.GetMinPage(), info.GetMaxPage());
        if (!painter.end() || target->printerState() == QPrinter::Error) ok = FALSE;
        if (!ok)
          Services().MessageBox(Utf8FromQString(PrintFailureText(*target)), "Printing Error",
                                MB_OK | MB_ICONERROR);
      });
  PreviewPdfProposal proposal(preview, shared, ProposedPdfPath(GetDocument()));
  OpenReadable(preview);
  preview.exec();
  OnEndPrinting(nullptr, &info);
}

// The print commands of a view: the class library's print loop, with the
// system print dialog, and the print preview.
#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include "platform/core/PrintInfo.h"
#include "platform/core/Services.h"
#include "platform/qt/View.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QPainterDC.h"
#include "platform/qt/QtText.h"

namespace {

QWidget* DialogParent(CView* view) {
  QWidget* widget = view->GetWidget();
  return widget != nullptr ? widget->window() : nullptr;
}

}  // namespace

void OpenReadable(QPrintPreviewDialog& preview) {
  // As large as the window it belongs to, and never larger than its screen.
  if (QWidget* owner = preview.parentWidget() != nullptr ? preview.parentWidget()->window() : nullptr) {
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

void CView::OnFilePrint() {
  CPrintInfo info;
  RunPrintJob(this, info, SharedPrinter());
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  if (pInfo == nullptr) return FALSE;
  if (pInfo->m_bPreview || pInfo->m_bDirect) return TRUE;

  QPrinter& printer = PrintRunScope::Current();
  // Every run offers all its pages again, whatever the last one printed.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  QPrintDialog dialog(&printer, DialogParent(this));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setMinMax(static_cast<int>(pInfo->GetMinPage()), static_cast<int>(pInfo->GetMaxPage()));
  return dialog.exec() == QDialog::Accepted ? TRUE : FALSE;
}

void CView::OnFilePrintPreview() {
  CPrintInfo info;
  info.m_bPreview = TRUE;
  QPrinter& printer = SharedPrinter();
  PrintRunScope run(&printer);
  if (!OnPreparePrinting(&info)) return;

  QPrintPreviewDialog preview(&printer, DialogParent(this));
  bool begun = false;
  // The preview asks for the pages whenever it repaints, and once more for
  // the printer when the user prints from it.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [this, &info, &begun](QPrinter* target) {
                     QPainter painter;
                     if (!painter.begin(target)) {
                       Services().MessageBox(Utf8FromQString(PrintFailureText(*target)),
                                             "Printing Error", MB_OK | MB_ICONERROR);
                       return;
                     }
                     CQPainterDC dc(&painter);
                     info.m_rectDraw =
                         RECT{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
                     if (!begun) {
                       OnBeginPrinting(&dc, &info);
                       begun = true;
                     }
                     info.m_bContinuePrinting = TRUE;
                     BOOL ok = PrintPageRange(this, info, *target, dc, info.GetMinPage(),
                                              info.GetMaxPage());
                     if (!painter.end() || target->printerState() == QPrinter::Error) ok = FALSE;
                     if (!ok)
                       Services().MessageBox(Utf8FromQString(PrintFailureText(*target)),
                                             "Printing Error", MB_OK | MB_ICONERROR);
                   });
  OpenReadable(preview);
  preview.exec();
  OnEndPrinting(nullptr, &info);
}

// The print commands of a view: the class library's print loop, with the
// system print dialog, and the print preview.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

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

// The PDF file the print dialog proposes: the document's own name, beside its
// file or, for a document without one, in the documents folder.
QString ProposedPdfPath(const CDocument* doc) {
  if (doc == nullptr) return QString();
  if (!doc->GetPathName().empty()) {
    const QFileInfo file(QStringFromFileName(doc->GetPathName()));
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
  }
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringFromFileName(doc->GetTitle()) + QStringLiteral(".pdf"));
}

// The last name proposed: a file the user chose stays proposed, ours follows the document.
QString g_strProposedPdf;

void ProposePdfFile(QPrintDialog& dialog, const QPrinter& printer, const CDocument* doc) {
  const QString current = printer.outputFileName();
  if (!current.isEmpty() && current != g_strProposedPdf) return;
  const QString path = ProposedPdfPath(doc);
  if (path.isEmpty()) return;
  // The dialog has no setter for it; its file field goes by this name.
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (field == nullptr) return;
  field->setText(path);
  g_strProposedPdf = path;
}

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
  ProposePdfFile(dialog, printer, GetDocument());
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
  OpenReadable(preview);
  preview.exec();
  OnEndPrinting(nullptr, &info);
}

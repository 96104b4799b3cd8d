/*
 * Application-wide focus changes pick the active view, and that choice decides whose pages are
 * printed and whose document is asked about on closing. InitialUpdateFrame hands one document to
 * the views, picks a first active view if there is none and sets the title. Printing, closing and
 * opening a dropped file first commit the field being edited, so the document is up to date before
 * it is used or replaced. Posted messages and drops wait for the event loop as queued calls on the
 * frame, which Qt discards if the frame is destroyed first.
 */
#include "platform/qt/FrameWnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "platform/core/Document.h"
#include "platform/qt/DocumentFileType.h"
#include "platform/qt/QtText.h"
#include "platform/qt/View.h"
#include "platform/qt/WinApp.h"

namespace {
std::vector<std::string> LocalFiles(const QMimeData* mime) {
  std::vector<std::string> paths;
  if (mime == nullptr || !mime->hasUrls()) return paths;
  for (const QUrl& url : mime->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}
}  // namespace

std::vector<std::string> StatementFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> result;
  for (const std::string& p : paths) {
    if (HasDocumentExtension(p)) result.push_back(p);
  }
  return result;
}

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent) {
  m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

// The child widgets go after this destructor, and their focus changes must not
// reach a frame that is half gone.
CFrameWnd::~CFrameWnd() { disconnect(m_focusConnection); }

// An active view that has no document yet also falls back to the frame's own.
CDocument* CFrameWnd::GetActiveDocument() const {
  if (m_pActiveView != nullptr && m_pActiveView->GetDocument() != nullptr)
    return m_pActiveView->GetDocument();
  return m_pDocument;
}

void CFrameWnd::SetActiveView(CView* view) {
  if (view == m_pActiveView) return;
  m_pActiveView = view;
  emit ActiveViewChanged();
}

void CFrameWnd::OnFocusChanged(QWidget* now) {
  // Focus is null when it leaves the program, and isAncestorOf stops at window borders, so a
  // dialog counts as outside even with the frame as its parent. Both cases keep the active view,
  // so a command still has its target.
  if (now == nullptr || !isAncestorOf(now)) return;
  for (CView* view : GetViews()) {
    QWidget* w = view->GetWidget();
    if (w != nullptr && (w == now || w->isAncestorOf(now))) {
      SetActiveView(view);
      return;
    }
  }
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc) {
  m_pDocument = doc;
  std::vector<CView*> views = GetViews();
  for (CView* view : views) {
    view->SetDocument(doc);
    view->OnInitialUpdate();
  }
  // With a first view chosen here, the print commands work before any field has had the focus.
  if (m_pActiveView == nullptr && !views.empty()) SetActiveView(views.front());
  OnUpdateFrameTitle();
}

void CFrameWnd::OnUpdateFrameTitle() {
  QString title = QStringFromUtf8(m_strTitle);
  if (m_pDocument != nullptr)
    title = QStringFromFileName(m_pDocument->GetTitle()) + QStringLiteral(" - ") + title;
  setWindowTitle(title);
}

// The arguments are copied into the queued call, so anything lParam points to must still exist
// when the event loop gets there.
void CFrameWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  QMetaObject::invokeMethod(
      this, [this, message, wParam, lParam] { WindowProc(message, wParam, lParam); },
      Qt::QueuedConnection);
}

LRESULT CFrameWnd::WindowProc(UINT, WPARAM, LPARAM) { return 0; }

void CFrameWnd::CommitPendingEdit() {
  if (m_pActiveView != nullptr) m_pActiveView->CommitPendingEdit();
}

void CFrameWnd::OnFilePrint() {
  CView* view = m_pActiveView;
  CWinApp* app = AfxGetApp();
  if (view == nullptr || app == nullptr) return;
  view->CommitPendingEdit();
  view->OnFilePrint(app->GetSharedPrinter());
}

void CFrameWnd::OnFilePrintPreview() {
  CView* view = m_pActiveView;
  CWinApp* app = AfxGetApp();
  if (view == nullptr || app == nullptr) return;
  view->CommitPendingEdit();
  view->OnFilePrintPreview(app->GetSharedPrinter());
}

void CFrameWnd::closeEvent(QCloseEvent* event) {
  CommitPendingEdit();
  CDocument* doc = GetActiveDocument();
  // A FALSE from SaveModified keeps the window open, and Closed is not emitted.
  if (doc != nullptr && !doc->SaveModified()) {
    event->ignore();
    return;
  }
  event->accept();
  emit Closed();
}

void CFrameWnd::dragEnterEvent(QDragEnterEvent* event) {
  // One matching file is enough to accept the drag; with none, Qt sends no drop.
  if (!StatementFiles(LocalFiles(event->mimeData())).empty()) event->acceptProposedAction();
}

void CFrameWnd::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths = LocalFiles(event->mimeData());
  if (paths.empty()) return;
  event->acceptProposedAction();
  // The save-changes prompt must not run inside the drag and drop.
  QMetaObject::invokeMethod(
      this, [this, paths] { OnDropFiles(paths); }, Qt::QueuedConnection);
}

void CFrameWnd::OnDropFiles(const std::vector<std::string>& paths) {
  // A drop can mix file types, so the list is filtered again before its first entry is used.
  std::vector<std::string> statements = StatementFiles(paths);
  if (statements.empty()) return;
  activateWindow();
  CommitPendingEdit();
  if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(statements.front());
}

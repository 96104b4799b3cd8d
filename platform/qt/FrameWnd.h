#pragma once
// The frame window of the single-document design: it shows one document in its
// views, knows which view is active, routes the print commands to that view,
// shows the document title, asks to save changes on closing and opens files
// dropped on it.
#include <QMainWindow>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/qt/AfxRes.h"

class CDocument;
class CView;

class CFrameWnd : public QMainWindow {
  Q_OBJECT

 public:
  explicit CFrameWnd(QWidget* parent = nullptr);
  ~CFrameWnd() override;

  // The active view's document, or the frame's own one when no view is active.
  CDocument* GetActiveDocument() const;
  void SetDocument(CDocument* doc) { m_pDocument = doc; }
  CView* GetActiveView() const { return m_pActiveView; }
  void SetActiveView(CView* view);
  // Every view of the frame, in the order the initial update reaches them.
  virtual std::vector<CView*> GetViews() const { return {}; }

  // After New and Open: binds every view to the document and runs its initial update.
  virtual void InitialUpdateFrame(CDocument* doc);

  // "Title - Wortholio".
  void SetWindowTitleBase(const std::string& title) { m_strTitle = title; }
  virtual void OnUpdateFrameTitle();

  // A window message handled after the current event, as PostMessage does.
  void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // The print commands of the active view; the field with the focus is stored first.
  void OnFilePrint();
  void OnFilePrintPreview();
  // Stores the field with the focus in the active view.
  void CommitPendingEdit();

  void DragAcceptFiles(BOOL bAccept = TRUE) { setAcceptDrops(bAccept != FALSE); }
  // Opens the first statement file among the dropped ones.
  virtual void OnDropFiles(const std::vector<std::string>& paths);

 signals:
  void ActiveViewChanged();
  // The user closed the window and the changes were saved or dropped.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void OnFocusChanged(QWidget* now);

  CDocument* m_pDocument = nullptr;
  CView* m_pActiveView = nullptr;
  std::string m_strTitle;
  QMetaObject::Connection m_focusConnection;
};

// The program's files among paths: those with the document extension, in any case.
std::vector<std::string> StatementFiles(const std::vector<std::string>& paths);

#pragma once
// The main window: toolbar and navigation bar at the top, and a splitter with
// the section tree on the left and the form of the current section on the right.
// Every change of section goes through OnShowSection.
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QSize>
#include <map>
#include <memory>
#include <vector>

#include "app/SectionTable.h"
#include "forms/FormIds.h"
#include "platform/qt/FrameWnd.h"

class CLeftView;
class CTabbedFormView;
class CWortholioDoc;
class QAction;
class QMenu;
class QSplitter;
class QToolBar;

class CMainFrame : public CFrameWnd {
  Q_OBJECT

 public:
  // forms makes the form of each section the right pane shows.
  explicit CMainFrame(CDocument* doc, SectionFormFactory forms = MakeSectionForm);
  ~CMainFrame() override;

  std::vector<CView*> GetViews() const override;
  // New and Open: the kept forms showed the statement before.
  void InitialUpdateFrame(CDocument* doc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Records the section in the document and replaces the form in the right pane.
  LRESULT OnShowSection(WPARAM wParam, LPARAM lParam);
  void OnBack();
  void OnNext();
  void OnPrevious();
  void OnSectionHelp();
  void OnPrintBlankStatement();

  CLeftView* GetLeftView() const { return m_pLeftView; }
  // The form in the right pane; null while the pane is empty.
  CView* GetFormView() const { return m_pFormView.get(); }
  // The menu, toolbar or accelerator action of a command id.
  QAction* GetCommandAction(UINT id) const { return m_commands.value(id, nullptr); }
  // Enables the commands that depend on the active view and on the mail program.
  void UpdateCommandUI();
  // The smallest size of the window on a screen with that much free room.
  static QSize MinimumTrackSize(const QSize& available);

  QSplitter* m_wndSplitter = nullptr;
  QToolBar* m_wndToolBar = nullptr;
  QToolBar* m_wndDlgBar = nullptr;

 protected:
  bool event(QEvent* e) override;

 private:
  void OnCreate();
  void OnCreateClient();
  void OnGetMinMaxInfo();
  void CreateCommands();
  void CreateMenu();
  QAction* AddCommand(UINT id, const QString& text, void (CMainFrame::*handler)(),
                      const QList<QKeySequence>& keys = {}, const QIcon& icon = QIcon());
  void UpdateRecentFileMenu();
  // A new form of the section for the active document; null for none.
  std::unique_ptr<CView> MakeForm(int section);
  void ShowForm(std::unique_ptr<CView> view, int section);
  // The kept form of a section, when it still has a tab for every record;
  // null (and the form gone) otherwise.
  std::unique_ptr<CTabbedFormView> TakeKeptForm(int section);
  void DropKeptForms();

  CWortholioDoc* GetStatement() const;
  void OnFileSave();
  void OnFileSaveAs();
  void OnFileSendMail();
  void OnFileNew();
  void OnFileOpen();
  void OnFilePrintSetup();
  void OnAppExit();
  void OnAppAbout();
  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditUndo();
  void OnNextPane();
  void OnPrevPane();
  void OnFilePrintCommand();
  void OnFilePrintPreviewCommand();

  SectionFormFactory m_formFactory;
  CLeftView* m_pLeftView = nullptr;
  // The forms' widgets are children of the form pane too; the frame deletes
  // the forms first, each through its own destructor.
  std::unique_ptr<CView> m_pFormView;
  int m_nFormSection = 0;  // the section m_pFormView shows
  // Tabbed forms are kept, hidden, between visits of their sections until the
  // statement is replaced: one of thousands of tabs takes long to build.
  std::map<int, std::unique_ptr<CTabbedFormView>> m_keptForms;
  QWidget* m_pFormPane = nullptr;
  QMenu* m_pFileMenu = nullptr;
  QAction* m_pRecentFilesEnd = nullptr;
  // Children of the file menu, gone with the list they show.
  std::vector<std::unique_ptr<QAction>> m_recentFileActions;
  QMap<UINT, QAction*> m_commands;
};

/*
 * Turns menu items, toolbar buttons and accelerators into calls on the application, the document
 * or the focused field, and swaps the form in the right pane as the section changes. The
 * constructor sets the document first, then makes the actions, then the bars and panes that use
 * them. The navigation buttons and the tree's posted WM_SHOWSECTION both end in OnShowSection,
 * which updates the document's section numbers, puts the new form in the pane and makes it the
 * active view. Tabbed forms move between m_pFormView and m_keptForms, so a form has one owner at a
 * time. Saving, mailing and printing the blank statement first commit what is still being typed.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "app/BlankPrint.h"
#include "app/LeftView.h"
#include "app/Pictures.h"
#include "app/Resource.h"
#include "app/SectionTable.h"
#include "app/WortholioApp.h"
#include "document/SectionIds.h"
#include "document/WortholioDoc.h"
#include "forms/TabbedFormView.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WinApp.h"

namespace {
// Runs an edit command on the focused text field; other widgets have none.
void EditFocusWidget(const char* slot) {
  QWidget* w = QApplication::focusWidget();
  // The focus widget can be the combo box while the text sits in its line edit, so the command
  // goes to the line edit. A combo box that is not editable has none and stays as it is.
  if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->lineEdit() != nullptr)
    w = combo->lineEdit();
  if (w == nullptr) return;
  QByteArray signature = QByteArray(slot) + "()";
  // The lookup needs the whole signature, so "cut" is sought as "cut()", while invokeMethod takes
  // the bare name. A widget without the slot, such as a button, is left alone; invoking it anyway
  // would log a warning.
  if (w->metaObject()->indexOfMethod(signature.constData()) < 0) return;
  QMetaObject::invokeMethod(w, slot);
}

// Index 0 and the path /home/user/a&b under the home directory /home/user give "&1 ~/a&&b". The
// slash in the prefix test keeps /home/user2/c from being cut to "~2/c".
QString RecentFileText(int index, const std::string& path) {
  QString shown = QDir::toNativeSeparators(QStringFromFileName(path));
  QString home = QDir::homePath();
  if (!home.isEmpty() && shown.startsWith(home + QLatin1Char('/')))
    shown = QStringLiteral("~") + shown.mid(home.size());
  // A single ampersand would mark a shortcut letter and vanish from the menu. The doubling comes
  // before the text is put together, so the "&" in front of the number stays single.
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  // The number is filled in before the path, so a path that itself holds a mark such as %1 is not
  // filled in again.
  return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
}  // namespace

CMainFrame::CMainFrame(CDocument* doc, SectionFormFactory forms) : m_formFactory(std::move(forms)) {
  SetDocument(doc);
  setWindowIcon(ProductIcon());
  CreateCommands();
  OnCreate();
  OnCreateClient();
  OnGetMinMaxInfo();
  connect(this, &CFrameWnd::ActiveViewChanged, this, &CMainFrame::UpdateCommandUI);
  // The signal reports later changes of view. This call sets the first state, since OnCreateClient
  // shows a form without making it the active view.
  UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
  // The views go before the frame's widgets, each through its own destructor.
  SetActiveView(nullptr);
  // This form may have been the active view, which is why that was cleared before the form is
  // deleted.
  m_pFormView.reset();
  DropKeptForms();
}

// Null when there is no active document or it is of another class; the section handlers test for
// this before they use it.
CWortholioDoc* CMainFrame::GetStatement() const {
  return dynamic_cast<CWortholioDoc*>(GetActiveDocument());
}

// The tree comes first, then the form on show if there is one. Forms in m_keptForms are hidden and
// are left out.
std::vector<CView*> CMainFrame::GetViews() const {
  std::vector<CView*> views;
  if (m_pLeftView != nullptr) views.push_back(m_pLeftView);
  if (m_pFormView != nullptr) views.push_back(m_pFormView.get());
  return views;
}

// Makes the one action that the menu, the toolbar and the accelerator of a command share, so
// enabling or disabling it changes all of them together. The frame owns it as its parent, and the
// pointer in m_commands is only for lookup.
QAction* CMainFrame::AddCommand(UINT id, const QString& text, void (CMainFrame::*handler)(),
                                const QList<QKeySequence>& keys, const QIcon& icon) {
  auto* action = new QAction(icon, text, this);
  // The name is the id in decimal. The navigation buttons and the recent file items are named the
  // same way.
  action->setObjectName(QString::number(id));
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, handler);
  // Accelerators work wherever the focus is in the window.
  addAction(action);
  m_commands.insert(id, action);
  return action;
}

void CMainFrame::CreateCommands() {
  // A fallback, drawn by the program (the style's icons would search the
  // theme again), is made only for an icon the theme lacks. Without a desktop
  // theme Qt names "hicolor", the common base of application icons, which
  // holds no command icons: reading its index costs a sixth of start-up.
  const QString theme = QIcon::themeName();
  const bool searchTheme = !theme.isEmpty() && theme != QLatin1String("hicolor");
  auto themed = [searchTheme](const char* name, const std::function<QIcon()>& fallback) {
    const QString themeName = QString::fromLatin1(name);
    return searchTheme && QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : fallback();
  };
  // Wraps the drawing in a function, so that ToolbarIcon runs only if themed calls it.
  auto drawn = [](ToolbarPicture picture) { return [picture] { return ToolbarIcon(picture); }; };
  auto keys = [](std::initializer_list<const char*> texts) {
    QList<QKeySequence> list;
    for (const char* t : texts) list << QKeySequence(QString::fromLatin1(t));
    return list;
  };
  AddCommand(ID_FILE_NEW, QStringLiteral("&New"), &CMainFrame::OnFileNew, keys({"Ctrl+N"}),
             themed("document-new", drawn(ToolbarPicture::New)));
  AddCommand(ID_FILE_OPEN, QStringLiteral("&Open..."), &CMainFrame::OnFileOpen, keys({"Ctrl+O"}),
             themed("document-open", drawn(ToolbarPicture::Open)));
  AddCommand(ID_FILE_SAVE, QStringLiteral("&Save"), &CMainFrame::OnFileSave, keys({"Ctrl+S"}),
             themed("document-save", drawn(ToolbarPicture::Save)));
  AddCommand(ID_FILE_SAVE_AS, QStringLiteral("Save &As..."), &CMainFrame::OnFileSaveAs);
  AddCommand(ID_FILE_PRINT, QStringLiteral("&Print..."), &CMainFrame::OnFilePrintCommand,
             keys({"Ctrl+P"}), themed("document-print", drawn(ToolbarPicture::Print)));
  AddCommand(ID_FILE_PRINT_PREVIEW, QStringLiteral("Print Pre&view"),
             &CMainFrame::OnFilePrintPreviewCommand);
  AddCommand(ID_FILE_PRINT_SETUP, QStringLiteral("P&rint Setup..."), &CMainFrame::OnFilePrintSetup);
  AddCommand(ID_PRINT_BLANK_STATEMENT, QStringLiteral("Print Blank Statement"),
             &CMainFrame::OnPrintBlankStatement);
  AddCommand(ID_FILE_SEND_MAIL, QStringLiteral("Sen&d..."), &CMainFrame::OnFileSendMail);
  AddCommand(ID_APP_EXIT, QStringLiteral("E&xit"), &CMainFrame::OnAppExit);
  AddCommand(ID_APP_ABOUT, QStringLiteral("&About Wortholio..."), &CMainFrame::OnAppAbout, {},
             themed("help-about", drawn(ToolbarPicture::About)));

  AddCommand(ID_EDIT_UNDO, QStringLiteral("&Undo"), &CMainFrame::OnEditUndo,
             keys({"Ctrl+Z", "Alt+Backspace"}));
  AddCommand(ID_EDIT_CUT, QStringLiteral("Cu&t"), &CMainFrame::OnEditCut,
             keys({"Ctrl+X", "Shift+Del"}), themed("edit-cut", drawn(ToolbarPicture::Cut)));
  AddCommand(ID_EDIT_COPY, QStringLiteral("&Copy"), &CMainFrame::OnEditCopy,
             keys({"Ctrl+C", "Ctrl+Ins"}), themed("edit-copy", drawn(ToolbarPicture::Copy)));
  AddCommand(ID_EDIT_PASTE, QStringLiteral("&Paste"), &CMainFrame::OnEditPaste,
             keys({"Ctrl+V", "Shift+Ins"}), themed("edit-paste", drawn(ToolbarPicture::Paste)));
  AddCommand(ID_NEXT_PANE, QStringLiteral("Next Pane"), &CMainFrame::OnNextPane, keys({"F6"}));
  AddCommand(ID_PREV_PANE, QStringLiteral("Previous Pane"), &CMainFrame::OnPrevPane,
             keys({"Shift+F6"}));
  // The menu takes its actions out of m_commands, so it is made after the last AddCommand.
  CreateMenu();
}

void CMainFrame::CreateMenu() {
  m_pFileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  // Looking up an id with no command would give a null action, so each id listed here needs its
  // AddCommand first.
  auto item = [this](UINT id) { m_pFileMenu->addAction(m_commands[id]); };
  item(ID_FILE_NEW);
  item(ID_FILE_OPEN);
  item(ID_FILE_SAVE);
  item(ID_FILE_SAVE_AS);
  m_pFileMenu->addSeparator();
  item(ID_FILE_PRINT);
  item(ID_FILE_PRINT_PREVIEW);
  item(ID_FILE_PRINT_SETUP);
  item(ID_PRINT_BLANK_STATEMENT);
  m_pFileMenu->addSeparator();
  item(ID_FILE_SEND_MAIL);
  m_pFileMenu->addSeparator();
  // Stays in the menu as a fixed mark while the recent files, inserted in front of it, come and
  // go.
  m_pRecentFilesEnd = m_pFileMenu->addSeparator();
  item(ID_APP_EXIT);
  // The list and the state of the commands can change between two openings, so both are refreshed
  // just before the menu appears.
  connect(m_pFileMenu, &QMenu::aboutToShow, this, [this] {
    UpdateRecentFileMenu();
    UpdateCommandUI();
  });
  UpdateRecentFileMenu();

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(m_commands[ID_APP_ABOUT]);
}

void CMainFrame::UpdateRecentFileMenu() {
  // Deleting an action also takes it out of the menu, so this removes the old items before the new
  // ones go in.
  m_recentFileActions.clear();
  CWinApp* app = AfxGetApp();
  CRecentFileList* list = app != nullptr ? app->m_pRecentFileList.get() : nullptr;
  if (list == nullptr || list->GetCount() == 0) {
    // With no application, no list or an empty list, one disabled item holds the place.
    auto none = std::make_unique<QAction>(QStringLiteral("Recent File"), m_pFileMenu);
    none->setObjectName(QString::number(ID_FILE_MRU_FILE1));
    none->setEnabled(false);
    m_pFileMenu->insertAction(m_pRecentFilesEnd, none.get());
    m_recentFileActions.push_back(std::move(none));
    return;
  }
  for (int i = 0; i < list->GetCount(); ++i) {
    auto a = std::make_unique<QAction>(RecentFileText(i, (*list)[i]), m_pFileMenu);
    // The ids run on from ID_FILE_MRU_FILE1: the third file, with i = 2, gets ID_FILE_MRU_FILE1 +
    // 2.
    a->setObjectName(QString::number(ID_FILE_MRU_FILE1 + static_cast<UINT>(i)));
    // The index is kept, not the path. It fits the list because the items are made anew each time
    // the menu opens.
    connect(a.get(), &QAction::triggered, this, [i] {
      if (CWinApp* app = AfxGetApp()) app->OnOpenRecentFile(i);
    });
    // Each item goes directly before the same separator and so after the one inserted last, which
    // keeps the order of the list.
    m_pFileMenu->insertAction(m_pRecentFilesEnd, a.get());
    m_recentFileActions.push_back(std::move(a));
  }
}

// Runs when the active view changes and when the File menu opens. Print and Print Preview need an
// active view; for Send the document itself is asked.
void CMainFrame::UpdateCommandUI() {
  bool hasView = GetActiveView() != nullptr;
  m_commands[ID_FILE_PRINT]->setEnabled(hasView);
  m_commands[ID_FILE_PRINT_PREVIEW]->setEnabled(hasView);
  CDocument* doc = GetActiveDocument();
  m_commands[ID_FILE_SEND_MAIL]->setEnabled(doc != nullptr && doc->OnUpdateFileSendMail());
}

void CMainFrame::OnCreate() {
  m_wndToolBar = addToolBar(QStringLiteral("Standard"));
  m_wndToolBar->setObjectName(QStringLiteral("ToolBar"));
  m_wndToolBar->setIconSize(QSize(16, 15));
  m_wndToolBar->setMovable(false);
  m_wndToolBar->addAction(m_commands[ID_FILE_NEW]);
  m_wndToolBar->addAction(m_commands[ID_FILE_OPEN]);
  m_wndToolBar->addAction(m_commands[ID_FILE_SAVE]);
  m_wndToolBar->addSeparator();
  m_wndToolBar->addAction(m_commands[ID_EDIT_CUT]);
  m_wndToolBar->addAction(m_commands[ID_EDIT_COPY]);
  m_wndToolBar->addAction(m_commands[ID_EDIT_PASTE]);
  m_wndToolBar->addSeparator();
  m_wndToolBar->addAction(m_commands[ID_FILE_PRINT]);
  m_wndToolBar->addSeparator();
  m_wndToolBar->addAction(m_commands[ID_APP_ABOUT]);

  m_wndDlgBar = addToolBar(QStringLiteral("Navigation"));
  m_wndDlgBar->setObjectName(QStringLiteral("DialogBar"));
  m_wndDlgBar->setMovable(false);
  // These buttons call their handlers directly and have no entry in m_commands, so UpdateCommandUI
  // does not touch them. They stay enabled at both ends of the section order, where Back or Next
  // then does nothing.
  auto button = [this](UINT id, const char* text, void (CMainFrame::*handler)()) {
    auto* b = new QPushButton(QString::fromUtf8(text), m_wndDlgBar);
    b->setObjectName(QString::number(id));
    connect(b, &QPushButton::clicked, this, handler);
    m_wndDlgBar->addWidget(b);
  };
  button(IDC_BACK, "<- Back", &CMainFrame::OnBack);
  button(IDC_PREVIOUS, "Previous", &CMainFrame::OnPrevious);
  button(IDC_SECTION_HELP, "Help", &CMainFrame::OnSectionHelp);
  button(IDC_NEXT, "Next->", &CMainFrame::OnNext);
}

void CMainFrame::OnCreateClient() {
  m_wndSplitter = new QSplitter(Qt::Horizontal, this);
  m_wndSplitter->setObjectName(QStringLiteral("Splitter"));
  m_wndSplitter->setChildrenCollapsible(false);
  m_pLeftView = new CLeftView(m_wndSplitter);
  m_pLeftView->SetDocument(GetActiveDocument());
  m_wndSplitter->addWidget(m_pLeftView);
  // The right pane holds the current form, or nothing.
  m_pFormPane = new QWidget(m_wndSplitter);
  m_pFormPane->setObjectName(QStringLiteral("FormPane"));
  auto* layout = new QVBoxLayout(m_pFormPane);
  layout->setContentsMargins(0, 0, 0, 0);
  m_wndSplitter->addWidget(m_pFormPane);
  // Factors 0 and 1 give the extra width of a larger window to the form, while the tree keeps its
  // own.
  m_wndSplitter->setStretchFactor(0, 0);
  m_wndSplitter->setStretchFactor(1, 1);
  m_wndSplitter->setSizes({250, 550});
  setCentralWidget(m_wndSplitter);

  // The first form is placed directly, not through OnShowSection, so no change of section is
  // recorded and no initial update is run here. When no form is made the pane stays empty.
  if (std::unique_ptr<CView> view = MakeForm(SECTION_YOUR_INFO))
    ShowForm(std::move(view), SECTION_YOUR_INFO);
}

// Each side is limited on its own: free room of 1024 by 560 gives 800 by 560.
QSize CMainFrame::MinimumTrackSize(const QSize& available) {
  return QSize(800, 600).boundedTo(available);
}

void CMainFrame::OnGetMinMaxInfo() {
  // 800 by 600, but never more than the screen's free area less the window's
  // frame: at a large scale factor the window still fits, and the form scrolls.
  QScreen* s = screen();
  if (s == nullptr) return setMinimumSize(MinimumTrackSize(QSize(800, 600)));
  // A hidden window has no known frame yet, so it counts as zero. Once shown, free room of 1024 by
  // 600 less a frame of 8 by 32 leaves 1016 by 568, and the minimum becomes 800 by 568.
  QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  setMinimumSize(MinimumTrackSize(s->availableSize() - frame));
}

bool CMainFrame::event(QEvent* e) {
  bool handled = CFrameWnd::event(e);
  switch (e->type()) {
    case QEvent::Show:
      // The native window is there once the frame is shown. A frame hidden and shown again gets
      // here twice, and the unique connection keeps the slot from being called twice for one
      // change of screen.
      if (QWindow* w = windowHandle())
        connect(w, &QWindow::screenChanged, this, &CMainFrame::OnGetMinMaxInfo,
                Qt::UniqueConnection);
      [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
      // The window manager gives the frame only after the window is shown, with
      // a move; till then a maximized window would keep a minimum that hangs
      // off the screen by the frame's height.
      if (isVisible()) OnGetMinMaxInfo();
      break;
    default:
      break;
  }
  return handled;
}

// Gives null when the factory is empty or makes nothing for the section. The document is set here,
// before any update of the form, so the form can read it from its first update on.
std::unique_ptr<CView> CMainFrame::MakeForm(int section) {
  std::unique_ptr<CView> view = m_formFactory ? m_formFactory(section, m_pFormPane) : nullptr;
  if (view != nullptr) view->SetDocument(GetActiveDocument());
  return view;
}

// Takes over the new form, which may be null, and puts the old one away. A tabbed form is hidden,
// taken out of the layout and kept; any other is deleted when the block ends.
void CMainFrame::ShowForm(std::unique_ptr<CView> view, int section) {
  if (m_pFormView != nullptr) {
    // The frame must not hold on to an active view that is about to be hidden or deleted.
    if (GetActiveView() == m_pFormView.get()) SetActiveView(nullptr);
    std::unique_ptr<CView> old = std::move(m_pFormView);
    if (auto* tabbed = dynamic_cast<CTabbedFormView*>(old.get())) {
      tabbed->GetWidget()->hide();
      m_pFormPane->layout()->removeWidget(tabbed->GetWidget());
      // m_nFormSection still names the old form's section here, which is the key it must be kept
      // under; the new number is stored only further down.
      m_keptForms[m_nFormSection].reset(static_cast<CTabbedFormView*>(old.release()));
    }
  }
  m_pFormView = std::move(view);
  m_nFormSection = section;
  if (m_pFormView != nullptr) {
    m_pFormPane->layout()->addWidget(m_pFormView->GetWidget());
    m_pFormView->GetWidget()->show();
  }
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWSECTION) return OnShowSection(wParam, lParam);
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

// Does the whole change of section in a fixed order: numbers, pending edit, form, tree, active
// view. The return value is 0 in every case.
LRESULT CMainFrame::OnShowSection(WPARAM wParam, LPARAM) {
  CWortholioDoc* doc = GetStatement();
  int id = static_cast<int>(wParam);
  // A repeated request stops here and so leaves m_nPreviousSection alone. With 5 current and 4
  // before it, a second request for 5 keeps 4, where going on would set both to 5.
  if (doc == nullptr || id == doc->m_nCurrentSection) return 0;
  doc->m_nPreviousSection = doc->m_nCurrentSection;
  doc->m_nCurrentSection = id;

  // What was typed last in the old form is stored before the form goes.
  if (m_pFormView != nullptr) m_pFormView->CommitPendingEdit();
  const Section* section = FindSection(id);
  CTabbedFormView* kept = nullptr;
  std::unique_ptr<CView> form;
  if (section != nullptr) {
    // The wanted form leaves the map before ShowForm puts the outgoing one in. A null result means
    // that none was kept or that it no longer fits, and a new one is made.
    std::unique_ptr<CTabbedFormView> keptForm = TakeKeptForm(id);
    kept = keptForm.get();
    if (keptForm != nullptr)
      form = std::move(keptForm);
    else
      form = MakeForm(id);
  }
  // Ownership moves into ShowForm on the next line. The plain pointers view and kept stay valid
  // after it, because m_pFormView then holds the form.
  CView* view = form.get();
  ShowForm(std::move(form), id);
  // For an id without a row the number is recorded and the pane emptied, but the tree keeps its
  // selection.
  if (section == nullptr) return 0;
  // A section whose form is not built yet still moves the tree's selection.
  m_pLeftView->OnInitialUpdate();
  if (view != nullptr) {
    // A kept form has had its initial update on an earlier visit and only goes back to its first
    // record.
    if (kept != nullptr)
      kept->ShowFirstRecord();
    else
      view->OnInitialUpdate();
    // Comes last, so the form has its contents before it becomes the active view; ShowForm had
    // cleared the old one.
    SetActiveView(view);
  }
  return 0;
}

std::unique_ptr<CTabbedFormView> CMainFrame::TakeKeptForm(int section) {
  auto it = m_keptForms.find(section);
  if (it == m_keptForms.end()) return nullptr;
  std::unique_ptr<CTabbedFormView> form = std::move(it->second);
  // The entry goes in both cases. A form that no longer fits is deleted on return, and the id is
  // free for the next form.
  m_keptForms.erase(it);
  if (form->ShowsEveryRecord()) return form;
  return nullptr;
}

void CMainFrame::DropKeptForms() { m_keptForms.clear(); }

// The kept forms go before the base class does its part, so none that shows the former statement
// can come back through TakeKeptForm.
void CMainFrame::InitialUpdateFrame(CDocument* doc) {
  DropKeptForms();
  CFrameWnd::InitialUpdateFrame(doc);
}

// Back follows the order of the section table, not the history of visits. At the first section
// GetBackSection gives SECTION_NONE and nothing happens.
void CMainFrame::OnBack() {
  CWortholioDoc* doc = GetStatement();
  if (doc == nullptr) return;
  int id = GetBackSection(doc->m_nCurrentSection, doc->m_Questions.GetCount());
  if (id != SECTION_NONE) OnShowSection(static_cast<WPARAM>(id), 0);
}

void CMainFrame::OnNext() {
  CWortholioDoc* doc = GetStatement();
  if (doc == nullptr) return;
  int id = GetNextSection(doc->m_nCurrentSection, doc->m_Questions.GetCount());
  if (id != SECTION_NONE) OnShowSection(static_cast<WPARAM>(id), 0);
}

// OnShowSection swaps the two numbers, so pressing the button twice returns to the start: from 7
// with 4 before it, the first press shows 4 and stores 7 as previous.
void CMainFrame::OnPrevious() {
  CWortholioDoc* doc = GetStatement();
  if (doc != nullptr) OnShowSection(static_cast<WPARAM>(doc->m_nPreviousSection), 0);
}

void CMainFrame::OnSectionHelp() {
  CWortholioDoc* doc = GetStatement();
  if (doc == nullptr) return;
  const Section* section = FindSection(doc->m_nCurrentSection);
  // A help context of 0 means that the section has no help page, so the button does nothing.
  if (section == nullptr || section->helpContext == 0) return;
  if (CWinApp* app = AfxGetApp()) app->WinHelp(section->helpContext, HELP_CONTEXT);
}

void CMainFrame::OnPrintBlankStatement() {
  CommitPendingEdit();
  if (CWinApp* app = AfxGetApp()) RunBlankStatementPrint(this, app->GetSharedPrinter());
}

void CMainFrame::OnFileNew() {
  if (CWinApp* app = AfxGetApp()) app->OnFileNew();
}

void CMainFrame::OnFileOpen() {
  if (CWinApp* app = AfxGetApp()) app->OnFileOpen();
}

void CMainFrame::OnFileSave() {
  // Text still being typed may not be in the document yet; without this step the file could miss
  // it.
  CommitPendingEdit();
  if (CDocument* doc = GetActiveDocument()) doc->OnFileSave();
}

void CMainFrame::OnFileSaveAs() {
  CommitPendingEdit();
  if (CDocument* doc = GetActiveDocument()) doc->OnFileSaveAs();
}

void CMainFrame::OnFileSendMail() {
  CommitPendingEdit();
  if (CDocument* doc = GetActiveDocument()) doc->OnFileSendMail();
}

void CMainFrame::OnFilePrintCommand() { OnFilePrint(); }

void CMainFrame::OnFilePrintPreviewCommand() { OnFilePrintPreview(); }

void CMainFrame::OnFilePrintSetup() {
  if (CWinApp* app = AfxGetApp()) app->OnFilePrintSetup();
}

void CMainFrame::OnAppExit() {
  if (CWinApp* app = AfxGetApp())
    app->OnAppExit();
  else
    close();
}

void CMainFrame::OnAppAbout() {
  // Only CWortholioApp has the About command, so with another application class, or none, nothing
  // happens.
  if (auto* app = dynamic_cast<CWortholioApp*>(AfxGetApp())) app->OnAppAbout();
}

// These four names are looked up at run time and must match the slots of Qt's text fields exactly;
// a misspelt one would compile and do nothing.
void CMainFrame::OnEditCut() { EditFocusWidget("cut"); }
void CMainFrame::OnEditCopy() { EditFocusWidget("copy"); }
void CMainFrame::OnEditPaste() { EditFocusWidget("paste"); }
void CMainFrame::OnEditUndo() { EditFocusWidget("undo"); }

// Moves the focus from the tree to the form, and from anywhere else to the tree. With an empty
// right pane the tree gets it as well.
void CMainFrame::OnNextPane() {
  QWidget* form = m_pFormView != nullptr ? m_pFormView->GetWidget() : nullptr;
  QWidget* focus = QApplication::focusWidget();
  bool inTree = focus != nullptr && (focus == m_pLeftView || m_pLeftView->isAncestorOf(focus));
  if (inTree && form != nullptr) {
    form->setFocus(Qt::OtherFocusReason);
    // The form itself may not take typing, so the focus goes on to the next widget in the chain.
    // The chain is a ring through the whole window, hence the test that the widget lies inside the
    // form. The Tab reason makes a line edit select its text, as the Tab key does.
    if (QWidget* first = form->nextInFocusChain(); first != nullptr && form->isAncestorOf(first))
      first->setFocus(Qt::TabFocusReason);
  } else {
    m_pLeftView->setFocus(Qt::OtherFocusReason);
  }
}

// Two panes: the previous pane is the next one.
void CMainFrame::OnPrevPane() { OnNextPane(); }

/*
 * Runs the application around one document template: Run calls InitInstance, then the event loop,
 * then ExitInstance, and the main window's Closed signal ends the loop. File New, File Open, a
 * recent file and the New, Open and print shell commands end in the template's OpenDocumentFile,
 * after which m_pMainWnd is read again from the template's frame. Settings are reached through a
 * QSettings object made for each use, so the registry key has to be set before the first read or
 * write. The recent-file list exists only after LoadStdProfileSettings.
 */
#include "platform/qt/WinApp.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>

#include "platform/core/Document.h"
#include "platform/core/FileIO.h"
#include "platform/core/MailCopies.h"
#include "platform/core/Services.h"
#include "platform/qt/DocumentFileType.h"
#include "platform/qt/FrameWnd.h"
#include "platform/qt/PrintCommands.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QtText.h"
#include "platform/qt/View.h"

namespace {
// Set by the constructor; the destructor clears it only if it still points to that object, so the
// end of an earlier CWinApp does not clear a later one.
CWinApp* g_app = nullptr;

// The folder of the last statement opened or saved.
constexpr const char* kDialogSection = "Settings";
constexpr const char* kDialogFolderEntry = "Last Folder";

// equivalent() compares the files themselves, so two spellings of one file, or a link to it,
// match. With the error code it gives false instead of throwing when a file is missing, and the
// resolved names then decide. An empty path matches nothing, not even another empty one.
bool SamePath(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return ResolvePathName(a) == ResolvePathName(b);
}
}  // namespace

CWinApp* AfxGetApp() { return g_app; }

CFrameWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

CWinApp::CWinApp(const std::string& appName) : m_pszAppName(appName) { g_app = this; }

CWinApp::~CWinApp() {
  // The template goes first, while AfxGetApp and AfxGetMainWnd still give their values to code
  // that runs as it is destroyed.
  m_pDocTemplate.reset();
  m_pMainWnd = nullptr;
  if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
  // The program ends when the main window is closed, not when the last
  // dialog or preview window goes away.
  QApplication::setQuitOnLastWindowClosed(false);
  int code = m_nInitExitCode;
  if (InitInstance()) {
    if (m_pMainWnd != nullptr) {
      // Queued, so quit runs from the event loop after the code that emitted Closed has returned,
      // not in the middle of the closing.
      QObject::connect(m_pMainWnd, &CFrameWnd::Closed, qApp, &QCoreApplication::quit,
                       Qt::QueuedConnection);
    }
    code = QApplication::exec();
  } else {
    // Read again because InitInstance may have changed it through ProcessShellCommand.
    code = m_nInitExitCode;
  }
  // Reached on both paths, so a command-line print or a failed start is cleaned up as well.
  ExitInstance();
  return code;
}

int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  if (m_pDocTemplate) m_pDocTemplate->CloseAllDocuments();
  RemoveMailCopies();
  m_pMainWnd = nullptr;
  return 0;
}

void CWinApp::SetRegistryKey(const std::string& key) { m_pszRegistryKey = key; }

std::unique_ptr<QSettings> CWinApp::OpenSettings() const {
  // Without a registry key the application name serves as the organisation too.
  const std::string& organisation = m_pszRegistryKey.empty() ? m_pszAppName : m_pszRegistryKey;
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringFromUtf8(organisation), QStringFromUtf8(m_pszAppName));
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  m_pRecentFileList =
      std::make_unique<CRecentFileList>("Recent File List", "File", static_cast<int>(nMaxMRU));
  m_pRecentFileList->ReadList(*OpenSettings());
}

void CWinApp::SaveStdProfileSettings() {
  if (!m_pRecentFileList) return;
  std::unique_ptr<QSettings> settings = OpenSettings();
  m_pRecentFileList->WriteList(*settings);
  settings->sync();
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) {
  std::unique_ptr<QSettings> settings = OpenSettings();
  QString key = QStringFromUtf8(section + "/" + entry);
  // A value stored as empty still counts as present; only a missing key gives the default.
  if (!settings->contains(key)) return defaultValue;
  return FileNameFromSetting(settings->value(key));
}

BOOL CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
  std::unique_ptr<QSettings> settings = OpenSettings();
  settings->setValue(QStringFromUtf8(section + "/" + entry), SettingFromFileName(value));
  // Writes the file now, so that status() below can report whether this write succeeded.
  settings->sync();
  return settings->status() == QSettings::NoError ? TRUE : FALSE;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) {
  // An earlier template is destroyed here. Null removes the template but leaves the document file
  // type as last set.
  m_pDocTemplate.reset(pTemplate);
  if (pTemplate != nullptr)
    SetDocumentFileType({pTemplate->GetDocString(CSingleDocTemplate::filterName),
                         pTemplate->GetDocString(CSingleDocTemplate::filterExt)});
}

void CWinApp::SetCommandLine(std::vector<std::string> args) {
  m_commandLine = std::move(args);
  m_bCommandLineSet = true;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  std::vector<std::string> args = m_commandLine;
  // Decided by the flag and not by an empty list, so a program started without arguments can say
  // so. Entry 0 of Qt's list is the program name, hence the start at 1.
  if (!m_bCommandLineSet) {
    QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
      args.push_back(QFile::encodeName(arguments[i]).toStdString());
  }
  ParseCommandLineArguments(args, rCmdInfo);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  // Counts as failure until a print command has run: FALSE from a failed New, Open or print leaves
  // 1 for Run to return.
  m_nInitExitCode = 1;
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
      if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr) return FALSE;
      RunPrintDirect(m_pMainWnd->GetActiveView(), rCmdInfo.m_strPrinterName);
      // Printed from the command line: the program ends without showing its window.
      m_nInitExitCode = 0;
      return FALSE;
    }
    default:
      return TRUE;
  }
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
  if (!m_pDocTemplate) return nullptr;
  CDocument* doc = m_pDocTemplate->GetDocument();
  if (doc != nullptr && SamePath(doc->GetPathName(), path)) return doc;
  CDocument* result = m_pDocTemplate->OpenDocumentFile(path);
  // Read back whether or not the open succeeded, so the pointer follows the template's frame.
  m_pMainWnd = m_pDocTemplate->GetFrame();
  return result;
}

void CWinApp::OnFileNew() {
  if (!m_pDocTemplate) return;
  // The pending edit is committed before the template is asked for another document; OnFileOpen
  // and OnOpenRecentFile do the same.
  if (m_pMainWnd != nullptr) m_pMainWnd->CommitPendingEdit();
  m_pDocTemplate->OpenDocumentFile(std::string());
  m_pMainWnd = m_pDocTemplate->GetFrame();
}

void CWinApp::OnFileOpen() {
  if (m_pMainWnd != nullptr) m_pMainWnd->CommitPendingEdit();
  std::string path;
  if (!DoPromptOpenFileName(path)) return;
  OpenDocumentFile(path);
}

// path is written only when a file was chosen. The template's filter comes first and so is the one
// the dialog starts with.
bool CWinApp::DoPromptOpenFileName(std::string& path) {
  QString filter;
  if (m_pDocTemplate)
    filter = QStringFromUtf8(m_pDocTemplate->GetDocString(CSingleDocTemplate::filterName)) +
             QStringLiteral(";;");
  filter += QStringLiteral("All Files (*)");
  CDocument* doc = m_pDocTemplate ? m_pDocTemplate->GetDocument() : nullptr;
  QString folder = QFile::decodeName(
      QByteArray::fromStdString(GetFileDialogFolder(doc != nullptr ? doc->GetPathName() : "")));
  QString chosen = QFileDialog::getOpenFileName(m_pMainWnd, QStringLiteral("Open"), folder, filter);
  if (chosen.isEmpty()) return false;
  path = FileNameFromDialog(chosen);
  return true;
}

void CWinApp::OnFilePrintSetup() { RunPrintSetup(m_pMainWnd, GetSharedPrinter().Printer()); }

CSharedPrinter& CWinApp::GetSharedPrinter() {
  if (m_pSharedPrinter == nullptr) m_pSharedPrinter = std::make_unique<CSharedPrinter>();
  return *m_pSharedPrinter;
}

void CWinApp::OnOpenRecentFile(int index) {
  if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetCount()) return;
  if (m_pMainWnd != nullptr) m_pMainWnd->CommitPendingEdit();
  // A copy, since opening a file can change the list through AddToRecentFileList.
  std::string path = (*m_pRecentFileList)[index];
  // A cancelled open says nothing against the file, so its entry stays.
  if (OpenDocumentFile(path) == nullptr && !m_pDocTemplate->LastOpenCancelled())
    m_pRecentFileList->Remove(index);
}

void CWinApp::OnAppExit() {
  // Only asks the window to close; the event loop ends later, through the signal connected in Run.
  if (m_pMainWnd != nullptr) m_pMainWnd->close();
}

void CWinApp::AddToRecentFileList(const std::string& path) {
  if (m_pRecentFileList) m_pRecentFileList->Add(path);
  // A bare file name has no parent folder, and the stored folder is then kept. The folder is
  // stored even when no recent-file list was loaded.
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) WriteProfileString(kDialogSection, kDialogFolderEntry, folder);
}

std::string CWinApp::GetFileDialogFolder(const std::string& statementPath) {
  std::error_code ec;
  for (const std::string& folder : {std::filesystem::path(statementPath).parent_path().string(),
                                    GetProfileString(kDialogSection, kDialogFolderEntry)}) {
    // A folder that no longer exists is passed over; the error code keeps is_directory from
    // throwing.
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder;
  }
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(documents).exists()) documents = QDir::homePath();
  return QFile::encodeName(documents).toStdString();
}

void CWinApp::WinHelp(unsigned long dwData, UINT nCmd) {
  if (nCmd == HELP_CONTEXT) Services().OpenHelp(dwData, true);
}

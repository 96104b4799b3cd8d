#pragma once
// The application object of the single-document design: settings and the
// recent-file list, the document template, the command line, and the File
// New / Open / Print Setup commands.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/qt/CommandLineInfo.h"
#include "platform/qt/RecentFileList.h"
#include "platform/qt/SingleDocTemplate.h"

class CDocument;
class CFrameWnd;
class CSharedPrinter;
class QSettings;

class CWinApp {
 public:
  explicit CWinApp(const std::string& appName);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // FALSE ends the program.
  virtual BOOL InitInstance() { return TRUE; }
  // Writes the settings and removes the copies handed to the mail program;
  // returns the exit code.
  virtual int ExitInstance();
  // InitInstance, the event loop until the main window is closed, ExitInstance.
  int Run();

  // Settings go to the organisation key (an INI file "key/appName.ini" under
  // the user's configuration folder).
  void SetRegistryKey(const std::string& key);
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  void SaveStdProfileSettings();
  std::string GetProfileString(const std::string& section, const std::string& entry,
                               const std::string& defaultValue = std::string());
  BOOL WriteProfileString(const std::string& section, const std::string& entry,
                          const std::string& value);
  std::unique_ptr<QSettings> OpenSettings() const;

  // Takes ownership.
  void AddDocTemplate(CSingleDocTemplate* pTemplate);
  CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

  // The arguments after the program name, as the file system has them. Unset,
  // they are taken from QCoreApplication::arguments(), which has lost the bytes
  // of a name that are no UTF-8: the program sets them from its argv.
  void SetCommandLine(std::vector<std::string> args);
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // New, Open or a print command. FALSE when the file could not be opened, and
  // after printing, which ends the program.
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

  // Opens path as the document (a file already open stays as it is).
  virtual CDocument* OpenDocumentFile(const std::string& path);
  void OnFileNew();
  void OnFileOpen();
  void OnFilePrintSetup();
  // The printer of Print, Print Preview, Print Setup and Print Blank Statement,
  // made when first asked for and kept until the application goes.
  CSharedPrinter& GetSharedPrinter();
  // Opens entry index of the recent-file list; an entry that cannot be opened
  // is taken off the list.
  void OnOpenRecentFile(int index);
  // Closes the main window, which asks to save the changes.
  void OnAppExit();

  // Enters a file just opened or saved in the list, and keeps its folder for
  // the file dialogs.
  virtual void AddToRecentFileList(const std::string& path);
  // Where the Open and Save As dialogs start: the folder of the statement's
  // path, else that of the last statement opened or saved, else the documents folder.
  std::string GetFileDialogFolder(const std::string& statementPath);
  // Opens the help page of a help context; a page that cannot be shown is reported.
  void WinHelp(unsigned long dwData, UINT nCmd = HELP_CONTEXT);

  // The exit code when InitInstance gives FALSE: 0 after a print command, 1 after a failure.
  int m_nInitExitCode = 1;

  CFrameWnd* m_pMainWnd = nullptr;
  std::unique_ptr<CRecentFileList> m_pRecentFileList;
  const std::string m_pszAppName;
  std::string m_pszRegistryKey;

 protected:
  // The File Open dialog; false when cancelled.
  virtual bool DoPromptOpenFileName(std::string& path);

 private:
  std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
  std::unique_ptr<CSharedPrinter> m_pSharedPrinter;
  std::vector<std::string> m_commandLine;
  bool m_bCommandLineSet = false;
};

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd();

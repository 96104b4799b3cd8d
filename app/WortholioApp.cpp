#include "app/WortholioApp.h"

#include <filesystem>

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "document/WortholioDoc.h"
#include "platform/core/MailCopies.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Services.h"
#include "print/BankLogo.h"
#include "print/DocumentPrinting.h"

namespace {
constexpr const char* kDocStrings =
    "Wortholio\n\nWortho\nWortho Files (*.fis)\n.fis\nWortholio.Document\nWortho Document";
}

CWortholioApp::CWortholioApp(SectionFormFactory forms)
    : CWinApp("Wortholio"), m_formFactory(std::move(forms)) {}

BOOL CWortholioApp::InitInstance() {
  SetRegistryKey("Quarrymint");
  LoadStdProfileSettings(4);
  RemoveStaleMailCopies();

  AddDocTemplate(new CSingleDocTemplate(
      kDocStrings, [] { return new CWortholioDoc; },
      [this](CDocument* doc) { return new CMainFrame(doc, m_formFactory); }));

  // The ".fis" type is registered with the desktop by the installed .desktop
  // entry and MIME type, not at run time.

  InstallStatementPrinting(BankFilesIn(GetProgramFolder()));

  m_cmdInfo = CCommandLineInfo();
  ParseCommandLine(m_cmdInfo);
  if (!ProcessShellCommand(m_cmdInfo)) return FALSE;

  m_pMainWnd->showMaximized();
  m_pMainWnd->DragAcceptFiles();

  // A statement named on the command line stays open; otherwise the previous
  // run's most recent statement comes back.
  if (m_cmdInfo.m_nShellCommand != CCommandLineInfo::FileOpen) {
    std::string recent = GetProfileString("Recent File List", "File1");
    std::error_code ec;
    if (!recent.empty() && std::filesystem::exists(recent, ec)) {
      OpenDocumentFile(recent);
    } else {
      WriteProfileString("Recent File List", "File1", "");
      // The first start never stops on a message: help that cannot open stays quiet.
      Services().OpenHelp(HELP_CONTEXT_FIRST_START, false);
    }
  }
  return TRUE;
}

void CWortholioApp::OnAppAbout() {
  CAboutDlg dlg(m_pMainWnd);
  dlg.DoModal();
}

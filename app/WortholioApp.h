#pragma once
#include "app/SectionTable.h"
#include "platform/qt/WinApp.h"

// The application: start-up in InitInstance, and the About box.
class CWortholioApp : public CWinApp {
 public:
  // forms makes the section forms of the main window.
  explicit CWortholioApp(SectionFormFactory forms = MakeSectionForm);
  BOOL InitInstance() override;
  void OnAppAbout();

 private:
  CCommandLineInfo m_cmdInfo;
  SectionFormFactory m_formFactory;
};

#pragma once
#include "platform/qt/WinApp.h"

// The application: start-up in InitInstance, and the About box.
class CWortholioApp : public CWinApp {
 public:
  CWortholioApp();
  BOOL InitInstance() override;
  void OnAppAbout();

 private:
  CCommandLineInfo m_cmdInfo;
};

#include <QApplication>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/WortholioApp.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  SetProgramNames();
  QtServices services;
  SetServices(&services);
  PrepareStatementPrinting();
  CWortholioApp theApp;
  // Qt has taken its own options out of argv. The rest are file names as the
  // file system has them: Qt's QString copies lose bytes that are no UTF-8.
  theApp.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  int code = theApp.Run();
  SetServices(nullptr);
  return code;
}

/*
 * Starts the program in a fixed order: the Qt application, its names, the services, then the
 * statement printing and application object.
 */
#include <QApplication>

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
  int code = theApp.Run();
  SetServices(nullptr);
  return code;
}

#include <QApplication>

#include "app/WortholioApp.h"
#include "document/QuestionList.h"
#include "platform/qt/QtServices.h"
#include "print/PrintPurposeDlg.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quarrymint"));
  QApplication::setApplicationName(QStringLiteral("Wortholio"));
  QGuiApplication::setDesktopFileName(QStringLiteral("wortholio"));
  QtServices services;
  SetServices(&services);
  InstallPrintPurposeDialog();
  // The blank statement's questions are read once, before the start-up.
  GlobalQuestionList();
  CWortholioApp theApp;
  int code = theApp.Run();
  SetServices(nullptr);
  return code;
}

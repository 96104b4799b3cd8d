/*
 * Holds two separate start-up steps: one gives Qt the program's names, the other installs the
 * print-purpose dialog and then calls up the global question list.
 */
#include "app/Startup.h"

#include <QApplication>

#include "document/QuestionList.h"
#include "print/PrintPurposeDlg.h"

void SetProgramNames() {
  QApplication::setOrganizationName(QStringLiteral("Quarrymint"));
  QApplication::setApplicationName(QStringLiteral("Wortholio"));
  QGuiApplication::setDesktopFileName(QStringLiteral("wortholio"));
}

void PrepareStatementPrinting() {
  InstallPrintPurposeDialog();
  GlobalQuestionList();
}

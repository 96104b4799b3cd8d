// Placeholder until the blank statement job lands: the command does nothing.
#include "platform/qt/BlankPrint.h"

void RunBlankStatementPrint(QWidget*) {}

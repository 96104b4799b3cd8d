// Placeholder until the print loop lands: the commands do nothing.
#include "platform/qt/PrintCommands.h"

void RunPrintDirect(CView*, const std::string&) {}
void RunPrintSetup(QWidget*) {}

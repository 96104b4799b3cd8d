#pragma once
// How the document, which knows no windows, asks why the statement is printed:
// the program installs a runner that shows the print-purpose dialog; tests
// install their own.
#include <functional>

#include "platform/core/WinTypes.h"

class CWortholioDoc;

// Runs the dialog modally for doc. purpose holds the last purpose on entry and
// the purpose chosen on return, also after Cancel. Returns IDOK or IDCANCEL.
using PrintPurposeRunner =
    std::function<int(CWortholioDoc* doc, BOOL bPreview, int& purpose, BOOL bSbaAllowed)>;

// Replaces the runner; an empty one means none.
void SetPrintPurposeRunner(PrintPurposeRunner runner);
// Without a runner (the developer tools) printing goes on with the last purpose.
int RunPrintPurposeDialog(CWortholioDoc* doc, BOOL bPreview, int& purpose, BOOL bSbaAllowed);

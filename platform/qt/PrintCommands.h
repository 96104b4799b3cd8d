#pragma once
// The print commands that the application runs without a view of its own: the
// command line's print and print-to, and Print Setup.
#include <string>

class CView;
class QPrinter;
class QWidget;

// Prints the open statement through view without the print dialog, on the
// printer named, or on the default printer when printerName is empty.
void RunPrintDirect(CView* view, const std::string& printerName);
// The page setup dialog for printer, the one that Print uses.
void RunPrintSetup(QWidget* parent, QPrinter& printer);

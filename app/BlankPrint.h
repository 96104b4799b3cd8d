#pragma once
class CSharedPrinter;
class QWidget;

// The "Print Blank Statement" command: asks for a printer and prints the blank statement.
void RunBlankStatementPrint(QWidget* parent, CSharedPrinter& shared);

#pragma once
// Installs the statement's print job as the document's printing entry. The
// program calls it at start-up, and so does every test that prints.
void InstallStatementPrinting();

class CStatementPrintJob;

// The job of the print or preview run in progress; null outside a run.
const CStatementPrintJob* CurrentPrintJob();

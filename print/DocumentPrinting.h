#pragma once
// Installs the statement's print job as the document's printing entry, its
// jobs finding the bank's logo and name at bankFiles. The program calls it at
// start-up, and so does every test that prints.
struct BankFiles;
class CStatementPrintJob;

void InstallStatementPrinting(const BankFiles& bankFiles);
// The bank files printing was installed with; the blank statement prints with them too.
const BankFiles& PrintingBankFiles();

// The job of the print or preview run in progress; null outside a run.
const CStatementPrintJob* CurrentPrintJob();

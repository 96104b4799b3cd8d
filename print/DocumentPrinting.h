#pragma once
// Installs the statement's print job as the document's printing entry. The
// program calls it at start-up, and so does every test that prints.
void InstallStatementPrinting();

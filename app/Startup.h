#pragma once
// What the program sets up around its application object, shared by the
// program and the developer tools that start it as it starts.

// The names the settings and the desktop know the program by; call once the
// QApplication exists.
void SetProgramNames();
// The print-purpose dialog and the blank statement's questions, read once
// before the start-up; call once the services are set.
void PrepareStatementPrinting();

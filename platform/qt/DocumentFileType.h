#pragma once
// The program's document files: the filter and default suffix of the Save As
// dialog and the extension of the files a drop opens. The program gives them
// through its document template's strings (CWinApp::AddDocTemplate).
#include <string>

struct DocumentFileType {
  std::string filter;     // as the dialog lists it, "Name (*.ext)"
  std::string extension;  // with its dot; empty: no file is the program's
};

void SetDocumentFileType(DocumentFileType type);
const DocumentFileType& GetDocumentFileType();
// True when path ends in the extension, in any case.
bool HasDocumentExtension(const std::string& path);

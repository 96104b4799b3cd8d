#pragma once
// The single-document template: one document, one frame and its views for the
// whole run. The first New or Open creates them; every later one reuses them.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CDocument;
class CFrameWnd;

class CSingleDocTemplate {
 public:
  // Parts of the document string, separated by '\n' in this order.
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };

  using DocumentFactory = std::function<CDocument*()>;
  using FrameFactory = std::function<CFrameWnd*(CDocument*)>;

  CSingleDocTemplate(const std::string& docStrings, DocumentFactory createDocument,
                     FrameFactory createFrame);
  ~CSingleDocTemplate();
  CSingleDocTemplate(const CSingleDocTemplate&) = delete;
  CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

  // An empty path makes a new document. Asks to save the changes of the open
  // document first. Null when the user cancelled or the file could not be opened;
  // a failed first open leaves no document and no frame behind.
  CDocument* OpenDocumentFile(const std::string& path);
  // True when the last OpenDocumentFile stopped at the save-changes prompt.
  bool LastOpenCancelled() const { return m_bLastOpenCancelled; }

  std::string GetDocString(DocStringIndex index) const;
  CDocument* GetDocument() const { return m_pOnlyDoc.get(); }
  CFrameWnd* GetFrame() const { return m_pFrame; }

  // Closes the frame and deletes the document.
  void CloseAllDocuments();

 private:
  void Connect();

  std::string m_strDocStrings;
  DocumentFactory m_createDocument;
  FrameFactory m_createFrame;
  std::unique_ptr<CDocument> m_pOnlyDoc;
  CFrameWnd* m_pFrame = nullptr;
  bool m_bLastOpenCancelled = false;
};

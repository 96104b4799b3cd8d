/*
 * Builds a document and its frame through two factories, ties them together with hooks, and loads
 * every later file into that same pair. Connect runs once per pair, before the first load, and its
 * hooks capture the frame's address. CloseAllDocuments undoes all of it, for the destructor and
 * for a first open that fails.
 */
#include "platform/qt/SingleDocTemplate.h"

#include "platform/core/Document.h"
#include "platform/qt/FrameWnd.h"
#include "platform/qt/View.h"

CSingleDocTemplate::CSingleDocTemplate(const std::string& docStrings,
                                       DocumentFactory createDocument, FrameFactory createFrame)
    : m_strDocStrings(docStrings),
      m_createDocument(std::move(createDocument)),
      m_createFrame(std::move(createFrame)) {}

CSingleDocTemplate::~CSingleDocTemplate() { CloseAllDocuments(); }

// Skips index line breaks and returns what stands before the next one: index 2 of "A\nB\nC" gives
// "C". A string with too few parts gives an empty one.
std::string CSingleDocTemplate::GetDocString(DocStringIndex index) const {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = m_strDocStrings.find('\n', start);
    if (start == std::string::npos) return std::string();
    ++start;
  }
  std::size_t end = m_strDocStrings.find('\n', start);
  return m_strDocStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void CSingleDocTemplate::Connect() {
  CDocument* doc = m_pOnlyDoc.get();
  CFrameWnd* frame = m_pFrame;
  frame->SetWindowTitleBase(GetDocString(windowTitle));
  frame->SetDocument(doc);
  // The sender comes as a bare address and must have been a CView* to start with; a null sender
  // updates every view.
  doc->SetUpdateAllViewsHook([frame](void* sender, long hint) {
    for (CView* view : frame->GetViews()) {
      if (static_cast<void*>(view) != sender) view->OnUpdate(static_cast<CView*>(sender), hint);
    }
  });
  doc->SetTitleChangedHook([frame] { frame->OnUpdateFrameTitle(); });
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path) {
  m_bLastOpenCancelled = false;
  bool created = false;
  if (!m_pOnlyDoc) {
    m_pOnlyDoc.reset(m_createDocument());
    m_pFrame = m_pOnlyDoc ? m_createFrame(m_pOnlyDoc.get()) : nullptr;
    if (m_pFrame == nullptr) {
      m_pOnlyDoc.reset();
      return nullptr;
    }
    Connect();
    created = true;
  } else if (!m_pOnlyDoc->SaveModified()) {
    m_bLastOpenCancelled = true;
    return nullptr;
  }

  BOOL ok = path.empty() ? m_pOnlyDoc->OnNewDocument() : m_pOnlyDoc->OpenDocumentFile(path);
  if (!ok) {
    if (created) {
      CloseAllDocuments();
    } else {
      // The failed open may have turned the document into a new statement:
      // the views must not go on showing the old one.
      m_pFrame->InitialUpdateFrame(m_pOnlyDoc.get());
    }
    return nullptr;
  }
  m_pFrame->InitialUpdateFrame(m_pOnlyDoc.get());
  return m_pOnlyDoc.get();
}

void CSingleDocTemplate::CloseAllDocuments() {
  if (m_pFrame != nullptr) {
    CFrameWnd* frame = m_pFrame;
    m_pFrame = nullptr;
    delete frame;
  }
  if (m_pOnlyDoc) {
    // Both hooks hold the address of the frame just deleted, so they go before the document's
    // destructor could call them.
    m_pOnlyDoc->SetUpdateAllViewsHook({});
    m_pOnlyDoc->SetTitleChangedHook({});
    m_pOnlyDoc.reset();
  }
}

/*
 * Loads, saves and names one document, sending its messages and prompts through Services().
 * Opening reads the whole file into memory, empties the document and runs Serialize over the
 * bytes. Saving runs the same Serialize into a buffer and only then writes the file. The modified
 * flag ties the steps together: OpenDocumentFile uses it after a failed load to tell an untouched
 * document from a half-read one. The path changes only after the file operation has succeeded.
 */
#include "platform/core/CDocument.h"

#include <filesystem>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/FileIO.h"
#include "platform/core/Services.h"

namespace {
constexpr const char* kAppTitle = "Wortholio";

std::string FileTitle(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}
}  // namespace

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.clear();
  SetTitle(m_strDefaultName);
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(path, bytes, error)) {
    Services().MessageBox("Cannot open the file \"" + path + "\":\n" + error + ".", kAppTitle,
                          MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // Emptying waits until the file is in memory, so a file that cannot be read costs the user
  // nothing.
  DeleteContents();
  SetModifiedFlag(TRUE);  // dirty while it is being read
  // Cleared before Serialize and read after it: a reader that sets it leaves the document modified
  // after a successful load.
  m_bKeepModifiedAfterLoad = FALSE;
  CArchive ar(bytes.data(), bytes.size());
  try {
    Serialize(ar);
  } catch (const CArchiveException& e) {
    DeleteContents();
    if (e.m_cause != CArchiveException::badSchema) {
      Services().MessageBox("The file \"" + path + "\" is damaged and cannot be opened:\n" +
                                e.m_strMessage,
                            kAppTitle, MB_OK | MB_ICONEXCLAMATION);
    }
    return FALSE;
  }
  SetModifiedFlag(m_bKeepModifiedAfterLoad);
  m_bKeepModifiedAfterLoad = FALSE;
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  CArchive ar(bytes);
  Serialize(ar);
  std::string error;
  // On failure the modified flag is left alone, so unsaved changes still count as unsaved.
  if (!WriteFileAtomically(path, bytes, error)) {
    Services().MessageBox("Failed to save the document to \"" + path + "\":\n" + error + ".",
                          kAppTitle, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OpenDocumentFile(const std::string& path) {
  BOOL wasModified = IsModified();
  // Cleared first so that a flag set after a failure comes from the load itself. With a modified
  // document and an unreadable file, the flag is still clear afterwards and wasModified is put
  // back.
  SetModifiedFlag(FALSE);
  if (!OnOpenDocument(path)) {
    if (!IsModified()) {
      // The document was not touched: it stays as it was.
      SetModifiedFlag(wasModified);
    } else {
      // Reading had begun and left the document half-filled: start a new one.
      OnNewDocument();
    }
    return FALSE;
  }
  SetPathName(path);
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  std::error_code ec;
  bool readOnly = false;
  if (!m_strPathName.empty()) {
    auto perms = std::filesystem::status(m_strPathName, ec).permissions();
    // A status error counts as writable: the save is then tried and reports its own failure.
    readOnly = !ec && (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
  }
  // An empty path makes DoSave ask for a name.
  if (m_strPathName.empty() || readOnly) return DoSave(std::string());
  return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(const std::string& path, BOOL bReplace) {
  std::string newName = path;
  if (newName.empty()) {
    std::string suggested = m_strPathName;
    if (suggested.empty()) {
      suggested = m_strTitle;
      // The default extension must include its dot, because extension() returns one: "Bill 1.5"
      // has ".5" and still gets the default appended.
      if (!m_strDefaultExtension.empty() &&
          std::filesystem::path(suggested).extension() != m_strDefaultExtension)
        suggested += m_strDefaultExtension;
    }
    if (!Services().PromptSaveAs(suggested, newName)) return FALSE;
  }
  if (!OnSaveDocument(newName)) return FALSE;
  if (bReplace) SetPathName(newName);
  return TRUE;
}

// TRUE tells the caller it may go on. Cancel, a cancelled name prompt and a failed save all give
// FALSE.
BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  std::string name = m_strPathName.empty() ? m_strTitle : FileTitle(m_strPathName);
  switch (Services().MessageBox("Save changes to " + name + "?", kAppTitle,
                                MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      return DoFileSave();
    default:
      return TRUE;
  }
}

void CDocument::SetPathName(const std::string& path, BOOL bAddToMRU) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  // An absolute path stays valid when the working directory changes; if it cannot be formed, the
  // path is kept as given.
  m_strPathName = ec ? path : full.lexically_normal().string();
  SetTitle(FileTitle(m_strPathName));
  if (bAddToMRU) Services().AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(const std::string& title) {
  m_strTitle = title;
  if (m_titleHook) m_titleHook();
}

void CDocument::UpdateAllViews(void* sender, long hint) {
  if (m_updateHook) m_updateHook(sender, hint);
}

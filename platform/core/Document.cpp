/*
 * Moves a document between memory and disk, and asks or tells the user when a step fails or needs
 * a decision. Opening reads the whole file into a byte vector before Serialize parses it; saving
 * runs Serialize into a vector before any file is written. Saves go through DoSave to
 * OnSaveDocument, and DoFileSave adds the folder lock and the checks on the file already there.
 * OnOpenDocument and OnSaveDocument leave the file's state in m_readState and m_writtenState;
 * their callers copy it to m_fileState, but only after SetPathName, which clears that member.
 */
#include "platform/core/Document.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/FileIO.h"
#include "platform/core/MailCopies.h"
#include "platform/core/Services.h"

namespace {
constexpr const char* kAppTitle = "Wortholio";

std::string FileTitle(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

void ReportDamagedFile(const std::string& path, const std::string& why) {
  Services().MessageBox("The file \"" + path + "\" is damaged and cannot be opened:\n" + why,
                        kAppTitle, MB_OK | MB_ICONEXCLAMATION);
}

void ReportFailedSave(const std::string& path, const std::string& error) {
  Services().MessageBox("Failed to save the document to \"" + path + "\":\n" + error + ".",
                        kAppTitle, MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.clear();
  m_fileState = FileState{};
  m_bPathProposed = false;
  SetTitle(m_strDefaultName);
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  FileState state;
  // Each failure in this switch returns before DeleteContents and before the modified flag is
  // touched, so the current document survives a file that cannot be read.
  switch (ReadWholeFile(path, bytes, kMaxStatementFileBytes, error, &state)) {
    case FileReadResult::read:
      break;
    case FileReadResult::cannotRead:
      Services().MessageBox("Cannot open the file \"" + path + "\":\n" + error + ".", kAppTitle,
                            MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    case FileReadResult::tooLarge:
      Services().MessageBox("The file \"" + path + "\" is too large to be opened:\n" + error + ".",
                            kAppTitle, MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    case FileReadResult::damaged:
      ReportDamagedFile(path, error + ".");
      return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(TRUE);  // dirty while it is being read
  // A load that threw never reached the reset at the end, so a value left by it is cleared here.
  m_bKeepModifiedAfterLoad = FALSE;
  CArchive ar(bytes.data(), bytes.size());
  try {
    Serialize(ar);
  } catch (const CArchiveException& e) {
    DeleteContents();
    // A badSchema failure gets no message here, yet the contents are dropped and FALSE is returned
    // as for the others.
    if (e.m_cause != CArchiveException::badSchema) ReportDamagedFile(path, e.m_strMessage);
    return FALSE;
  } catch (const std::bad_alloc&) {
    DeleteContents();
    ReportDamagedFile(path, "There is not enough memory to read it.");
    return FALSE;
  }
  SetModifiedFlag(m_bKeepModifiedAfterLoad);
  m_bKeepModifiedAfterLoad = FALSE;
  m_readState = state;
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const std::string& path) {
  // Cleared first because the size check below returns before the flag is set again; a stale true
  // would make DoFileSave offer Save As for an oversized statement.
  m_bSaveRefused = false;
  std::vector<std::uint8_t> bytes;
  CArchive ar(bytes);
  Serialize(ar);
  std::string error;
  // Open refuses a larger file: writing it would replace a statement by one
  // that can never be read again.
  if (bytes.size() > kMaxStatementFileBytes) {
    ReportFailedSave(path, "The statement is larger than any statement file can be (more than " +
                               std::to_string(kMaxStatementFileBytes >> 20) + " MiB)");
    return FALSE;
  }
  FileState written;
  const WriteResult result = WriteFileAtomically(path, bytes, error, &written);
  m_bSaveRefused = result == WriteResult::refused;
  if (result != WriteResult::written) {
    ReportFailedSave(path, error);
    return FALSE;
  }
  // Kept apart from m_fileState because the path written may be a mail copy; DoSave takes it over
  // only when bReplace is set.
  m_writtenState = written;
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OpenDocumentFile(const std::string& path) {
  BOOL wasModified = IsModified();
  // Clearing the flag turns it into a signal: OnOpenDocument sets it once it starts replacing the
  // contents. If a modified document meets a missing file, the flag is still FALSE after the
  // failure and wasModified is put back.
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
  m_fileState = m_readState;
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  if (m_strPathName.empty()) return DoSave(std::string());
  // The file as this statement may replace it without a question.
  FileState expected = m_fileState;
  // A further pass happens only after a Yes. Say the file was opened in state A and is now B: Yes
  // makes B the expected state, and the next pass, under a new lock, saves if it still finds B but
  // asks again if it finds C.
  for (;;) {
    // Held from the look at the file to the rename over it, so that the save
    // of another window or program cannot come between them unseen.
    SaveLock lock(m_strPathName);
    if (!lock.Held()) {
      ReportFailedSave(m_strPathName, lock.Error());
      return FALSE;
    }
    const FileState now = GetFileState(m_strPathName);
    // Another statement took the proposed name since: it is not this one's to replace.
    if (m_bPathProposed && now.exists) {
      lock.Release();
      return DoSave(std::string());
    }
    if (IsReadOnlyFile(m_strPathName)) {
      lock.Release();
      ReportFailedSave(m_strPathName, "The file is read-only");
      return DoSave(std::string());
    }
    // With no known earlier state, or with the file gone from disk, there is nothing to compare
    // and the save goes ahead without a question.
    if (expected.exists && now.exists && now != expected) {
      // Not held while the user thinks: other saves go on meanwhile.
      lock.Release();
      switch (Services().MessageBox(FileTitle(m_strPathName) +
                                        " was changed by another program since it was opened. "
                                        "Replace it with this statement?",
                                    kAppTitle, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDYES:
          // Yes replaces the file the question was about, not one saved since.
          expected = now;
          continue;
        case IDNO:
          return DoSave(std::string());
        default:
          return FALSE;
      }
    }
    // WriteFileAtomically takes a SaveLock on the same folder; within one process that only raises
    // a count, so the save does not wait for itself.
    if (DoSave(m_strPathName)) return TRUE;
    // Other failures, such as a full disk, have been reported already and end the command here.
    if (!m_bSaveRefused) return FALSE;
    // This user cannot write there at all: another name is the way out.
    lock.Release();
    return DoSave(std::string());
  }
}

BOOL CDocument::DoSave(const std::string& path, BOOL bReplace) {
  std::string newName = path;
  if (newName.empty()) {
    std::string suggested = m_strPathName;
    if (suggested.empty()) {
      suggested = m_strTitle;
      // The comparison is exact and looks at the last dot only: with ".fis" as default, "Untitled"
      // becomes "Untitled.fis", "Smith.2" becomes "Smith.2.fis" and "a.FIS" becomes "a.FIS.fis".
      if (!m_strDefaultExtension.empty() &&
          std::filesystem::path(suggested).extension() != m_strDefaultExtension)
        suggested += m_strDefaultExtension;
    }
    if (!Services().PromptSaveAs(suggested, newName)) return FALSE;
  }
  if (!OnSaveDocument(newName)) return FALSE;
  // Without bReplace the path, title and remembered file state stay, but OnSaveDocument has
  // already cleared the modified flag, so the caller must restore it.
  if (bReplace) {
    SetPathName(newName);
    m_fileState = m_writtenState;
  }
  return TRUE;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  std::string name = m_strPathName.empty() ? m_strTitle : FileTitle(m_strPathName);
  switch (Services().MessageBox("Save changes to " + name + "?", kAppTitle,
                                MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      // Saying Yes and then cancelling Save As also gives FALSE, so the changes are not taken as
      // dealt with.
      return DoFileSave();
    default:
      return TRUE;
  }
}

void CDocument::OnFileSendMail() {
  if (!Services().CanSendMail()) return;
  std::string path = m_strPathName;
  // An unmodified document that has a path is mailed straight from its own file, without a copy.
  if (path.empty() || IsModified()) {
    std::string name = path.empty() ? m_strTitle : FileTitle(path);
    if (!m_strDefaultExtension.empty() &&
        std::filesystem::path(name).extension() != m_strDefaultExtension)
      name += m_strDefaultExtension;
    std::string folder;
    std::string error;
    if (!MakeMailCopyFolder(folder, error)) {
      Services().MessageBox("Cannot make a temporary copy of the document to send:\n" + error + ".",
                            kAppTitle, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    path = (std::filesystem::path(folder) / name).string();
    BOOL wasModified = IsModified();
    BOOL saved = DoSave(path, FALSE);
    // Writing the copy cleared the flag although the document's own file is still out of date.
    SetModifiedFlag(wasModified);
    if (!saved) return;
  }
  // The mail program runs on its own; its failure is told when it ends.
  Services().SendMail(path, [](bool sent) {
    if (!sent)
      Services().MessageBox("Send Mail failed to send message.", kAppTitle,
                            MB_OK | MB_ICONEXCLAMATION);
  });
}

BOOL CDocument::OnUpdateFileSendMail() const { return Services().CanSendMail() ? TRUE : FALSE; }

void CDocument::SetPathName(const std::string& path, BOOL bAddToMRU) {
  m_strPathName = ResolvePathName(path);
  m_fileState = FileState{};
  m_bPathProposed = false;
  SetTitle(FileTitle(m_strPathName));
  if (bAddToMRU) Services().AddToRecentFileList(m_strPathName);
}

void CDocument::ProposePathName(const std::string& path) {
  SetPathName(path, FALSE);
  // Must follow SetPathName, which resets the flag. DoFileSave reads it to refuse a name that a
  // file has taken meanwhile.
  m_bPathProposed = true;
}

void CDocument::SetTitle(const std::string& title) {
  m_strTitle = title;
  if (m_titleHook) m_titleHook();
}

void CDocument::UpdateAllViews(void* sender, long hint) {
  if (m_updateHook) m_updateHook(sender, hint);
}

#pragma once
// The document base of the single-document design: modified flag, path name,
// the open and save commands with their failure handling, and the hook through
// which the window's views hear UpdateAllViews.
#include <functional>
#include <string>

#include "platform/core/FileIO.h"
#include "platform/core/WinTypes.h"

class CArchive;

class CDocument {
 public:
  CDocument() = default;
  virtual ~CDocument() = default;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  virtual void Serialize(CArchive& ar) = 0;

  // File New: clears the path and the modified flag.
  virtual BOOL OnNewDocument();
  // Reads the file through Serialize. A file that cannot be read is reported and
  // gives FALSE; the document is then marked modified if Serialize had begun. Only
  // a regular file up to kMaxStatementFileBytes is read (a larger one is
  // reported as too large); running out of memory is reported as a damaged file.
  virtual BOOL OnOpenDocument(const std::string& path);
  // Writes the document through Serialize to a temporary file renamed over path
  // (WriteFileAtomically). A failure, a read-only file among them, is reported,
  // gives FALSE and leaves the old file as it was. A statement larger than any
  // file that can be opened again is refused the same way.
  virtual BOOL OnSaveDocument(const std::string& path);
  virtual void DeleteContents() {}

  // The single-document open: what File Open and the recent-file list run.
  // After a failure that damaged the document, it becomes a new document.
  BOOL OpenDocumentFile(const std::string& path);

  // File Save: saves to the path, or asks for one when there is none. A file
  // that is read-only, or that this user may not replace (the folder cannot be
  // written, or lets only the file's owner replace it), is reported as a failed
  // save, then Save As is offered.
  // A file that another program changed since it was opened or saved here is
  // replaced only when the user says so; a proposed path that a file has taken
  // since is not replaced but asked for with Save As. The look at the file and
  // the save hold the folder's SaveLock, so that two windows or programs saving
  // one file at once take turns, and the later one asks.
  BOOL DoFileSave();
  // Saves to path, or asks with the Save As dialog when path is empty.
  BOOL DoSave(const std::string& path, BOOL bReplace = TRUE);
  void OnFileSave() { DoFileSave(); }
  void OnFileSaveAs() { DoSave(std::string()); }
  // The save-changes prompt; FALSE when the user cancelled or the save failed.
  virtual BOOL SaveModified();

  // File Send: hands the file to the mail program. A modified or untitled
  // document is mailed as a temporary copy, removed when the program ends; its
  // path and modified flag stay. A mail program that fails is reported.
  void OnFileSendMail();
  // Whether File Send is enabled: a mail program is there.
  BOOL OnUpdateFileSendMail() const;

  void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
  BOOL IsModified() const { return m_bModified; }

  const std::string& GetPathName() const { return m_strPathName; }
  // Sets the path and the title; enters the path in the recent-file list.
  // The path is taken as the file system names it (ResolvePathName). Open and
  // Save then remember the state of the file they read or wrote there.
  virtual void SetPathName(const std::string& path, BOOL bAddToMRU = TRUE);
  // Sets a path that no file has yet, proposed for a new statement: Save writes
  // there only while no file of that name has appeared.
  void ProposePathName(const std::string& path);
  const std::string& GetTitle() const { return m_strTitle; }
  void SetTitle(const std::string& title);

  // The views' update: the window installs a hook; hint is passed through.
  void UpdateAllViews(void* sender, long hint = 0);
  void SetUpdateAllViewsHook(std::function<void(void* sender, long hint)> hook) {
    m_updateHook = std::move(hook);
  }
  // Called after the title changes (the frame shows it).
  void SetTitleChangedHook(std::function<void()> hook) { m_titleHook = std::move(hook); }

  // Texts of the Save As dialog, the default name and the file extension (".fis").
  std::string m_strDefaultName = "Untitled";
  std::string m_strDefaultExtension;

 protected:
  // Serialize sets this while loading when the file it read must stay marked
  // modified after the open (it was brought up to date).
  BOOL m_bKeepModifiedAfterLoad = FALSE;

 private:
  BOOL m_bModified = FALSE;
  std::string m_strPathName;
  // The file at m_strPathName as this document last read or wrote it; not
  // known (exists false) for a path set by hand.
  FileState m_fileState;
  // What the last OnOpenDocument read and the last OnSaveDocument wrote.
  FileState m_readState;
  FileState m_writtenState;
  bool m_bPathProposed = false;
  // The last OnSaveDocument failed because this user cannot write there.
  bool m_bSaveRefused = false;
  std::string m_strTitle = "Untitled";
  std::function<void(void*, long)> m_updateHook;
  std::function<void()> m_titleHook;
};

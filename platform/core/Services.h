#pragma once
// What the statement code needs from the desktop, behind one interface, so that
// the document and the page composition never see Qt. The Qt program installs
// its implementation at start-up; tests install tests/support's FakeServices.
#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class CDocument;

// The local calendar date and time; valid is false when the clock could not be read.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool valid = false;
};

class IServices {
 public:
  virtual ~IServices() = default;

  // A modal message box; returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const std::string& text, const std::string& caption, UINT type) = 0;

  // A window-less timer whose callback runs on the user-interface thread. Returns
  // its id (never 0).
  virtual UINT SetTimer(UINT milliseconds, std::function<void()> callback) = 0;
  virtual void KillTimer(UINT id) = 0;

  // The Save As dialog. suggested is a file name or path; returns false when cancelled.
  virtual bool PromptSaveAs(const std::string& suggested, std::string& chosenPath) = 0;

  // Opens the help page of a help context id. With reportFailure, a page that
  // is missing or that no program can show is told in a message.
  virtual void OpenHelp(unsigned long context, bool reportFailure) = 0;

  // Hands a file to the desktop's mail program, which runs on its own; done
  // hears once whether it ran and ended well (false at once when it cannot start).
  virtual bool CanSendMail() = 0;
  virtual void SendMail(const std::string& path, std::function<void(bool sent)> done) = 0;

  // The local clock.
  virtual LocalTime Now() = 0;

  // Ends the process at once with the given code, without the normal shutdown.
  virtual void Exit(int code) = 0;

  // The document of the main window, or null.
  virtual CDocument* GetActiveDocument() = 0;

  // Enters a path in the recent-file list.
  virtual void AddToRecentFileList(const std::string& path) = 0;

  // True while a modal dialog (a message box, the Save As dialog) is open.
  virtual bool IsModalDialogOpen() = 0;

  // Writes the settings that normal shutdown would write (the recent-file list).
  virtual void SaveSettings() = 0;
};

// The process-wide services; the program and every test install theirs.
IServices& Services();
void SetServices(IServices* services);

#pragma once
// The services of the desktop as a test double: message boxes are recorded and
// answered from a queue, timers fire when the test says so, the clock is fixed.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Services.h"

class FakeServices : public IServices {
 public:
  struct Message {
    std::string text;
    std::string caption;
    UINT type;
  };

  // Installs itself as the process's services; the destructor uninstalls.
  FakeServices();
  ~FakeServices() override;

  int MessageBox(const std::string& text, const std::string& caption, UINT type) override;
  UINT SetTimer(UINT milliseconds, std::function<void()> callback) override;
  void KillTimer(UINT id) override;
  bool PromptSaveAs(const std::string& suggested, std::string& chosenPath) override;
  void OpenHelp(unsigned long context, bool reportFailure) override {
    helpContexts.push_back(context);
    helpReportsFailure.push_back(reportFailure);
  }
  bool CanSendMail() override { return mailAvailable; }
  // Without a mail program done hears false at once; else the test ends the
  // mail program through mailDone.
  void SendMail(const std::string& path, std::function<void(bool sent)> done) override {
    mailed.push_back(path);
    if (!mailAvailable) return done(false);
    mailDone.push_back(std::move(done));
  }
  LocalTime Now() override {
    ++clockReads;
    return now;
  }
  void Exit(int code) override { exitCodes.push_back(code); }
  CDocument* GetActiveDocument() override { return activeDocument; }
  void AddToRecentFileList(const std::string& path) override { recentFiles.push_back(path); }
  bool IsModalDialogOpen() override { return modalDialogOpen; }
  void SaveSettings() override { ++settingsSaved; }

  // Runs the callback of every live timer once, as if its period had passed.
  void FireTimers();
  std::size_t LiveTimers() const { return timers.size(); }

  // Answers for the next message boxes (IDOK when the queue is empty).
  std::deque<int> answers;
  // Runs while a message box is up, before it is answered (what the user does meanwhile).
  std::function<void(const Message&)> whileShown;
  std::vector<Message> messages;
  // Answers for the next Save As dialogs: a path, or "" for Cancel.
  std::deque<std::string> saveAsAnswers;
  std::vector<std::string> saveAsSuggestions;
  std::vector<unsigned long> helpContexts;
  std::vector<bool> helpReportsFailure;
  std::vector<std::string> mailed;
  std::vector<std::function<void(bool sent)>> mailDone;
  std::vector<int> exitCodes;
  std::vector<std::string> recentFiles;
  LocalTime now{2026, 12, 18, 9, 30, 0, true};
  int clockReads = 0;
  CDocument* activeDocument = nullptr;
  bool mailAvailable = true;
  bool modalDialogOpen = false;
  int settingsSaved = 0;
  std::map<UINT, std::pair<UINT, std::function<void()>>> timers;

 private:
  IServices* m_previous;
  UINT m_nextTimer = 1;
};

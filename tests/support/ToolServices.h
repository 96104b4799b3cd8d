#pragma once
// The services of the developer tools, which run without a window: message
// boxes are recorded (and echoed to standard error when a prefix is given) and
// answered No or OK, the Save As dialog is cancelled, timers never fire, the
// clock is the real local one.
#include <string>
#include <vector>

#include "platform/core/Services.h"

class ToolServices : public IServices {
 public:
  struct Message {
    std::string text;
    std::string caption;
  };

  explicit ToolServices(std::string echoPrefix = std::string())
      : m_echoPrefix(std::move(echoPrefix)) {}

  int MessageBox(const std::string& text, const std::string& caption, UINT type) override;
  UINT SetTimer(UINT, std::function<void()>) override { return ++m_nextTimer; }
  void KillTimer(UINT) override {}
  bool PromptSaveAs(const std::string&, std::string&) override { return false; }
  void OpenHelp(unsigned long, bool) override {}
  bool CanSendMail() override { return false; }
  void SendMail(const std::string&, std::function<void(bool)> done) override { done(false); }
  LocalTime Now() override;
  void Exit(int code) override;
  CDocument* GetActiveDocument() override { return document; }
  void AddToRecentFileList(const std::string&) override {}
  bool IsModalDialogOpen() override { return false; }
  void SaveSettings() override {}

  std::vector<Message> messages;
  CDocument* document = nullptr;

 private:
  std::string m_echoPrefix;
  UINT m_nextTimer = 0;
};

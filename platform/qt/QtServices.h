#pragma once
// The desktop services of the Qt program: message boxes, window-less timers,
// the Save As dialog, help pages in the browser (through xdg-open), mail
// through xdg-email, the local clock, the settings and the process exit.
#include <QDateTime>
#include <QMessageBox>
#include <QObject>
#include <map>

#include "platform/core/Services.h"

class QTimer;

class QtServices : public QObject, public IServices {
  Q_OBJECT

 public:
  QtServices();
  ~QtServices() override;

  int MessageBox(const std::string& text, const std::string& caption, UINT type) override;
  UINT SetTimer(UINT milliseconds, std::function<void()> callback) override;
  void KillTimer(UINT id) override;
  bool PromptSaveAs(const std::string& suggested, std::string& chosenPath) override;
  void OpenHelp(unsigned long context, bool reportFailure) override;
  bool CanSendMail() override;
  void SendMail(const std::string& path, std::function<void(bool sent)> done) override;
  LocalTime Now() override;
  void Exit(int code) override;
  CDocument* GetActiveDocument() override;
  void AddToRecentFileList(const std::string& path) override;
  bool IsModalDialogOpen() override;
  void SaveSettings() override;

  // The help page of a context: "help/808f0458.html" in the program folder.
  static std::string HelpPagePath(unsigned long context);

  // What Now() reads: the local clock, or a clock a test sets.
  std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };

 private:
  // Starts program in a session of its own, so that it outlives this one and
  // never waits for the terminal; done hears whether it ran and ended with 0.
  void RunDetached(const QString& program, const QStringList& args,
                   std::function<void(bool ok)> done);

  std::map<UINT, QTimer*> m_timers;
  UINT m_nextTimer = 1;
  // Dialogs of ours running now; a native file dialog is no modal Qt widget.
  int m_nOpenDialogs = 0;
};

// MB_* styles and QMessageBox, both ways.
QMessageBox::StandardButtons MessageBoxButtons(UINT type);
QMessageBox::Icon MessageBoxIcon(UINT type);
int MessageBoxResult(QMessageBox::StandardButton button);

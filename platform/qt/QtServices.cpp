/*
 * Gives the platform-independent code its desktop services through Qt and the xdg tools. Dialogs
 * run modally and are counted while open, which IsModalDialogOpen() reads. Help pages and mail
 * start outside programs through RunDetached(), which returns at once and reports the result later
 * from the event loop. File names arrive and leave as raw bytes and are decoded just for Qt. Calls
 * about settings and recent files are passed to the application object and do nothing without one.
 */
#include "platform/qt/QtServices.h"

#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/core/MailCopies.h"
#include "platform/core/ProgramFolder.h"
#include "platform/qt/DocumentFileType.h"
#include "platform/qt/FrameWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WinApp.h"

namespace {
// The innermost open dialog comes first, so that a new one belongs to it and not to the window
// behind. With no window at all the dialog may have no parent.
QWidget* DialogParent() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return AfxGetMainWnd();
}

QString MailProgram() { return QStandardPaths::findExecutable(QStringLiteral("xdg-email")); }

// Counts a dialog for as long as the object lives, on every way out of the function. A box opened
// from within a dialog raises the count to 2 and then back to 1. Copies are barred because each
// would decrement once more.
class DialogCount {
 public:
  explicit DialogCount(int& count) : m_count(count) { ++m_count; }
  ~DialogCount() { --m_count; }
  DialogCount(const DialogCount&) = delete;
  DialogCount& operator=(const DialogCount&) = delete;

 private:
  int& m_count;
};
}  // namespace

QMessageBox::StandardButtons MessageBoxButtons(UINT type) {
  // The type carries buttons, icon and flags in one number, so the button field is masked out
  // first. A style not listed here gets a single OK button.
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon MessageBoxIcon(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int MessageBoxResult(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    // Also reached when no standard button was clicked.
    default:
      return IDOK;
  }
}

QtServices::QtServices() = default;

QtServices::~QtServices() {
  // Timers already killed are out of the map; those still awaiting deletion go with this object,
  // their parent.
  for (auto& [id, timer] : m_timers) delete timer;
}

int QtServices::MessageBox(const std::string& text, const std::string& caption, UINT type) {
  QMessageBox box(MessageBoxIcon(type), QStringFromUtf8(caption), QStringFromUtf8(text),
                  MessageBoxButtons(type), DialogParent());
  QMessageBox::StandardButtons buttons = MessageBoxButtons(type);
  // The first button is the default, as on the original platform; Escape
  // answers Cancel where there is one, and No in a Yes/No box.
  box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  if (buttons.testFlag(QMessageBox::Cancel))
    box.setEscapeButton(QMessageBox::Cancel);
  else if (buttons.testFlag(QMessageBox::No))
    box.setEscapeButton(QMessageBox::No);
  if ((type & MB_TOPMOST) != 0) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  DialogCount open(m_nOpenDialogs);
  box.exec();
  return MessageBoxResult(box.standardButton(box.clickedButton()));
}

// The timer repeats until KillTimer() is called with the returned id. Ids count up from 1, and
// callbacks run from the event loop.
UINT QtServices::SetTimer(UINT milliseconds, std::function<void()> callback) {
  UINT id = m_nextTimer++;
  auto* timer = new QTimer(this);
  timer->setInterval(static_cast<int>(milliseconds));
  connect(timer, &QTimer::timeout, this, [cb = std::move(callback)] { cb(); });
  timer->start();
  m_timers[id] = timer;
  return id;
}

// The timer is stopped at once but deleted later, since its own callback may be the caller and
// would otherwise be destroyed while running. Unknown ids are ignored.
void QtServices::KillTimer(UINT id) {
  auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  it->second->stop();
  it->second->deleteLater();
  m_timers.erase(it);
}

// Returns false and leaves chosenPath as it was when the user cancels.
bool QtServices::PromptSaveAs(const std::string& suggested, std::string& chosenPath) {
  QString name = QFile::decodeName(QByteArray::fromStdString(suggested));
  QFileDialog dialog(DialogParent(), QStringLiteral("Save As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const DocumentFileType& type = GetDocumentFileType();
  if (!type.filter.empty()) dialog.setNameFilter(QString::fromStdString(type.filter));
  // The suffix without its dot.
  if (type.extension.size() > 1)
    dialog.setDefaultSuffix(QString::fromStdString(type.extension.substr(1)));
  QFileInfo info(name);
  std::string statementPath;
  // A bare name such as "a.txt" leaves the path empty, so it says nothing about a folder;
  // "sub/a.txt" is made absolute against the current directory.
  if (info.isAbsolute() || name.contains(QLatin1Char('/')))
    statementPath = QFile::encodeName(info.absoluteFilePath()).toStdString();
  if (CWinApp* app = AfxGetApp())
    dialog.setDirectory(
        QFile::decodeName(QByteArray::fromStdString(app->GetFileDialogFolder(statementPath))));
  else if (!statementPath.empty())
    dialog.setDirectory(info.absolutePath());
  // The folder is set before this, so the bare file name is selected within it.
  dialog.selectFile(info.fileName());
  DialogCount open(m_nOpenDialogs);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // Decoding for the dialog can lose bytes that are not valid text; the suggested name serves as
  // the hint for restoring them.
  chosenPath = FileNameFromDialog(dialog.selectedFiles().front(), suggested);
  return !chosenPath.empty();
}

std::string QtServices::HelpPagePath(unsigned long context) {
  char name[32];
  // Eight lower-case digits with leading zeros: context 0x1F gives "help/0000001f.html". The mask
  // holds the number to 32 bits where unsigned long is wider, which also keeps the name within the
  // buffer.
  std::snprintf(name, sizeof name, "help/%08lx.html", context & 0xffffffffUL);
  return GetProgramFolder() + name;
}

void QtServices::OpenHelp(unsigned long context, bool reportFailure) {
  std::string page = HelpPagePath(context);
  QString file = QFile::decodeName(QByteArray::fromStdString(page));
  // Captures the page and the flag by value, because it may run after OpenHelp() has returned.
  auto report = [this, page, reportFailure](const char* what) {
    if (reportFailure)
      MessageBox(std::string(what) + " The page is " + page + ".", "Wortholio",
                 MB_OK | MB_ICONEXCLAMATION);
  };
  std::error_code ec;
  // The overload with an error code reports an unreadable path as missing instead of throwing.
  if (!std::filesystem::is_regular_file(page, ec)) return report("The help page is missing.");
  constexpr const char* kNoViewer = "No program to show help pages is installed.";
  // The desktop's opener says when no program takes the page; Qt's own way
  // only says whether the opener started.
  QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) report(kNoViewer);
    return;
  }
  RunDetached(opener, {file}, [report](bool ok) {
    if (!ok) report(kNoViewer);
  });
}

bool QtServices::CanSendMail() { return !MailProgram().isEmpty(); }

// Without a mail program done is called before this returns, otherwise later from the event loop;
// callers must cope with both.
void QtServices::SendMail(const std::string& path, std::function<void(bool sent)> done) {
  QString program = MailProgram();
  if (program.isEmpty()) return done(false);
  RunDetached(program,
              {QStringLiteral("--attach"), QFile::decodeName(QByteArray::fromStdString(path))},
              std::move(done));
}

void QtServices::RunDetached(const QString& program, const QStringList& args,
                             std::function<void(bool ok)> done) {
  // No parent: a program still running when ours ends is left running.
  auto* process = new QProcess;
  process->setProgram(program);
  process->setArguments(args);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  // Runs in the child before the program starts and puts it in a new session, away from our
  // terminal.
  process->setChildProcessModifier([] { ::setsid(); });
  // Shared because either of the two handlers below may make the call; done must hold a callable.
  auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
  connect(process, &QProcess::finished, this,
          [process, finish](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            (*finish)(status == QProcess::NormalExit && code == 0);
          });
  connect(process, &QProcess::errorOccurred, this, [process, finish](QProcess::ProcessError error) {
    // A program that fails to start emits no finished signal, so it is reported here. Other
    // errors, such as a crash, are left to the finished handler, or done would be called twice.
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    (*finish)(false);
  });
  process->start();
}

LocalTime QtServices::Now() {
  QDateTime now = m_clock();
  if (!now.isValid()) return LocalTime{};
  QDate d = now.date();
  QTime t = now.time();
  return LocalTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), true};
}

void QtServices::Exit(int code) {
  // _exit() runs no destructors or exit handlers, so settings, mail copies and buffered output are
  // dealt with by hand before it.
  if (CWinApp* app = AfxGetApp()) app->OpenSettings()->sync();
  RemoveMailCopies();
  std::fflush(nullptr);
  ::_exit(code);
}

CDocument* QtServices::GetActiveDocument() {
  CFrameWnd* frame = AfxGetMainWnd();
  return frame != nullptr ? frame->GetActiveDocument() : nullptr;
}

void QtServices::AddToRecentFileList(const std::string& path) {
  if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(path);
}

bool QtServices::IsModalDialogOpen() {
  // The second test catches modal Qt dialogs opened elsewhere, which the count does not include.
  return m_nOpenDialogs > 0 || QApplication::activeModalWidget() != nullptr;
}

void QtServices::SaveSettings() {
  if (CWinApp* app = AfxGetApp()) app->SaveStdProfileSettings();
}

// The Qt side of the services: real message boxes, the Save As dialog, timers,
// help pages through xdg-open, xdg-email, and the exit that writes the recent-file list first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/ProgramFolder.h"
#include "platform/qt/DocumentFileType.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WinApp.h"
#include "tests/support/qt/Dialogs.h"

namespace {
// Gives each test a QtServices of its own and installs it with SetServices, so that code which
// looks the services up reaches the same object the test calls. TearDown takes the pointer back
// while the member still lives, because gtest destroys the fixture after TearDown.
class QtServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetServices(&services);
    // The save dialog test depends on this pair: the first string must come back as the name
    // filter, the second, without its dot, as the default suffix.
    SetDocumentFileType({"Wortho Files (*.fis)", ".fis"});
  }
  void TearDown() override {
    SetServices(nullptr);
    SetDocumentFileType({});
    SetProgramFolderForTesting("");
  }
  QtServices services;
};

TEST(MessageBoxStyleTest, MapsStylesToButtonsAndIcons) {
  struct Case {
    UINT type;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
  };
  // Every row joins a button style to an icon flag or to none. The second adds MB_TOPMOST, which
  // must change neither the buttons nor the icon.
  const Case cases[] = {
      {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon},
      {MB_OK | MB_ICONERROR | MB_TOPMOST, QMessageBox::Ok, QMessageBox::Critical},
      {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Information},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(MessageBoxButtons(c.type), c.buttons);
    EXPECT_EQ(MessageBoxIcon(c.type), c.icon);
  }
  EXPECT_EQ(MessageBoxResult(QMessageBox::Yes), IDYES);
  EXPECT_EQ(MessageBoxResult(QMessageBox::No), IDNO);
  EXPECT_EQ(MessageBoxResult(QMessageBox::Cancel), IDCANCEL);
  EXPECT_EQ(MessageBoxResult(QMessageBox::Ok), IDOK);
}

TEST_F(QtServicesTest, MessageBoxShowsTextCaptionAndIconAndGivesTheAnswer) {
  bool seen = false;
  bool modalSeen = false;
  // The callback has to be armed before MessageBox is called, since that call returns only once
  // the box is answered. The click on No at its end is what lets the test go on.
  WhenModal<QWidget>([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // A failing ASSERT_NE leaves the lambda, not the test. The flag seen is set after it, so the
    // test body can tell whether the box was reached at all.
    ASSERT_NE(box, nullptr);
    seen = true;
    modalSeen = services.IsModalDialogOpen();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Wortholio"));
    // The two escaped bytes are one letter, u with two dots, in UTF-8. Text read as Latin-1 would
    // show two characters there and fail the comparison.
    EXPECT_EQ(box->text(), QString::fromUtf8("Save changes to M\xc3\xbcller.fis?"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    box->button(QMessageBox::No)->click();
  });
  int answer = services.MessageBox("Save changes to M\xc3\xbcller.fis?", "Wortholio",
                                   MB_YESNOCANCEL | MB_ICONEXCLAMATION);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(modalSeen);
  EXPECT_EQ(answer, IDNO);
  EXPECT_FALSE(services.IsModalDialogOpen());
}

TEST_F(QtServicesTest, EscapeAnswersCancelOrNo) {
  for (UINT type : {MB_YESNOCANCEL, MB_YESNO}) {
    // A Yes/No box has no Cancel button, so Escape has to count as No there. With Cancel present
    // it gives IDCANCEL.
    WhenModal<QWidget>([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(services.MessageBox("Question?", "Wortholio", type),
              type == MB_YESNO ? IDNO : IDCANCEL);
  }
}

TEST_F(QtServicesTest, SaveAsOffersStatementFilesAndAddsTheExtension) {
  QTemporaryDir dir;
  // The name is chosen without an extension, so the path that comes back, Brown.fis, shows that
  // the suffix was added by the dialog or the service.
  QString chosen = dir.filePath("Brown");
  WhenModal<QWidget>([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(files->nameFilters(), QStringList{"Wortho Files (*.fis)"});
    EXPECT_EQ(files->defaultSuffix(), QStringLiteral("fis"));
    // value(0) yields an empty string when nothing is selected, so a missing suggestion fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(QFileInfo(files->selectedFiles().value(0)).fileName(),
              QStringLiteral("Untitled.fis"));
    files->selectFile(chosen);
    // QFileDialog declares accept() protected while QDialog has it public. The cast to the base
    // makes the call legal, and as accept() is virtual, the file dialog's own version still runs.
    static_cast<QDialog*>(files)->accept();
  });
  std::string path;
  ASSERT_TRUE(services.PromptSaveAs("Untitled.fis", path));
  EXPECT_EQ(path, (chosen + ".fis").toStdString());

  WhenModal<QWidget>([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  EXPECT_FALSE(services.PromptSaveAs(dir.filePath("Old.fis").toStdString(), path));
}

// The application with its Open dialog in reach.
class DialogApp : public CWinApp {
 public:
  DialogApp() : CWinApp("Wortholio") { SetRegistryKey("Quarrymint"); }
  using CWinApp::DoPromptOpenFileName;
};

TEST_F(QtServicesTest, OpenAndSaveAsStartInTheFolderOfTheStatements) {
  DialogApp app;
  QTemporaryDir last, current;
  // Opened.fis is not created on disk; its path alone makes this folder the one of the most recent
  // statement.
  app.AddToRecentFileList(last.filePath("Opened.fis").toStdString());
  struct Case {
    std::string suggested;
    QString folder;
  };
  // The folder the next file dialog shows; the dialog is then cancelled.
  QString shown;
  // The inner lambda runs after catchFolder has returned, when the dialog is up. It therefore
  // refers to shown, which belongs to the test and outlives both. Clearing shown first keeps the
  // folder of an earlier dialog from passing for a dialog that did not appear.
  auto catchFolder = [&shown] {
    shown.clear();
    WhenModal<QWidget>([&shown](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(files, nullptr);
      shown = files->directory().absolutePath();
      files->reject();
    });
  };
  std::string path;
  // A bare name carries no folder, so the dialog starts beside the most recent file. A suggestion
  // with a path starts in its own folder instead, although the recent file lies elsewhere.
  for (const Case& c : {Case{"Untitled.fis", last.path()},
                        Case{current.filePath("Smith.fis").toStdString(), current.path()}}) {
    SCOPED_TRACE(c.suggested);
    catchFolder();
    EXPECT_FALSE(services.PromptSaveAs(c.suggested, path));
    EXPECT_EQ(shown, c.folder);
  }
  catchFolder();
  EXPECT_FALSE(app.DoPromptOpenFileName(path));
  EXPECT_EQ(shown, last.path());
}

TEST_F(QtServicesTest, TimersRunUntilKilled) {
  int killedTicks = 0;
  int keptTicks = 0;
  UINT killed = services.SetTimer(10, [&] { ++killedTicks; });
  UINT kept = services.SetTimer(10, [&] { ++keptTicks; });
  EXPECT_NE(killed, 0u);
  EXPECT_NE(kept, killed);
  // The 5000 is a limit in milliseconds, not a delay: qWaitFor runs the event loop, which the
  // timers need to tick, and returns as soon as the condition holds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return killedTicks >= 2; }, 5000));
  services.KillTimer(killed);
  int stopped = killedTicks;
  // The kept timer, due as often, ticks on while the killed one stays silent.
  int keptAtKill = keptTicks;
  EXPECT_TRUE(QTest::qWaitFor([&] { return keptTicks >= keptAtKill + 3; }, 5000));
  EXPECT_EQ(killedTicks, stopped);
  services.KillTimer(kept);
  services.KillTimer(kept);  // a second kill, or an id never given, is harmless
  services.KillTimer(9999);
  // A timer may kill itself from its own callback, as the autosave does on exit.
  int selfTicks = 0;
  // Declared before SetTimer so that the callback can capture it by reference. The callback runs
  // from the event loop, by which time the assignment has stored the id it passes to KillTimer.
  UINT self = 0;
  self = services.SetTimer(5, [&] {
    ++selfTicks;
    services.KillTimer(self);
  });
  int otherTicks = 0;
  UINT other = services.SetTimer(5, [&] { ++otherTicks; });
  // Three ticks of a timer with the same interval give the self-killed one time to fire again, so
  // a count of 1 means that it really stopped.
  EXPECT_TRUE(QTest::qWaitFor([&] { return otherTicks >= 3; }, 5000));
  EXPECT_EQ(selfTicks, 1);
  services.KillTimer(other);
}

// setUrlHandler calls its slot by name through Qt's meta-object, hence Q_OBJECT and the public
// slot. As the class lives in a .cpp file, the moc output is included at the end of it.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;
 public slots:
  void openUrl(const QUrl& url) { urls << url; }
};

// The services with their message boxes recorded instead of shown.
class RecordingQtServices : public QtServices {
 public:
  // Answers at once, so no modal loop starts and a test needs no WhenModal. The three vectors grow
  // together: entry n of each belongs to the nth call.
  int MessageBox(const std::string& text, const std::string& caption, UINT type) override {
    messages.push_back(text);
    captions.push_back(caption);
    types.push_back(type);
    return IDOK;
  }
  std::vector<std::string> messages;
  std::vector<std::string> captions;
  std::vector<UINT> types;
};

// A program of that name, alone on PATH while it lives, that writes its
// arguments (one a line) to a file "args-N.txt" of its folder, N counting its
// runs, and ends with the exit code. It names its tools in full.
class FakeProgram {
 public:
  // The old PATH is read before the body replaces it, and the destructor puts it back. Two of
  // these must therefore end in the reverse order of their making, which block scopes ensure.
  FakeProgram(const char* name, int exitCode) : m_oldPath(qgetenv("PATH")) {
    std::string folder = m_bin.path().toStdString();
    QString script = m_bin.filePath(QString::fromLatin1(name));
    {
      // The inner block closes the stream, so the script is complete on disk and no longer open
      // for writing before anything can run it.
      std::ofstream out(script.toStdString());
      // The run number is the count of args- files already there: none gives 0, one gives 1. The
      // arguments go to tmp.txt and are then renamed, so args-N.txt appears complete or not at
      // all. The stat file is written before it, so whoever sees args-N.txt can read both. Runs
      // that overlap could take the same number; wait for one before starting the next.
      out << "#!/bin/sh\nn=$(/bin/ls '" << folder << "' | /bin/grep -c '^args-')\n"
          << "/bin/cat /proc/$$/stat > '" << folder << "/stat-'$n'.txt'\n"
          << "printf '%s\\n' \"$@\" > '" << folder << "/tmp.txt'\n"
          << "/bin/mv '" << folder << "/tmp.txt' '" << folder << "/args-'$n'.txt'\n"
          << "exit " << exitCode << "\n";
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", m_bin.path().toUtf8());
  }
  ~FakeProgram() { qputenv("PATH", m_oldPath); }
  FakeProgram(const FakeProgram&) = delete;
  FakeProgram& operator=(const FakeProgram&) = delete;

  // The process and session ids of run n, once it has written its arguments.
  std::pair<long, long> ProcessAndSession(int n) const {
    // Called for its waiting alone; the result is dropped. Once the arguments are there, the stat
    // file is too.
    Arguments(n);
    QFile f(m_bin.filePath(QStringLiteral("stat-%1.txt").arg(n)));
    if (!f.open(QIODevice::ReadOnly)) return {-1, -1};
    // pid (comm) state ppid pgrp session ...
    QByteArray stat = f.readAll();
    // The name in parentheses may itself hold spaces, so the split begins after the last closing
    // one. From "812 (xdg-email) S 1 812 812" the fields after it are S, 1, 812, 812: index 3 is
    // the session, and the text before the first space is the process id.
    QList<QByteArray> after = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return {stat.left(stat.indexOf(' ')).toLong(), after.value(3).toLong()};
  }
  // Whether run n (0 first) has written its arguments.
  bool Ran(int n) const {
    // Looks once without waiting, unlike Arguments, so it suits the check that a program was not
    // started.
    return QFile::exists(m_bin.filePath(QStringLiteral("args-%1.txt").arg(n)));
  }
  // The arguments of run n, once it has written them.
  QByteArray Arguments(int n) const {
    QString args = m_bin.filePath(QStringLiteral("args-%1.txt").arg(n));
    // After ten seconds without the file a readable text is returned, so the caller's comparison
    // fails with it rather than hanging.
    if (!QTest::qWaitFor([&] { return QFile::exists(args); }, 10000)) return "(did not run)";
    QFile f(args);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
  }

 private:
  QTemporaryDir m_bin;
  QByteArray m_oldPath;
};

// Sets up a program folder holding a single help page, so one context id has a page and others
// have none. Reports land in the recording services, where the tests read them.
class HelpPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetServices(&services);
    QDir(folder.path()).mkdir("help");
    // The page is named after its context id in eight hexadecimal digits: 0x808f0458 is looked up
    // as help/808f0458.html. The temporary stream closes at the end of the statement, leaving the
    // file written.
    std::ofstream(folder.filePath("help/808f0458.html").toStdString()) << "<html></html>";
    SetProgramFolderForTesting(folder.path().toStdString());
  }
  void TearDown() override {
    SetServices(nullptr);
    SetProgramFolderForTesting("");
  }
  std::string Page(const char* name) const { return folder.filePath(name).toStdString(); }
  // Lets a program that may still run end and be heard.
  static void Settle() { QTest::qWait(300); }

  QTemporaryDir folder;
  RecordingQtServices services;
};

TEST_F(HelpPageTest, OpensTheContextsPageWithTheDesktopsOpener) {
  FakeProgram opener("xdg-open", 0);
  services.OpenHelp(0x808f0458, true);
  // The script ends every argument with a newline, so equality also shows that the page was the
  // one argument passed.
  EXPECT_EQ(opener.Arguments(0), QByteArray::fromStdString(Page("help/808f0458.html") + "\n"));
  // The opener's exit is heard through the event loop, after OpenHelp has returned. Without this
  // wait the check for no messages could pass too early.
  Settle();
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HelpPageTest, AnOpenerThatFindsNoProgramIsReportedUnlessQuiet) {
  FakeProgram opener("xdg-open", 3);
  services.OpenHelp(0x808f0458, false);
  // Waits for the quiet run to claim number 0, so that the next one counts as run 1.
  opener.Arguments(0);
  Settle();
  EXPECT_TRUE(services.messages.empty());
  services.OpenHelp(0x808f0458, true);
  opener.Arguments(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !services.messages.empty(); }, 10000));
  // Leaves time for a second report, which the exact count below would catch.
  Settle();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "No program to show help pages is installed. The page is " +
                                      Page("help/808f0458.html") + ".");
  EXPECT_EQ(services.captions[0], "Wortholio");
  EXPECT_EQ(services.types[0], MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(HelpPageTest, AMissingPageIsReportedUnlessQuiet) {
  FakeProgram opener("xdg-open", 0);
  services.OpenHelp(0x80970406, false);
  EXPECT_TRUE(services.messages.empty());
  services.OpenHelp(0x80970406, true);
  // No waiting here: a missing page is reported before OpenHelp returns, as no program has to run
  // first.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0],
            "The help page is missing. The page is " + Page("help/80970406.html") + ".");
  Settle();
  EXPECT_FALSE(opener.Ran(0));
}

TEST_F(HelpPageTest, WithoutTheOpenerQtsWayOpensThePage) {
  QTemporaryDir empty;
  QByteArray path = qgetenv("PATH");
  qputenv("PATH", empty.path().toUtf8());
  UrlRecorder recorder;
  // With an empty PATH xdg-open cannot be found, and the page goes through QDesktopServices. The
  // handler catches the file URL, so no real viewer opens.
  QDesktopServices::setUrlHandler("file", &recorder, "openUrl");
  services.OpenHelp(0x808f0458, true);
  // The handler and PATH are put back before the first ASSERT, which would leave the test early
  // and let Qt keep a handler whose recorder is gone.
  QDesktopServices::unsetUrlHandler("file");
  qputenv("PATH", path);
  ASSERT_EQ(recorder.urls.size(), 1);
  EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(folder.filePath("help/808f0458.html")));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(QtServicesTest, MailGoesToXdgEmailWithoutAShellAndTellsHowItEnded) {
  std::vector<bool> ended;
  auto done = [&](bool sent) { ended.push_back(sent); };
  {
    FakeProgram mail("xdg-email", 0);
    EXPECT_TRUE(services.CanSendMail());
    // The path holds a space and characters a shell would act on. It must arrive unchanged as one
    // argument after --attach.
    services.SendMail("/tmp/Smith & Sons; $(rm x).fis", done);
    EXPECT_EQ(mail.Arguments(0), QByteArray("--attach\n/tmp/Smith & Sons; $(rm x).fis\n"));
    // Detached: it leads a session of its own, so that it outlives ours.
    auto [pid, session] = mail.ProcessAndSession(0);
    // A process whose session id equals its own process id is a session leader. The next check
    // makes sure that this session is not the test's.
    EXPECT_EQ(session, pid);
    EXPECT_NE(session, static_cast<long>(getsid(0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, 10000));
    EXPECT_TRUE(ended[0]);
  }
  {
    // A desktop without a mail program: xdg-email ends with an error.
    FakeProgram mail("xdg-email", 3);
    services.SendMail("/tmp/a.fis", done);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 2; }, 10000));
    EXPECT_FALSE(ended[1]);
  }
  QTemporaryDir empty;
  QByteArray path = qgetenv("PATH");
  qputenv("PATH", empty.path().toUtf8());
  EXPECT_FALSE(services.CanSendMail());
  services.SendMail("/tmp/a.fis", done);
  qputenv("PATH", path);
  // Checked without waiting: when there is no mail program, the callback is called with false
  // before SendMail returns.
  ASSERT_EQ(ended.size(), 3u);
  EXPECT_FALSE(ended[2]);
}

TEST_F(QtServicesTest, ClockGivesTheLocalDateAndTime) {
  struct Case {
    QDateTime clock;
    LocalTime expected;
  };
  // The first case would turn into the next year if its 999 milliseconds were rounded up; they
  // must be dropped. The others are midnight on New Year's Day, a leap day, and an invalid clock,
  // which must give an empty LocalTime.
  const Case cases[] = {
      {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), {2026, 12, 31, 23, 59, 59, true}},
      {QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)), {2027, 1, 1, 0, 0, 0, true}},
      {QDateTime(QDate(2028, 2, 29), QTime(12, 30, 5)), {2028, 2, 29, 12, 30, 5, true}},
      {QDateTime(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock.toString(Qt::ISODate).toStdString());
    // The lambda refers to this pass's case, so Now has to be called before the loop moves on.
    services.m_clock = [&] { return c.clock; };
    LocalTime t = services.Now();
    EXPECT_EQ(t.valid, c.expected.valid);
    EXPECT_EQ(std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second),
              std::tie(c.expected.year, c.expected.month, c.expected.day, c.expected.hour,
                       c.expected.minute, c.expected.second));
  }
}

TEST_F(QtServicesTest, TheProgramsClockIsTheLocalClock) {
  // Read between two readings of the local clock, so a change of day in
  // between cannot make it fail.
  QDateTime before = QDateTime::currentDateTime();
  LocalTime now = QtServices().Now();
  QDateTime after = QDateTime::currentDateTime();
  ASSERT_TRUE(now.valid);
  QDateTime read(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute, now.second));
  // LocalTime has no milliseconds, so the earlier reading is cut to its whole second first. Taken
  // at 10:00:00.700, it would otherwise lie after a correct 10:00:00.
  EXPECT_LE(before.addMSecs(-before.time().msec()), read);
  EXPECT_LE(read, after);
}

TEST_F(QtServicesTest, RecentFilesReachTheApplicationAndSurviveTheImmediateExit) {
  CWinApp app("Wortholio");
  app.SetRegistryKey("Quarrymint");
  app.LoadStdProfileSettings(4);
  // Added in reverse, because the latest addition comes first: first.fis must end up as File1.
  services.AddToRecentFileList("/statements/second.fis");
  services.AddToRecentFileList("/statements/first.fis");
  ASSERT_EQ(app.m_pRecentFileList->GetCount(), 2);
  // EXPECT_EXIT runs the block in a child process, so Exit ends the child and the test goes on.
  // What the child saved can then be found only through the settings file.
  EXPECT_EXIT(
      {
        services.SaveSettings();
        services.Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // Organisation and application must match the registry key and name given to the app above,
  // since Qt derives the file's path from them.
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Quarrymint", "Wortholio");
  settings.sync();
  EXPECT_EQ(settings.value("Recent File List/File1").toString(), "/statements/first.fis");
  EXPECT_EQ(settings.value("Recent File List/File2").toString(), "/statements/second.fis");
}
}  // namespace

#include "QtServicesTest.moc"

// The Qt side of the services: real message boxes, the Save As dialog, timers,
// help pages, xdg-email, and the exit that writes the recent-file list first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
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
#include <tuple>

#include "platform/core/ProgramFolder.h"
#include "platform/qt/WinApp.h"
#include "platform/qt/DocumentFileType.h"
#include "platform/qt/QtServices.h"

namespace {
// Runs check on the next modal dialog as soon as it is up.
void OnNextDialog(std::function<void(QWidget*)> check) {
  // A modal call such as MessageBox() does not return until its dialog closes, so the check has to
  // be set up before it. The timer then fires inside the dialog's own event loop, every 5 ms,
  // until a modal widget is found.
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, check] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      // Stopped before check runs, because check may process events itself and a further tick
      // would start it a second time. The timer is in the middle of its own signal here, so it is
      // released with deleteLater() and not deleted directly.
      poll->stop();
      poll->deleteLater();
      check(dialog);
    }
  });
  poll->start(5);
}

// Installs a real QtServices for the whole program while a test runs, together with the file type
// that the Save As dialog offers.
class QtServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetServices(&services);
    SetDocumentFileType({"Wortho Files (*.fis)", ".fis"});
  }
  void TearDown() override {
    // The global pointer is withdrawn before the member it points to is destroyed with the
    // fixture.
    SetServices(nullptr);
    SetDocumentFileType({});
    SetProgramFolderForTesting("");
  }
  QtServices services;
};

// A style combines button bits and icon bits, and the two are read independently. MB_OK |
// MB_ICONERROR | MB_TOPMOST gives an Ok button and the critical icon; MB_TOPMOST affects neither.
TEST(MessageBoxStyleTest, MapsStylesToButtonsAndIcons) {
  struct Case {
    UINT type;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon},
      {MB_OK | MB_ICONERROR | MB_TOPMOST, QMessageBox::Ok, QMessageBox::Critical},
      {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Information},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(MessageBoxButtons(c.type), c.buttons);
    EXPECT_EQ(MessageBoxIcon(c.type), c.icon);
  }
  // The way back: the Qt button that was pressed becomes the answer the callers compare with.
  EXPECT_EQ(MessageBoxResult(QMessageBox::Yes), IDYES);
  EXPECT_EQ(MessageBoxResult(QMessageBox::No), IDNO);
  EXPECT_EQ(MessageBoxResult(QMessageBox::Cancel), IDCANCEL);
  EXPECT_EQ(MessageBoxResult(QMessageBox::Ok), IDOK);
}

TEST_F(QtServicesTest, MessageBoxShowsTextCaptionAndIconAndGivesTheAnswer) {
  // Set from inside the dialog's check. Without it the test could pass its checks on the box
  // without their having run.
  bool seen = false;
  bool modalSeen = false;
  OnNextDialog([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    seen = true;
    // Has to be sampled while the box is up; after MessageBox() returns the same call must give
    // false.
    modalSeen = services.IsModalDialogOpen();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Wortholio"));
    // The two escaped bytes are a single letter in UTF-8, so a caller's text must be decoded as
    // UTF-8 and not byte by byte.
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

// Escape gives Cancel where the box has such a button. A Yes/No box has none, and there the answer
// is No.
TEST_F(QtServicesTest, EscapeAnswersCancelOrNo) {
  for (UINT type : {MB_YESNOCANCEL, MB_YESNO}) {
    OnNextDialog([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(services.MessageBox("Question?", "Wortholio", type), type == MB_YESNO ? IDNO : IDCANCEL);
  }
}

TEST_F(QtServicesTest, SaveAsOffersStatementFilesAndAddsTheExtension) {
  QTemporaryDir dir;
  // Chosen without an extension, so that the ".fis" at the end of the returned path can only come
  // from the dialog's default suffix.
  QString chosen = dir.filePath("Brown");
  OnNextDialog([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(files->nameFilters(), QStringList{"Wortho Files (*.fis)"});
    EXPECT_EQ(files->defaultSuffix(), QStringLiteral("fis"));
    EXPECT_EQ(QFileInfo(files->selectedFiles().value(0)).fileName(), QStringLiteral("Untitled.fis"));
    files->selectFile(chosen);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(files)->accept();
  });
  std::string path;
  ASSERT_TRUE(services.PromptSaveAs("Untitled.fis", path));
  EXPECT_EQ(path, (chosen + ".fis").toStdString());

  // A rejected dialog makes PromptSaveAs() return false, which callers must check before they use
  // the path.
  OnNextDialog([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  EXPECT_FALSE(services.PromptSaveAs(dir.filePath("Old.fis").toStdString(), path));
}

TEST_F(QtServicesTest, TimersRunUntilKilled) {
  int killedTicks = 0;
  int keptTicks = 0;
  // Ids are non-zero and differ between running timers, so 0 can stand for no timer.
  UINT killed = services.SetTimer(10, [&] { ++killedTicks; });
  UINT kept = services.SetTimer(10, [&] { ++keptTicks; });
  EXPECT_NE(killed, 0u);
  EXPECT_NE(kept, killed);
  EXPECT_TRUE(QTest::qWaitFor([&] { return killedTicks >= 2; }, 5000));
  services.KillTimer(killed);
  int stopped = killedTicks;
  // The kept timer, due as often, ticks on while the killed one stays silent.
  int keptAtKill = keptTicks;
  // Waiting for three more ticks of a timer with the same interval shows that enough time has
  // passed for the killed one to have fired.
  EXPECT_TRUE(QTest::qWaitFor([&] { return keptTicks >= keptAtKill + 3; }, 5000));
  EXPECT_EQ(killedTicks, stopped);
  services.KillTimer(kept);
  services.KillTimer(kept);  // a second kill, or an id never given, is harmless
  services.KillTimer(9999);
  // A timer may kill itself from its own callback, as the autosave does on exit.
  int selfTicks = 0;
  // Declared first and captured by reference, because the id is known only when SetTimer()
  // returns. The callback runs later, from the event loop, and by then self holds it.
  UINT self = 0;
  self = services.SetTimer(5, [&] {
    ++selfTicks;
    services.KillTimer(self);
  });
  // Serves as the clock for the timer above: after three ticks here, a self timer that was still
  // running would have counted more than once.
  int otherTicks = 0;
  UINT other = services.SetTimer(5, [&] { ++otherTicks; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return otherTicks >= 3; }, 5000));
  EXPECT_EQ(selfTicks, 1);
  services.KillTimer(other);
}

// QDesktopServices calls its handler by the slot's name, which needs a QObject with meta-object
// data. That is why the class has Q_OBJECT and the .moc file is included at the end.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;
 public slots:
  void openUrl(const QUrl& url) { urls << url; }
};

TEST_F(QtServicesTest, HelpOpensTheContextsPageWhenItExists) {
  QTemporaryDir folder;
  QDir(folder.path()).mkdir("help");
  // The temporary stream is closed at the end of this statement, so the page is complete on disk
  // before help is asked for.
  std::ofstream(folder.filePath("help/808f0458.html").toStdString()) << "<html></html>";
  SetProgramFolderForTesting(folder.path().toStdString());
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler("file", &recorder, "openUrl");
  services.OpenHelp(0x808f0458);
  services.OpenHelp(0x80970406);  // no page: nothing happens
  // Must come before recorder goes out of scope, as the handler is registered for the whole
  // program.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(recorder.urls.size(), 1);
  EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(folder.filePath("help/808f0458.html")));
}

// The path holds spaces, an ampersand, a semicolon and a command substitution. A shell would split
// or run these; passed as a single argument they arrive unchanged.
TEST_F(QtServicesTest, MailGoesToXdgEmailWithoutAShell) {
  QTemporaryDir bin;
  QString script = bin.filePath("xdg-email");
  {
    // PATH holds only this folder while the mail is sent: the script names its tools in full.
    std::string folder = bin.path().toStdString();
    std::ofstream out(script.toStdString());
    // Writes one line per argument to a temporary name and then renames it. args.txt therefore
    // appears complete, and the wait below cannot read it half written.
    out << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << folder << "/args.tmp'\n"
        << "/bin/mv '" << folder << "/args.tmp' '" << folder << "/args.txt'\n";
  }
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Kept so that it can be put back below; the variable belongs to the process and would affect
  // the tests that follow.
  QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8());
  EXPECT_TRUE(services.CanSendMail());
  EXPECT_TRUE(services.SendMail("/tmp/Smith & Sons; $(rm x).fis"));
  QTemporaryDir empty;
  // With an empty folder as PATH the tool cannot be found, and both calls have to say so by
  // returning false.
  qputenv("PATH", empty.path().toUtf8());
  EXPECT_FALSE(services.CanSendMail());
  EXPECT_FALSE(services.SendMail("/tmp/a.fis"));
  qputenv("PATH", path);

  QString args = bin.filePath("args.txt");
  // SendMail() can return before the script has finished, so its output is waited for, up to ten
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000));
  QFile f(args);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("--attach\n/tmp/Smith & Sons; $(rm x).fis\n"));
}

// Fractions of a second are dropped and not rounded: 23:59:59.999 on 31 December stays in the old
// year. An invalid clock gives valid as false and the other fields as in an empty LocalTime.
TEST_F(QtServicesTest, ClockGivesTheLocalDateAndTime) {
  struct Case {
    QDateTime clock;
    LocalTime expected;
  };
  const Case cases[] = {
      {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), {2026, 12, 31, 23, 59, 59, true}},
      {QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)), {2027, 1, 1, 0, 0, 0, true}},
      {QDateTime(QDate(2028, 2, 29), QTime(12, 30, 5)), {2028, 2, 29, 12, 30, 5, true}},
      {QDateTime(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock.toString(Qt::ISODate).toStdString());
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
  // A fresh object, so that its own default clock is read and not one put in by a test.
  LocalTime now = QtServices().Now();
  QDateTime after = QDateTime::currentDateTime();
  ASSERT_TRUE(now.valid);
  QDateTime read(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute, now.second));
  // Now() has whole seconds, so the milliseconds are taken off the first reading too. Otherwise a
  // start at 10:00:00.700 would be later than the 10:00:00 read after it.
  EXPECT_LE(before.addMSecs(-before.time().msec()), read);
  EXPECT_LE(read, after);
}

TEST_F(QtServicesTest, RecentFilesReachTheApplicationAndSurviveTheImmediateExit) {
  // The services are not handed this object; the list they add to is found through the running
  // application.
  CWinApp app("Wortholio");
  app.SetRegistryKey("Quarrymint");
  app.LoadStdProfileSettings(4);
  services.AddToRecentFileList("/statements/second.fis");
  // Added last and therefore listed first, as File1.
  services.AddToRecentFileList("/statements/first.fis");
  ASSERT_EQ(app.m_pRecentFileList->GetCount(), 2);
  // The block runs in a child process, so its exit does not end the tests. What it leaves behind
  // can be seen only through the settings file, which is read back below.
  EXPECT_EXIT(
      {
        services.SaveSettings();
        services.Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Quarrymint", "Wortholio");
  settings.sync();
  EXPECT_EQ(settings.value("Recent File List/File1").toString(), "/statements/first.fis");
  EXPECT_EQ(settings.value("Recent File List/File2").toString(), "/statements/second.fis");
}
}  // namespace

#include "QtServicesTest.moc"

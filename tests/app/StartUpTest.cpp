// Start-up: the recent statement, the first start, the command line.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/Resource.h"
#include "document/SectionIds.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/app/AppTestSupport.h"

namespace {
using StartUpTest = AppTest;

TEST_F(StartUpTest, FirstStartShowsNewStatementWritesEmptyEntryAndOpensHelp) {
  ASSERT_TRUE(Start());
  ASSERT_NE(Frame(), nullptr);
  EXPECT_TRUE(Frame()->windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(Frame()->acceptDrops());
  EXPECT_TRUE(Doc()->GetPathName().empty());
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Wortholio"));
  // The entry's presence is checked apart from its value, since an empty value alone would not
  // show that anything had been written.
  EXPECT_TRUE(HasRecentEntry("File1"));
  EXPECT_EQ(RecentEntry("File1"), "");
  // Comparing the whole list also proves that help was opened exactly once.
  EXPECT_EQ(services.helpContexts, std::vector<unsigned long>{HELP_CONTEXT_FIRST_START});
  // The first start never stops on a message about help that cannot open.
  EXPECT_EQ(services.helpReportsFailure, std::vector<bool>{false});
  // The tree's selection and the document's section number are separate state and must agree after
  // start-up.
  EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_YOUR_INFO));
  EXPECT_EQ(Doc()->m_nCurrentSection, 1);
}

// A recent file that can be opened rules out the first-start path, so no help page appears and the
// entry stays as it was.
TEST_F(StartUpTest, RecentStatementThatExistsIsReopened) {
  std::string path = WriteStatement("Smith.fis");
  SetRecentEntry("File1", path);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Doc()->GetPathName(), path);
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Smith.fis - Wortholio"));
  EXPECT_TRUE(services.helpContexts.empty());
  EXPECT_EQ(RecentEntry("File1"), path);
}

// A recent path without a file is passed over silently: no message, an untitled statement, the
// first-start help, and the stale path replaced by an empty entry.
TEST_F(StartUpTest, RecentStatementThatIsGoneCountsAsFirstStart) {
  SetRecentEntry("File1", TempPath("deleted.fis"));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Doc()->GetPathName().empty());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(RecentEntry("File1"), "");
  EXPECT_EQ(services.helpContexts, std::vector<unsigned long>{HELP_CONTEXT_FIRST_START});
}

TEST_F(StartUpTest, StatementNamedOnTheCommandLineStaysOpen) {
  std::string recent = WriteStatement("Recent.fis");
  std::string named = WriteStatement("Named.fis");
  // The recent file exists too, so the test shows that the command line wins over it and not
  // merely that it fills a gap.
  SetRecentEntry("File1", recent);
  ASSERT_TRUE(Start({named}));
  EXPECT_EQ(Doc()->GetPathName(), named);
  EXPECT_TRUE(services.helpContexts.empty());
  // The named statement heads the recent-file list written at the end.
  app->SaveStdProfileSettings();
  EXPECT_EQ(RecentEntry("File1"), named);
  EXPECT_EQ(RecentEntry("File2"), recent);
}

// A name whose bytes are no UTF-8, "café.fis" made where names are Latin-1.
TEST_F(StartUpTest, ALatin1NameOpensFromTheCommandLineAndTheRecentFileList) {
  const std::string latin1 = WriteStatement("caf\xe9.fis");
  const std::string other = WriteStatement("other.fis");
  ASSERT_TRUE(Start({latin1}));
  EXPECT_EQ(Doc()->GetPathName(), latin1);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("caf\u00e9.fis - Wortholio"));
  app->SaveStdProfileSettings();
  EXPECT_EQ(RecentEntry("File1"), latin1);

  // The next start comes back to it, and so does the recent-file list.
  app.reset();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Doc()->GetPathName(), latin1);
  ASSERT_NE(app->OpenDocumentFile(other), nullptr);
  ASSERT_EQ((*app->m_pRecentFileList)[1], latin1);
  app->OnOpenRecentFile(1);
  EXPECT_EQ(Doc()->GetPathName(), latin1);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(app->m_pRecentFileList->GetCount(), 2);
}

TEST_F(StartUpTest, CommandLineFileThatCannotBeOpenedIsReportedAndEndsTheProgram) {
  struct Case {
    const char* name;
    const char* content;  // null: no file
  };
  for (Case c : {Case{"missing.fis", nullptr}, Case{"damaged.fis", "\x01\x02"}}) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    std::string path = TempPath(c.name);
    if (c.content != nullptr) WriteFile(path, c.content);
    EXPECT_FALSE(Start({path}));
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(app->GetDocTemplate()->GetDocument(), nullptr);
    EXPECT_EQ(app->m_nInitExitCode, 1);
    ASSERT_FALSE(services.messages.empty());
    if (c.content != nullptr) {
      EXPECT_EQ(FileText(path), c.content);
    }
  }
}

TEST_F(StartUpTest, PrintCommandsOpenTheFileAndEndWithoutShowingTheWindow) {
  std::string path = WriteStatement("Print.fis");
  DialogCanceller canceller;
  // Both commands name the file, and /pt names a printer after it. Only the first list spells out
  // its type, from which the loop variable is deduced.
  for (auto args : {std::vector<std::string>{"/p", path}, {"/pt", path, "Office Printer"}}) {
    SCOPED_TRACE(args[0]);
    // Start returns false here as it does for a failed open. The exit code of 0 and the frame that
    // exists but stays hidden tell the two apart.
    EXPECT_FALSE(Start(args));
    EXPECT_EQ(app->m_nInitExitCode, 0);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_TRUE(services.helpContexts.empty());
  }
}

TEST_F(StartUpTest, ProgramFolderIsTheExecutablesFolderWhateverTheCurrentDirectory) {
  QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  std::string folder = GetProgramFolder();
  // The current directory belongs to the whole process, so it is put back before the check and
  // later tests are not affected.
  QDir::setCurrent(before);
  // The folder ends in a slash, so a file name can be appended as it is.
  EXPECT_EQ(folder, QCoreApplication::applicationDirPath().toStdString() + "/");
}

// The built program itself starts up to the recent-file step: on a first start
// it writes the empty "File1" at once (its help page goes to a browser that does nothing).
TEST_F(StartUpTest, BuiltProgramStartsUpToTheRecentFileStep) {
  QTemporaryDir config;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", config.path());
  env.insert("BROWSER", "/bin/true");
  env.remove("XDG_CURRENT_DESKTOP");
  env.remove("DESKTOP_SESSION");
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QCoreApplication::applicationDirPath() + "/wortholio");
  ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
  QString ini = config.path() + "/Quarrymint/Wortholio.ini";
  bool written = QTest::qWaitFor(
      [&] {
        return QSettings(ini, QSettings::IniFormat).contains("Recent File List/File1") ||
               program.state() == QProcess::NotRunning;
      },
      30000);
  bool running = program.state() == QProcess::Running;
  program.kill();
  program.waitForFinished(10000);
  ASSERT_TRUE(written);
  EXPECT_TRUE(running) << program.readAllStandardError().toStdString();
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Recent File List/File1").toString(), "");
}

// The built program takes a name from its command line as its bytes, also
// when they are no UTF-8: it opens the file (and keeps its folder for the
// dialogs) where a QString of the name would name no file and stop on a message.
TEST_F(StartUpTest, BuiltProgramOpensALatin1NameFromItsCommandLine) {
  const std::string path = WriteStatement("caf\xe9.fis");
  QTemporaryDir config;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", config.path());
  env.insert("BROWSER", "/bin/true");
  QProcess program;
  program.setProcessEnvironment(env);
  // QProcess would pass a QString argument as UTF-8: a shell passes the bytes.
  program.start("/bin/sh", {"-c", "exec \"$0\" \"$1/$(printf 'caf\\351.fis')\"",
                            QCoreApplication::applicationDirPath() + "/wortholio", dir.path()});
  ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
  QString ini = config.path() + "/Quarrymint/Wortholio.ini";
  bool opened = QTest::qWaitFor(
      [&] {
        return QSettings(ini, QSettings::IniFormat).contains("Settings/Last Folder") ||
               program.state() == QProcess::NotRunning;
      },
      20000);
  program.kill();
  program.waitForFinished(10000);
  ASSERT_TRUE(opened) << "the program did not open " << path;
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Settings/Last Folder").toString(),
            dir.path());
}
}  // namespace

// File New, Open, Save, Save As, Send, dropped files, the save-changes prompt
// and the field with the focus stored before each command.
#include <unistd.h>
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/SectionTable.h"
#include "document/SectionIds.h"
#include "platform/core/FileIO.h"
#include "platform/qt/AfxRes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/app/AppTestSupport.h"

namespace {
using FileCommandsTest = AppTest;

// Each round begins with a fresh, unmodified statement and sets m_nDependents to 3 as a marker.
// Cancel must leave the 3, while No must show the 0 of the statement that took its place. Both
// commands run under both answers, which makes four rounds.
TEST_F(FileCommandsTest, SaveChangesPromptGuardsNewAndOpen) {
  std::string other = WriteStatement("Other.fis");
  ASSERT_TRUE(Start());
  struct Case {
    int answer;
    bool replaced;
  };
  for (Case c : {Case{IDCANCEL, false}, Case{IDNO, true}}) {
    SCOPED_TRACE(c.answer);
    for (bool open : {false, true}) {
      // Cleared first so that the OnFileNew that resets the round asks nothing. After a cancelled
      // round the statement is still modified, and that reset would otherwise raise the prompt
      // itself.
      Doc()->SetModifiedFlag(FALSE);
      app->OnFileNew();
      Doc()->m_nDependents = 3;
      Doc()->SetModifiedFlag();
      services.messages.clear();
      services.answers = {c.answer};
      if (open) {
        app->openAnswers = {other};
        app->OnFileOpen();
      } else {
        app->OnFileNew();
      }
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_EQ(services.messages[0].text, "Save changes to Untitled?");
      EXPECT_EQ(services.messages[0].type, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
      EXPECT_EQ(Doc()->m_nDependents, c.replaced ? 0 : 3);
      EXPECT_EQ(Doc()->IsModified() != FALSE, !c.replaced);
      // Only No combined with Open gives a path. New leaves the statement untitled, and Cancel
      // keeps the untitled one that was there.
      EXPECT_EQ(Doc()->GetPathName(), c.replaced && open ? other : "");
    }
  }
}

TEST_F(FileCommandsTest, OpenShowsTheStatementInTheViewsAndTheTitle) {
  TestView::Counters& info = UseTestForm(SECTION_YOUR_INFO);
  std::string path = WriteStatement("Jones.fis");
  ASSERT_TRUE(Start());
  // Counted after Start, so that only the update caused by the open is measured and not those of
  // start-up.
  int before = info.initialUpdates;
  app->openAnswers = {path};
  app->OnFileOpen();
  EXPECT_EQ(Doc()->GetPathName(), path);
  EXPECT_EQ(info.initialUpdates, before + 1);
  EXPECT_EQ(info.created, 1);  // the same form shows the opened statement
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Jones.fis - Wortholio"));
  EXPECT_EQ(app->m_pRecentFileList->GetCount(), 1);
  EXPECT_EQ((*app->m_pRecentFileList)[0], path);
  // The same file again is not read again.
  Doc()->SetModifiedFlag();
  // The modified flag set above is the evidence: replacing the statement would first ask to save
  // and leave a message, and a fresh read would clear the flag.
  app->openAnswers = {path};
  app->OnFileOpen();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(Doc()->IsModified());
}

// Both names must give the same title. The first holds the two UTF-8 bytes C3 BC, the second the
// single byte FC, which is no valid UTF-8 and has to be read as Windows-1252.
TEST_F(FileCommandsTest, TitleShowsFileNamesInUtf8OrWindows1252) {
  ASSERT_TRUE(Start());
  struct Case {
    std::string name;
    QString title;
  };
  // A hex escape takes in every hex digit that follows it. These end where they should because the
  // next letter, "l", is not one; a name with a letter from a to f there would need its literal
  // split.
  const Case cases[] = {
      {"M\xc3\xbcller.fis", QString::fromUtf8("M\xc3\xbcller.fis - Wortholio")},
      {"M\xfcller.fis", QString::fromUtf8("M\xc3\xbcller.fis - Wortholio")},
  };
  for (const Case& c : cases) {
    std::string path = WriteStatement(c.name);
    ASSERT_TRUE(app->OpenDocumentFile(path));
    EXPECT_EQ(Frame()->windowTitle(), c.title);
    // QTemporaryDir cannot remove a name that is no UTF-8.
    std::filesystem::remove(path);
  }
}

TEST_F(FileCommandsTest, RecentFileMenuOpensItsEntriesAndDropsOnesThatFail) {
  std::string good = WriteStatement("Good & Co.fis");
  ASSERT_TRUE(Start());
  QMenu* file = Frame()->menuBar()->actions().value(0)->menu();
  ASSERT_NE(file, nullptr);
  // The entries are brought up to date when the menu is about to open, so the signal is sent
  // before every lookup. The action is found by its object name, the command number as text, and
  // is looked up again each time because an earlier pointer may be out of date.
  auto entry = [&](int index) {
    emit file->aboutToShow();
    return Frame()->findChild<QAction*>(QString::number(ID_FILE_MRU_FILE1 + index));
  };
  ASSERT_NE(entry(0), nullptr);
  // An empty list still shows one entry, a disabled placeholder under the number of the first
  // file.
  EXPECT_EQ(entry(0)->text(), QStringLiteral("Recent File"));
  EXPECT_FALSE(entry(0)->isEnabled());

  // The newest file heads the list, so the order of these two calls puts the good file at index 0
  // and the missing one at index 1.
  app->AddToRecentFileList(TempPath("gone.fis"));
  app->AddToRecentFileList(good);
  // A single ampersand marks a menu shortcut in Qt. The one before the 1 is meant as such, while
  // the one in "Good & Co.fis" must be doubled to appear as a character.
  EXPECT_EQ(entry(0)->text(),
            QStringLiteral("&1 ") + QString::fromStdString(good).replace("&", "&&"));
  entry(0)->trigger();
  EXPECT_EQ(Doc()->GetPathName(), good);
  // The failing entry gives one message and leaves the list, so the count falls from 2 to 1 and
  // the menu no longer has a second entry.
  entry(1)->trigger();
  EXPECT_EQ(services.messages.size(), 1u);
  ASSERT_EQ(app->m_pRecentFileList->GetCount(), 1);
  EXPECT_EQ((*app->m_pRecentFileList)[0], good);
  EXPECT_EQ(entry(1), nullptr);
}

TEST_F(FileCommandsTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(Start());
  // A disk that fills up after 100 bytes of the new file, and a folder that
  // does not exist.
  const std::string full = TempPath("Full disk.fis");
  // The old text lets the end of the test prove that a save which fails half way leaves the
  // existing file as it was.
  WriteFile(full, "old statement");
  struct Case {
    std::string path;
    bool diskFull;
  };
  for (const Case& c : {Case{full, true}, Case{TempPath("missing/folder/a.fis"), false}}) {
    SCOPED_TRACE(c.path);
    std::size_t budget = 100;
    if (c.diskFull) {
      // The hook imitates a disk with 100 bytes left. A write of 300 bytes would store 100 and
      // return 100, a short write as the system call allows, and the next call would fail with
      // ENOSPC. The saving code therefore has to carry on after a short write to meet the error.
      SetFileWriteHookForTesting([&budget](int fd, const void* data, std::size_t size) -> long {
        if (budget == 0) {
          errno = ENOSPC;
          return -1;
        }
        const long n = static_cast<long>(::write(fd, data, std::min(size, budget)));
        if (n > 0) budget -= static_cast<std::size_t>(n);
        return n;
      });
    }
    services.messages.clear();
    // The statement gets its path directly, so Save has a name to write to and must not ask for
    // one, even after the failure.
    Doc()->SetPathName(c.path, FALSE);
    Doc()->SetModifiedFlag();
    Frame()->GetCommandAction(ID_FILE_SAVE)->trigger();
    // Removed before any check: an ASSERT that fails leaves the test at once, and the hook would
    // stay installed with a reference to a budget that no longer exists.
    SetFileWriteHookForTesting(nullptr);
    EXPECT_EQ(budget, c.diskFull ? 0u : 100u);  // the hook was what failed the save
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Failed to save the document to \"" + c.path + "\":\n" +
                                             std::strerror(c.diskFull ? ENOSPC : ENOENT) + ".");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(services.saveAsSuggestions.empty());
  }
  EXPECT_EQ(FileText(full), "old statement");
  // Saving into a missing folder must not create that folder.
  EXPECT_FALSE(std::filesystem::exists(TempPath("missing")));
  // Looks for temporary files left behind by the failed saves. Searching backwards from position 0
  // can match only at the start of the name, so npos means that the name does not have the prefix.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
    EXPECT_EQ(entry.path().filename().string().rfind(".wortho-", 0), std::string::npos);
}

TEST_F(FileCommandsTest, SaveAsWritesTheChosenFileAndNamesTheStatement) {
  ASSERT_TRUE(Start());
  Doc()->m_nDependents = 2;
  Doc()->SetModifiedFlag();
  std::string path = TempPath("Chosen.fis");
  services.saveAsAnswers = {path};
  Frame()->GetCommandAction(ID_FILE_SAVE_AS)->trigger();
  // A statement without a path is proposed under its title with the extension added.
  EXPECT_EQ(services.saveAsSuggestions, std::vector<std::string>{"Untitled.fis"});
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(Doc()->GetPathName(), path);
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Chosen.fis - Wortholio"));
}

// The form's commit counter shows the storing. It is compared with its value before each command,
// and a command may store more than once, hence "greater than" and not an exact count.
TEST_F(FileCommandsTest, EveryCommandStoresTheFocusedFieldFirst) {
  TestView::Counters& info = UseTestForm(SECTION_YOUR_INFO);
  // Some of these commands open modal dialogs, and trigger() does not return while one is open, so
  // this has to be in place before the loop.
  DialogCanceller canceller;
  services.mailAvailable = false;
  ASSERT_TRUE(Start());
  Frame()->SetActiveView(Frame()->GetFormView());
  const UINT commands[] = {ID_FILE_NEW,       ID_FILE_OPEN,  ID_FILE_SAVE,
                           ID_FILE_SAVE_AS,   ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
                           ID_FILE_SEND_MAIL, 1361 /* blank statement */};
  for (UINT id : commands) {
    SCOPED_TRACE(id);
    int before = info.commits;
    QAction* action = Frame()->GetCommandAction(id);
    ASSERT_NE(action, nullptr);
    // trigger() does nothing on a disabled action. Send, for one, is disabled without a mail
    // program, so each action is enabled by force to reach its handler.
    action->setEnabled(true);
    action->trigger();
    EXPECT_GT(info.commits, before);
  }
  int before = info.commits;
  // Closing arrives as a window event and not through a command action, so it is checked apart
  // from the table.
  EXPECT_TRUE(Frame()->close());
  EXPECT_GT(info.commits, before);
}

TEST_F(FileCommandsTest, ClosingAsksToSaveAndCancelKeepsTheWindow) {
  ASSERT_TRUE(Start());
  Doc()->SetModifiedFlag();
  services.answers = {IDCANCEL};
  // close() returns false when the window refuses the close event. The statement stays modified
  // after Cancel, so the second close asks again and takes the No.
  EXPECT_FALSE(Frame()->close());
  EXPECT_TRUE(Frame()->isVisible());
  services.answers = {IDNO};
  EXPECT_TRUE(Frame()->close());
}

// The second drop lists a text file, then Second.FIS, then First.fis. Second.FIS must win, which
// shows that other files are skipped, that the extension matches in either case, and that the
// order of the drop decides, not the alphabet.
TEST_F(FileCommandsTest, DroppedFilesOpenTheFirstStatement) {
  std::string first = WriteStatement("First.fis");
  std::string second = WriteStatement("Second.FIS");
  WriteFile(TempPath("notes.txt"), "x");
  ASSERT_TRUE(Start());
  auto drop = [this](const QStringList& files) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& f : files) urls << QUrl::fromLocalFile(f);
    mime.setUrls(urls);
    // The event only points to the mime data and does not own it, so both live in this lambda
    // until the drop has been handled.
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window: the application passes a drop on only during a real drag.
    static_cast<QObject*>(Frame())->event(&event);
    ProcessEvents();
  };
  drop({QString::fromStdString(TempPath("notes.txt"))});
  EXPECT_TRUE(Doc()->GetPathName().empty());
  drop({QString::fromStdString(TempPath("notes.txt")), QString::fromStdString(second),
        QString::fromStdString(first)});
  EXPECT_EQ(Doc()->GetPathName(), second);
}

// An unmodified statement is sent as its own file, a modified or untitled one as a copy. The
// untitled case comes last because it drops the path that the first two need.
TEST_F(FileCommandsTest, SendMailsTheFileOrATemporaryCopy) {
  std::string path = WriteStatement("Mailed.fis");
  std::string original = FileText(path);
  ASSERT_TRUE(Start({path}));
  struct Case {
    const char* name;
    bool untitled;
    bool modified;
  };
  for (Case c :
       {Case{"saved", false, false}, Case{"modified", false, true}, Case{"untitled", true, true}}) {
    SCOPED_TRACE(c.name);
    if (c.untitled) app->OnFileNew();
    // Changes the statement in memory, so that a send which wrote to the original file would show
    // in the comparison with its first contents.
    Doc()->m_nDependents = 4;
    Doc()->SetModifiedFlag(c.modified);
    services.mailed.clear();
    Frame()->GetCommandAction(ID_FILE_SEND_MAIL)->trigger();
    ASSERT_EQ(services.mailed.size(), 1u);
    const std::string& sent = services.mailed[0];
    // Sending is not saving: the modified flag and the path must be the same afterwards.
    EXPECT_EQ(Doc()->IsModified() != FALSE, c.modified);
    EXPECT_EQ(Doc()->GetPathName(), c.untitled ? "" : path);
    if (!c.modified) {
      EXPECT_EQ(sent, path);
    } else {
      EXPECT_NE(sent, path);
      EXPECT_EQ(std::filesystem::path(sent).filename(), c.untitled ? "Untitled.fis" : "Mailed.fis");
      EXPECT_TRUE(std::filesystem::exists(sent));
      EXPECT_EQ(FileText(path), original);
      // The copy keeps the statement's file name and lies in a folder of its own, so the whole
      // folder is removed with it.
      std::filesystem::remove_all(std::filesystem::path(sent).parent_path());
    }
  }
}

TEST_F(FileCommandsTest, AMailProgramThatFailsIsReportedAndTheCopyGoesWhenTheProgramEnds) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(Start());
  std::vector<std::string> copies;
  for (bool sent : {false, true}) {
    SCOPED_TRACE(sent);
    Doc()->m_nDependents = 4;
    Doc()->SetModifiedFlag();
    services.messages.clear();
    services.mailed.clear();
    services.mailDone.clear();
    Frame()->GetCommandAction(ID_FILE_SEND_MAIL)->trigger();
    ASSERT_EQ(services.mailDone.size(), 1u);
    // Nothing is told while the mail program runs.
    EXPECT_TRUE(services.messages.empty());
    // Plays the end of the mail program by calling the callback that the send handed over: false
    // must give one message, true none.
    services.mailDone[0](sent);
    if (sent) {
      EXPECT_TRUE(services.messages.empty());
    } else {
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_EQ(services.messages[0].text, "Send Mail failed to send message.");
      EXPECT_EQ(services.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    }
    // The mail program may read the copy after it has ended: it stays for the run.
    copies.push_back(services.mailed[0]);
    EXPECT_TRUE(fs::exists(copies.back()));
    // Two levels up from the copy is the temporary folder: first the copy's own folder, then the
    // place where such folders are made.
    EXPECT_EQ(fs::path(copies.back()).parent_path().parent_path(), fs::path(TempFolder()));
  }
  Doc()->SetModifiedFlag(FALSE);
  // Ending the program removes the copies of both rounds, the failed and the sent, together with
  // their folders.
  app->ExitInstance();
  for (const std::string& copy : copies)
    EXPECT_FALSE(fs::exists(fs::path(copy).parent_path())) << copy;
}

TEST_F(FileCommandsTest, StartUpRemovesTheMailCopiesOfRunsThatEnded) {
  namespace fs = std::filesystem;
  const fs::path tmp = TempFolder();
  // No process has this number (above every system's largest), and the
  // parent of the tests runs on.
  const std::string ended = "wortholio-mail-99999999-0a1b2c3d";
  // The number in the folder name is that of the process that made it. A folder whose process
  // still runs may be in use and has to stay.
  const std::string running = "wortholio-mail-" + std::to_string(getppid()) + "-0a1b2c3d";
  const std::string older = "wortholio-mail-7f3e2a10";  // an earlier version's name
  for (const std::string& name : {ended, running, older}) {
    fs::create_directories(tmp / name);
    WriteFile((tmp / name / "Smith.fis").string(), "statement");
  }
  WriteFile((tmp / "wortholio-mail-99999999-file").string(), "not a folder");
  fs::create_directories(tmp / "elsewhere");
  WriteFile((tmp / "elsewhere" / "kept.fis").string(), "statement");
  // A link with a matching name must survive, and so must what it points to: a clean-up that
  // followed it would delete kept.fis.
  fs::create_directory_symlink(tmp / "elsewhere", tmp / "wortholio-mail-99999999-link");
  // The clean-up is part of start-up, so everything above has to be in place before this call.
  ASSERT_TRUE(Start());
  EXPECT_FALSE(fs::exists(tmp / ended));
  EXPECT_FALSE(fs::exists(tmp / older));
  EXPECT_TRUE(fs::exists(tmp / running / "Smith.fis"));
  EXPECT_TRUE(fs::exists(tmp / "wortholio-mail-99999999-file"));
  EXPECT_TRUE(fs::is_symlink(tmp / "wortholio-mail-99999999-link"));
  EXPECT_TRUE(fs::exists(tmp / "elsewhere" / "kept.fis"));
}

TEST_F(FileCommandsTest, FileDialogsStartWhereTheStatementsAre) {
  namespace fs = std::filesystem;
  // A folder counts only if it exists, so the documents folder is made first for the fallback to
  // be found.
  fs::create_directories(DocumentsPath(""));
  for (const char* folder : {"opened", "saved"}) fs::create_directories(TempPath(folder));
  ASSERT_TRUE(Start());
  // Nothing opened or saved yet: the documents folder.
  EXPECT_EQ(app->GetFileDialogFolder(Doc()->GetPathName()), DocumentsPath(""));
  app->openAnswers = {WriteStatement("opened/Opened.fis")};
  app->OnFileOpen();
  EXPECT_EQ(app->GetFileDialogFolder(Doc()->GetPathName()), TempPath("opened"));
  // A new statement: the folder of the one opened last, in this run and the next.
  app->OnFileNew();
  EXPECT_EQ(app->GetFileDialogFolder(Doc()->GetPathName()), TempPath("opened"));
  // The second program object starts without a statement, so it can know the folder only from what
  // the first one stored.
  app.reset();
  ASSERT_TRUE(Start());
  EXPECT_EQ(app->GetFileDialogFolder(Doc()->GetPathName()), TempPath("opened"));
  services.saveAsAnswers = {TempPath("saved/Saved.fis")};
  Frame()->GetCommandAction(ID_FILE_SAVE_AS)->trigger();
  ASSERT_EQ(Doc()->GetPathName(), TempPath("saved/Saved.fis"));
  app->OnFileNew();
  // Save As moves the remembered folder as an open does, from "opened" to "saved".
  EXPECT_EQ(app->GetFileDialogFolder(Doc()->GetPathName()), TempPath("saved"));
  // The current statement's folder comes first, and a folder that is gone counts for none.
  EXPECT_EQ(app->GetFileDialogFolder(TempPath("opened/Opened.fis")), TempPath("opened"));
  // "saved" is both the folder of the path asked about and the one remembered last. Removing it
  // rules out both, and the documents folder is left.
  fs::remove_all(TempPath("saved"));
  EXPECT_EQ(app->GetFileDialogFolder(TempPath("saved/Saved.fis")), DocumentsPath(""));
}

TEST_F(FileCommandsTest, SendIsDisabledWithoutAMailProgram) {
  services.mailAvailable = false;
  ASSERT_TRUE(Start());
  Frame()->UpdateCommandUI();
  EXPECT_FALSE(Frame()->GetCommandAction(ID_FILE_SEND_MAIL)->isEnabled());
  // Called directly, past the disabled action: the handler itself must send nothing when there is
  // no mail program.
  Doc()->OnFileSendMail();
  EXPECT_TRUE(services.mailed.empty());
  services.mailAvailable = true;
  // Availability is read again at each update, so a mail program that appears after start-up
  // enables the command.
  Frame()->UpdateCommandUI();
  EXPECT_TRUE(Frame()->GetCommandAction(ID_FILE_SEND_MAIL)->isEnabled());
}
}  // namespace

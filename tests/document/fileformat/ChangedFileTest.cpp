// Two statements on one file, and files changed behind the statement's back:
// a save never silently replaces what another program wrote since.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DocFixture.h"
#include "platform/core/FileIO.h"

namespace {
namespace fs = std::filesystem;

// Checks what DoFileSave does when the file on disk is no longer the one the document opened or
// last saved. The tests work on real files, change them through a second document or with file
// system calls, then save and compare the prompts and the bytes on disk. Both documents use the
// same services object: answers are queued in it before a save, and the messages and Save As
// suggestions it recorded are read afterwards, so the lists are cleared between steps.
const Bytes kOld = {'o', 'l', 'd'};

class ChangedFile : public DocTest {
 protected:
  ~ChangedFile() override {
    SetFileWriteHookForTesting(nullptr);
    SetSaveLockWaitForTesting(0);
  }

  // The second window: another document in the same process.
  std::unique_ptr<CWortholioDoc> other = std::make_unique<CWortholioDoc>();

  // The bytes a save of d should leave on disk, made in memory so that the file can be compared
  // with them.
  static Bytes StoreOf(CWortholioDoc& d) {
    Bytes out;
    CArchive ar(out);
    d.Serialize(ar);
    return out;
  }
  std::string Question(const std::string& name) const {
    return name +
           " was changed by another program since it was opened. Replace it with this "
           "statement?";
  }
};

TEST_F(ChangedFile, TheLaterOfTwoWindowsAsksBeforeReplacingTheEarliersSave) {
  const std::string path = folder.Write("two.fis", TypicalImage()->Encode());
  struct Case {
    const char* name;
    int answer;
    bool replaced;  // B's statement is in two.fis afterwards
    bool savedAs;   // B's statement went to the Save As name
  } cases[] = {
      {"Yes replaces", IDYES, true, false},
      {"No leads to Save As", IDNO, false, true},
      {"Cancel keeps it modified", IDCANCEL, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, TypicalImage()->Encode());
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    // Both documents must open the file before either saves. Opened after A's save, B would
    // already know the newer file and have nothing to ask.
    ASSERT_TRUE(other->OpenDocumentFile(path));
    doc->m_nDependents = 5;  // A changes one field and saves
    doc->SetModifiedFlag();
    services.messages.clear();
    ASSERT_TRUE(doc->DoFileSave());
    EXPECT_TRUE(services.messages.empty());
    const Bytes fromA = ReadBytes(path);

    other->m_strEmail = "b@example.com";  // B changes another and saves
    other->SetModifiedFlag();
    const std::string saveAs = folder.File("saved-as.fis");
    // Clears what an earlier round may have left, so that the check for this file speaks of the
    // current answer.
    fs::remove(saveAs);
    services.answers = {c.answer};
    services.saveAsAnswers = {saveAs};
    services.saveAsSuggestions.clear();
    EXPECT_EQ(other->DoFileSave(), c.replaced || c.savedAs);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, Question("two.fis"));
    // The low four bits of a message box type select the buttons; an icon sits in higher bits and
    // is masked out here.
    EXPECT_EQ(services.messages[0].type & 0xF, static_cast<UINT>(MB_YESNOCANCEL));
    // Yes writes the whole of B's statement and merges nothing: A's change is gone from the file.
    // After No or Cancel the file still holds A's bytes.
    EXPECT_EQ(ReadBytes(path), c.replaced ? StoreOf(*other) : fromA);
    EXPECT_EQ(services.saveAsSuggestions.size(), c.savedAs ? 1u : 0u);
    EXPECT_EQ(fs::exists(saveAs), c.savedAs);
    if (c.savedAs) {
      EXPECT_EQ(ReadBytes(saveAs), StoreOf(*other));
    }
    EXPECT_EQ(other->IsModified(), !(c.replaced || c.savedAs));

    // A's own saves after its save never ask; B's after its own never either.
    services.messages.clear();
    doc->SetModifiedFlag();
    // After Yes the file is B's own, so B can save again without a question. After No or Cancel it
    // is still as A wrote it, so A can.
    if (c.replaced) {
      other->SetModifiedFlag();
      EXPECT_TRUE(other->DoFileSave());
    } else {
      EXPECT_TRUE(doc->DoFileSave());
    }
    EXPECT_TRUE(services.messages.empty());
  }
}

TEST_F(ChangedFile, AFileChangedBehindTheStatementsBackIsNoticed) {
  struct Case {
    const char* name;
    void (*change)(const std::string& path, const std::string& scratch);
    bool asked;
  } cases[] = {
      {"unchanged", [](const std::string&, const std::string&) {}, false},
      {"rewritten in place, same size, only the nanoseconds differ",
       [](const std::string& path, const std::string&) {
         struct stat st {};
         ::stat(path.c_str(), &st);
         { std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out).put('x'); }
         timespec times[2] = {st.st_atim, st.st_mtim};
         times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
       },
       true},
      {"rewritten in place, same size, its modification time put back",
       [](const std::string& path, const std::string&) {
         struct stat before {};
         ::stat(path.c_str(), &before);
         // Until the clock of the change time has moved on from the file's own.
         struct stat after {};
         do {
           { std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out).put('y'); }
           const timespec times[2] = {before.st_atim, before.st_mtim};
           ::utimensat(AT_FDCWD, path.c_str(), times, 0);
           ::stat(path.c_str(), &after);
         } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
                  after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
         ASSERT_EQ(after.st_size, before.st_size);
         ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
       },
       true},
      {"replaced by another file of the same size and time",
       [](const std::string& path, const std::string& scratch) {
         struct stat st {};
         ::stat(path.c_str(), &st);
         fs::copy_file(path, scratch, fs::copy_options::overwrite_existing);
         timespec times[2] = {st.st_atim, st.st_mtim};
         ::utimensat(AT_FDCWD, scratch.c_str(), times, 0);
         fs::rename(scratch, path);
       },
       true},
      {"grown",
       [](const std::string& path, const std::string&) {
         std::ofstream(path, std::ios::binary | std::ios::app).put('x');
       },
       true},
      {"removed: saved again without a question",
       [](const std::string& path, const std::string&) { fs::remove(path); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Write("statement.fis", TypicalImage()->Encode());
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    c.change(path, folder.File("scratch.fis"));
    const bool existed = fs::exists(path);
    const Bytes before = existed ? ReadBytes(path) : Bytes{};
    doc->m_nDependents = 3;
    doc->SetModifiedFlag();
    services.messages.clear();
    services.answers = {IDCANCEL};
    const BOOL saved = doc->DoFileSave();
    EXPECT_EQ(services.messages.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_FALSE(saved);
      EXPECT_TRUE(doc->IsModified());
      EXPECT_EQ(ReadBytes(path), before);
    } else {
      EXPECT_TRUE(saved);
      EXPECT_EQ(ReadBytes(path), Store());
    }
  }
}

// While the later window asks, the earlier saves once more: Yes was said to the
// file the question was about, so the later asks again before replacing.
TEST_F(ChangedFile, ASaveWhileTheQuestionIsShownIsAskedAboutAgain) {
  const std::string path = folder.Write("two.fis", TypicalImage()->Encode());
  for (int secondAnswer : {IDYES, IDCANCEL}) {
    SCOPED_TRACE(secondAnswer == IDYES ? "Yes twice" : "Yes, then Cancel");
    WriteBytes(path, TypicalImage()->Encode());
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    ASSERT_TRUE(other->OpenDocumentFile(path));
    doc->m_nDependents = 5;
    doc->SetModifiedFlag();
    ASSERT_TRUE(doc->DoFileSave());

    other->m_strEmail = "b@example.com";
    other->SetModifiedFlag();
    services.messages.clear();
    services.answers = {IDYES, secondAnswer};
    Bytes fromA;
    services.whileShown = [&](const FakeServices::Message&) {
      if (!fromA.empty()) return;
      doc->m_nDependents = 6;
      doc->SetModifiedFlag();
      ASSERT_TRUE(doc->DoFileSave());
      fromA = ReadBytes(path);
    };
    EXPECT_EQ(other->DoFileSave(), secondAnswer == IDYES);
    services.whileShown = nullptr;
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, Question("two.fis"));
    EXPECT_EQ(ReadBytes(path), secondAnswer == IDYES ? StoreOf(*other) : fromA);
    EXPECT_EQ(other->IsModified(), secondAnswer != IDYES);
  }
}

// Two programs saving one file at once: the second waits until the first has
// renamed its file into place, then asks (and its answer decides).
TEST_F(ChangedFile, TwoProgramsSavingOneFileTakeTurnsAndTheSecondAsks) {
  const std::string path = folder.Write("shared.fis", TypicalImage()->Encode());
  for (int answer : {IDCANCEL, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "the second replaces" : "the second keeps the first's save");
    WriteBytes(path, TypicalImage()->Encode());
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    ASSERT_TRUE(other->OpenDocumentFile(path));
    other->m_strEmail = "child@example.com";
    other->SetModifiedFlag();
    const Bytes fromChild = StoreOf(*other);
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The other program: it saves once the first is inside its write.
      ::close(go[1]);
      ::close(done[0]);
      char byte;
      if (::read(go[0], &byte, 1) != 1) ::_exit(3);
      services.messages.clear();
      services.answers = {answer};
      const BOOL saved = other->DoFileSave();
      std::string report = saved ? "saved" : "not saved";
      for (const auto& m : services.messages) report += "\n" + m.text;
      (void)!::write(done[1], report.data(), report.size());
      ::_exit(0);
    }
    ::close(go[0]);
    ::close(done[1]);
    bool childFinishedMeanwhile = false;
    bool signalled = false;
    SetFileWriteHookForTesting([&](int fd, const void* data, std::size_t n) -> long {
      if (!signalled) {
        signalled = true;
        (void)!::write(go[1], "g", 1);
        // Time enough for an unhindered save to finish, and the wait is all it costs.
        pollfd ready{done[0], POLLIN, 0};
        childFinishedMeanwhile = ::poll(&ready, 1, 700) > 0;
      }
      return static_cast<long>(::write(fd, data, n));
    });
    doc->m_nDependents = 8;
    doc->SetModifiedFlag();
    services.messages.clear();
    const BOOL parentSaved = doc->DoFileSave();
    SetFileWriteHookForTesting(nullptr);
    const Bytes fromParent = Store();
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = ::read(done[0], buffer, sizeof buffer)) > 0;)
      report.append(buffer, got);
    ::close(done[0]);
    ::close(go[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_TRUE(parentSaved);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(childFinishedMeanwhile) << "the second save did not wait for the first";
    EXPECT_EQ(report,
              std::string(answer == IDYES ? "saved" : "not saved") + "\n" + Question("shared.fis"));
    EXPECT_EQ(ReadBytes(path), answer == IDYES ? fromChild : fromParent);
  }
}

// A save that another keeps waiting (a program stopped inside its save) gives
// up in the end: it is reported, and the file and the statement stay as they were.
TEST_F(ChangedFile, ASaveThatWaitsTooLongIsReportedAndKeepsTheStatementModified) {
  const std::string path = folder.Write("busy.fis", TypicalImage()->Encode());
  ASSERT_TRUE(doc->OpenDocumentFile(path));
  const int folderFd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folderFd, 0);
  ASSERT_EQ(::flock(folderFd, LOCK_EX), 0);  // another save in the folder
  SetSaveLockWaitForTesting(100);
  doc->m_nDependents = 4;
  doc->SetModifiedFlag();
  services.messages.clear();
  EXPECT_FALSE(doc->DoFileSave());
  SetSaveLockWaitForTesting(0);
  ::close(folderFd);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Failed to save the document to \"" + path +
                                           "\":\nAnother save in the folder \"" +
                                           fs::path(folder.Path()).parent_path().string() +
                                           "\" has not finished; try again when it has.");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(ReadBytes(path), TypicalImage()->Encode());
  EXPECT_TRUE(doc->DoFileSave());  // once it has, the save goes through
  EXPECT_EQ(ReadBytes(path), Store());
}

TEST_F(ChangedFile, AProposedNameThatAFileTookSinceIsAskedFor) {
  // Two new statements of one borrower are both offered the same file name.
  const std::string path = folder.File("Pat Smith.fis");
  doc->ProposePathName(path);
  other->ProposePathName(path);
  doc->m_nDependents = 1;
  doc->SetModifiedFlag();
  ASSERT_TRUE(doc->DoFileSave());  // the first takes it without a question
  EXPECT_TRUE(services.saveAsSuggestions.empty());
  const Bytes first = ReadBytes(path);

  other->m_nDependents = 2;
  other->SetModifiedFlag();
  services.saveAsAnswers = {""};  // cancelled
  // The name now belongs to a file this document has neither opened nor written, so the save goes
  // to Save As with the same name suggested, instead of asking whether to replace it.
  EXPECT_FALSE(other->DoFileSave());
  EXPECT_EQ(services.saveAsSuggestions, std::vector<std::string>{path});
  EXPECT_EQ(ReadBytes(path), first);
  EXPECT_TRUE(other->IsModified());

  // Once saved under a name of its own, the second saves there as usual.
  const std::string own = folder.File("Pat Smith 2.fis");
  services.saveAsAnswers = {own};
  ASSERT_TRUE(other->DoFileSave());
  EXPECT_EQ(other->GetPathName(), own);
  other->SetModifiedFlag();
  services.saveAsSuggestions.clear();
  EXPECT_TRUE(other->DoFileSave());
  EXPECT_TRUE(services.saveAsSuggestions.empty());
  EXPECT_EQ(ReadBytes(path), first);

  // The first, having written the file itself, keeps saving there.
  doc->SetModifiedFlag();
  EXPECT_TRUE(doc->DoFileSave());
  // The messages are not cleared in this test, so this covers the saves of both documents.
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(services.saveAsSuggestions.size(), 0u);
}
}  // namespace

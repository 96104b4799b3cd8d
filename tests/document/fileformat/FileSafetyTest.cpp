// Saving and opening statement files that are links, read-only, owned by
// someone else, long-named, not files at all or far too large, and saves that
// fail part-way: the old file stays whole and nothing is left behind.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>

#include "DocFixture.h"
#include "platform/core/FileIO.h"
#include "platform/core/MailCopies.h"

namespace {
namespace fs = std::filesystem;

const Bytes kOld = {'o', 'l', 'd'};

class FileSafety : public DocTest {
 protected:
  ~FileSafety() override {
    SetFileWriteHookForTesting(nullptr);
    SetNamedTemporaryFilesForTesting(false);
  }

  // Saves the statement to path as File Save does.
  BOOL Save(const std::string& path) {
    doc->SetPathName(path, FALSE);
    doc->m_nDependents = 7;
    doc->SetModifiedFlag();
    services.messages.clear();
    return doc->DoFileSave();
  }
  // No temporary file is left in any folder under the test's folder.
  void ExpectNoTemporaryFiles() {
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
      EXPECT_NE(entry.path().filename().string().rfind(".wortho", 0), 0u) << entry.path();
  }
  std::string OnlyMessage() {
    EXPECT_EQ(services.messages.size(), 1u);
    return services.messages.empty() ? "" : services.messages[0].text;
  }
};

TEST_F(FileSafety, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  fs::create_directory(folder.File("real"));
  struct Case {
    const char* name;
    const char* link;    // the link, in the test folder
    const char* points;  // what it points to, relative to the test folder unless absolute
    const char* target;  // the file that must hold the statement
    bool exists;         // the target is there before the save
  } cases[] = {
      {"relative", "rel.fis", "real/a.fis", "real/a.fis", true},
      {"absolute", "abs.fis", "", "real/b.fis", true},
      {"link to a link", "chain.fis", "rel.fis", "real/a.fis", true},
      {"dangling", "dangling.fis", "real/new.fis", "real/new.fis", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = folder.File(c.target);
    if (c.exists) WriteBytes(target, kOld);
    const std::string points = *c.points != '\0' ? c.points : target;
    const std::string link = folder.File(c.link);
    fs::create_symlink(points, link);

    ASSERT_TRUE(Save(link));

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), points);
    EXPECT_EQ(ReadBytes(target), Store());
    EXPECT_EQ(doc->GetPathName(), link);
    EXPECT_FALSE(doc->IsModified());
  }
  ExpectNoTemporaryFiles();
}

TEST_F(FileSafety, LinksThatGoRoundInCirclesAreReported) {
  const std::string a = folder.File("a.fis");
  fs::create_symlink("b.fis", a);
  fs::create_symlink("a.fis", folder.File("b.fis"));
  EXPECT_FALSE(Save(a));
  EXPECT_NE(OnlyMessage().find(std::strerror(ELOOP)), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(a));
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(FileSafety, AReadOnlyFileIsReportedAndSaveAsOffered) {
  const std::string locked = folder.Write("locked.fis", kOld);
  fs::create_symlink("locked.fis", folder.File("link.fis"));
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string other = folder.File("other.fis");
  for (const std::string& path : {locked, folder.File("link.fis")}) {
    SCOPED_TRACE(path);
    const std::string refused =
        "Failed to save the document to \"" + path + "\":\nThe file is read-only.";
    // Save: the report, then the Save As dialog, here cancelled.
    services.saveAsAnswers = {""};
    services.saveAsSuggestions.clear();
    EXPECT_FALSE(Save(path));
    EXPECT_EQ(OnlyMessage(), refused);
    EXPECT_EQ(services.saveAsSuggestions, std::vector<std::string>{path});
    EXPECT_TRUE(doc->IsModified());

    // Save As onto the read-only file is refused the same way.
    services.messages.clear();
    services.saveAsAnswers = {path};
    EXPECT_FALSE(doc->DoSave(std::string()));
    EXPECT_EQ(OnlyMessage(), refused);

    // Another name in the Save As dialog saves there.
    fs::remove(other);
    services.saveAsAnswers = {other};
    EXPECT_TRUE(Save(path));
    EXPECT_EQ(doc->GetPathName(), other);
    EXPECT_EQ(ReadBytes(other), Store());
    EXPECT_EQ(ReadBytes(locked), kOld);
  }
  ExpectNoTemporaryFiles();
}

// Sets the process's umask while it lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
  ~Umask() { ::umask(m_old); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t m_old;
};

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(FileSafety, AReplacedFileKeepsItsModeOwnerAndGroup) {
  const bool root = ::geteuid() == 0;
  // Root can give the file to anyone; an ordinary user keeps its own.
  const uid_t owner = root ? 4321 : ::geteuid();
  const gid_t group = root ? 4322 : ::getegid();
  for (mode_t mask : {mode_t{022}, mode_t{077}}) {
    for (mode_t mode : {mode_t{0640}, mode_t{0644}, mode_t{0666}}) {
      SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask << ", mode " << mode);
      Umask umask(mask);
      const std::string path = folder.Write("shared.fis", kOld);
      ::chmod(path.c_str(), mode);
      ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
      ASSERT_TRUE(Save(path));
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, mode);
      EXPECT_EQ(st.st_uid, owner);
      EXPECT_EQ(st.st_gid, group);
      EXPECT_EQ(ReadBytes(path), Store());
    }
  }
}

// A statement holds social security numbers: every way a new file comes about
// makes it readable by its owner alone, whatever the umask says.
TEST_F(FileSafety, ANewStatementFileIsTheOwnersAloneWhateverTheUmask) {
  const std::string oldTmp = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", folder.Path().c_str(), 1);  // where the mailed copy goes
  services.activeDocument = doc.get();
  struct Way {
    const char* name;
    std::function<std::string(const std::string& path)> save;  // gives the file it made
  } ways[] = {
      {"Save of a new statement to the name proposed for it, by the autosave",
       [this](const std::string& path) {
         doc->OnNewDocument();
         doc->ProposePathName(path);
         doc->SetModifiedFlag();
         services.FireTimers();
         return path;
       }},
      {"Save As to a new name",
       [this](const std::string& path) {
         services.saveAsAnswers = {path};
         doc->DoSave(std::string());
         return path;
       }},
      {"Save through a link to a file not there yet",
       [this](const std::string& path) {
         const std::string link = path + ".link";
         fs::create_symlink(fs::path(path).filename(), link);
         Save(link);
         return path;
       }},
      {"the copy handed to the mail program",
       [this](const std::string&) {
         doc->SetModifiedFlag();
         services.mailed.clear();
         doc->OnFileSendMail();
         return services.mailed.empty() ? std::string() : services.mailed.back();
       }},
  };
  int n = 0;
  for (mode_t mask : {mode_t{022}, mode_t{0}, mode_t{077}}) {
    Umask umask(mask);
    for (const Way& way : ways) {
      SCOPED_TRACE(testing::Message() << way.name << ", umask " << std::oct << mask);
      const std::string made = way.save(folder.File("new" + std::to_string(++n) + ".fis"));
      ASSERT_TRUE(fs::is_regular_file(made)) << made;
      EXPECT_EQ(ModeOf(made), 0600u);
      EXPECT_EQ(ReadBytes(made), Store());
    }
  }
  RemoveMailCopies();
  if (oldTmp.empty())
    ::unsetenv("TMPDIR");
  else
    ::setenv("TMPDIR", oldTmp.c_str(), 1);
}

TEST_F(FileSafety, EveryNameThatCanExistCanBeSaved) {
  for (std::size_t length : {5u, 200u, 247u, 248u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string path = folder.File(std::string(length - 4, 'n') + ".fis");
    WriteBytes(path, kOld);
    ASSERT_TRUE(Save(path));
    EXPECT_EQ(ReadBytes(path), Store());
    fs::remove(path);
    ASSERT_TRUE(Save(path));  // a new file of that name
    EXPECT_TRUE(fs::exists(path));
  }
  ExpectNoTemporaryFiles();
}

TEST_F(FileSafety, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  for (bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
    SetNamedTemporaryFilesForTesting(named);
    const std::string path = folder.Write("statement.fis", kOld);
    const std::size_t size = Store().size();
    for (std::size_t failAfter : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, size - 1}) {
      SCOPED_TRACE(failAfter);
      std::size_t written = 0;
      SetFileWriteHookForTesting([&](int fd, const void* data, std::size_t n) -> long {
        if (written == failAfter) {
          errno = ENOSPC;
          return -1;
        }
        const long got = static_cast<long>(::write(fd, data, std::min(n, failAfter - written)));
        if (got > 0) written += static_cast<std::size_t>(got);
        return got;
      });
      EXPECT_FALSE(Save(path));
      EXPECT_EQ(written, failAfter);
      EXPECT_EQ(OnlyMessage(),
                "Failed to save the document to \"" + path + "\":\n" + std::strerror(ENOSPC) + ".");
      EXPECT_EQ(ReadBytes(path), kOld);
      EXPECT_TRUE(doc->IsModified());
      ExpectNoTemporaryFiles();
    }
    // Writes that take a few bytes at a time still write everything.
    SetFileWriteHookForTesting([](int fd, const void* data, std::size_t n) -> long {
      return static_cast<long>(::write(fd, data, std::min<std::size_t>(n, 7)));
    });
    ASSERT_TRUE(Save(path));
    EXPECT_EQ(ReadBytes(path), Store());
    SetFileWriteHookForTesting(nullptr);
  }
}

// What a save killed at any moment leaves: while the new file is written, the
// folder holds nothing but the statement (the new file has no name yet).
TEST_F(FileSafety, WhileASaveWritesTheFolderHoldsOnlyTheStatement) {
  const std::string path = folder.Write("statement.fis", kOld);
  std::vector<std::string> seen;
  SetFileWriteHookForTesting([&](int fd, const void* data, std::size_t n) -> long {
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      seen.push_back(entry.path().filename().string());
    return static_cast<long>(::write(fd, data, n));
  });
  ASSERT_TRUE(Save(path));
  EXPECT_FALSE(seen.empty());
  for (const std::string& name : seen) EXPECT_EQ(name, "statement.fis");
  EXPECT_EQ(ReadBytes(path), Store());
}

// Where the file system has no unnamed files, what a killed save left is
// removed by a later save once it is an hour old, and only that.
TEST_F(FileSafety, ASaveRemovesOnlyItsOwnOldTemporaryFiles) {
  const std::string path = folder.Write("statement.fis", kOld);
  const std::time_t now = std::time(nullptr);
  const bool root = ::geteuid() == 0;
  struct Case {
    std::string name;
    int age;  // seconds
    bool someoneElses;
    bool removed;
  } cases[] = {
      {std::string(kSaveTempPrefix) + "0a1b2c3d", 2 * 3600, false, true},
      {".wortho-Ab3xYz", 2 * 3600, false, true},  // what earlier versions left
      {std::string(kSaveTempPrefix) + "young", 10 * 60, false, false},
      {".wortho-notes", 2 * 3600, false, false},
      {"statement.fis.tmp", 2 * 3600, false, false},
      {std::string(kSaveTempPrefix) + "theirs", 2 * 3600, true, false},
  };
  for (const Case& c : cases) {
    if (c.someoneElses && !root) continue;  // only root can make another user's file
    const std::string file = folder.Write(c.name, kOld);
    if (c.someoneElses) {
      ASSERT_EQ(::chown(file.c_str(), 4321, 4321), 0);
    }
    const timespec times[2] = {{now - c.age, 0}, {now - c.age, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }
  for (bool named : {false, true}) {
    SCOPED_TRACE(named);
    SetNamedTemporaryFilesForTesting(named);
    ASSERT_TRUE(Save(path));
    for (const Case& c : cases) {
      if (c.someoneElses && !root) continue;
      EXPECT_EQ(fs::exists(folder.File(c.name)), !c.removed) << c.name;
    }
    EXPECT_EQ(ReadBytes(path), Store());
  }
}

// The folder part of a path is taken as the file system resolves it: the
// file opened through "lnk/.." is the file saved, named and listed.
TEST_F(FileSafety, APathWithDotDotAfterALinkSavesTheFileThatWasOpened) {
  fs::create_directories(folder.File("real/sub"));
  fs::create_directory(folder.File("ln"));
  fs::create_symlink("../real/sub", folder.File("ln/lnk"));
  const std::string real = folder.Write("real/s.fis", TypicalImage()->Encode());
  const std::string decoy = folder.Write("ln/s.fis", kOld);  // what lexical ".." names
  fs::create_symlink("s.fis", folder.File("real/final.fis"));
  const fs::path base = fs::canonical(folder.Path());
  struct Case {
    const char* opened;
    fs::path named;  // the path name, title and recent entry
  } cases[] = {
      {"ln/lnk/../s.fis", base / "real/s.fis"},
      {"ln/lnk/./../../real/sub/../s.fis", base / "real/s.fis"},
      // A final link stays a link: saves follow it and keep it.
      {"ln/lnk/../final.fis", base / "real/final.fis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opened);
    services.recentFiles.clear();
    ASSERT_TRUE(doc->OpenDocumentFile(folder.File(c.opened)));
    EXPECT_EQ(doc->GetPathName(), c.named.string());
    EXPECT_EQ(doc->GetTitle(), c.named.filename().string());
    EXPECT_EQ(services.recentFiles, std::vector<std::string>{c.named.string()});
    doc->m_nDependents = 9;
    doc->SetModifiedFlag();
    ASSERT_TRUE(doc->DoFileSave());
    EXPECT_EQ(ReadBytes(real), Store());
    EXPECT_EQ(ReadBytes(decoy), kOld);
    EXPECT_TRUE(fs::is_symlink(folder.File("real/final.fis")));
    EXPECT_EQ(ResolvePathName(folder.File(c.opened)), c.named.string());
  }
}

// Open refuses files above its bound, so Save never writes one.
TEST_F(FileSafety, AStatementLargerThanOpenTakesIsNotSaved) {
  const std::string path = folder.Write("statement.fis", kOld);
  doc->m_strEmail.clear();
  const std::size_t base = Store().size();
  // A string of 65,534 bytes or more has a 7-byte length in place of 1.
  doc->m_strEmail.assign(kMaxStatementFileBytes - base - 6, 'e');
  ASSERT_EQ(Store().size(), kMaxStatementFileBytes);
  doc->SetPathName(path, FALSE);
  doc->SetModifiedFlag();
  ASSERT_TRUE(doc->DoFileSave());  // at the bound: saved, and opened again
  CWortholioDoc reopened;
  ASSERT_TRUE(reopened.OpenDocumentFile(path));
  EXPECT_EQ(reopened.m_strEmail.size(), doc->m_strEmail.size());
  const Bytes atBound = ReadBytes(path);

  doc->m_strEmail.push_back('e');  // one byte more
  doc->SetModifiedFlag();
  services.messages.clear();
  EXPECT_FALSE(doc->DoFileSave());
  EXPECT_EQ(OnlyMessage(), "Failed to save the document to \"" + path +
                               "\":\nThe statement is larger than any statement file can be "
                               "(more than 64 MiB).");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(ReadBytes(path), atBound);
  ExpectNoTemporaryFiles();
}

// What a File Save run by another user (nobody, when the tests run as root;
// else this user) in a child process said and did.
struct SaveByAnotherUser {
  bool ran = false;  // false: there is no user nobody to run it as
  bool saved = false;
  std::string message;  // the first message
  bool saveAsOffered = false;
};

SaveByAnotherUser SaveAsNobody(const std::function<BOOL()>& save, FakeServices& services) {
  SaveByAnotherUser result;
  const bool root = ::geteuid() == 0;
  const passwd* nobody = ::getpwnam("nobody");
  if (root && nobody == nullptr) return result;
  const uid_t uid = root ? nobody->pw_uid : 0;
  const gid_t gid = root ? nobody->pw_gid : 0;
  int out[2];
  if (::pipe(out) != 0) return result;
  const pid_t child = ::fork();
  if (child < 0) return result;
  if (child == 0) {
    ::close(out[0]);
    if (root && (::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(2);
    services.saveAsSuggestions.clear();
    const bool saved = save();
    const std::string text = services.messages.empty() ? "" : services.messages[0].text;
    const char offered = services.saveAsSuggestions.empty() ? 'n' : 'y';
    (void)!::write(out[1], &offered, 1);
    (void)!::write(out[1], text.data(), text.size());
    ::_exit(saved ? 1 : 0);
  }
  ::close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.ran = WIFEXITED(status) && WEXITSTATUS(status) < 2 && !text.empty();
  result.saved = WIFEXITED(status) && WEXITSTATUS(status) == 1;
  result.saveAsOffered = !text.empty() && text[0] == 'y';
  result.message = text.empty() ? "" : text.substr(1);
  return result;
}

// A user who may write the file but not its folder cannot save (the new file
// is made in the folder): the message names the folder, and Save As is offered.
// Root passes every permission check, so the save runs as the user nobody.
TEST_F(FileSafety, AFolderThatCannotBeWrittenIsNamedAsTheCause) {
  ::chmod(folder.Path().c_str(), 0755);
  fs::create_directory(folder.File("locked"));
  const std::string path = folder.Write("locked/s.fis", kOld);
  ::chmod(path.c_str(), 0666);
  ::chmod(folder.File("locked").c_str(), 0555);
  const SaveByAnotherUser save = SaveAsNobody([&] { return Save(path); }, services);
  ::chmod(folder.File("locked").c_str(), 0755);
  if (!save.ran) GTEST_SKIP() << "no user nobody to run the save as";
  EXPECT_FALSE(save.saved) << "the save did not fail as it should";
  EXPECT_EQ(save.message,
            "Failed to save the document to \"" + path +
                "\":\nYou may not create files in the folder \"" + folder.File("locked") +
                "\", and a save writes the new file there before it replaces the old one.");
  EXPECT_TRUE(save.saveAsOffered);
  EXPECT_EQ(ReadBytes(path), kOld);
}

// In a folder such as /tmp (the sticky bit) only a file's owner may replace
// it, even where anyone may write the file: the message says whose it is.
TEST_F(FileSafety, AnotherUsersFileInAStickyFolderIsNamedAsTheirs) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file for another user to find";
  ::chmod(folder.Path().c_str(), 0755);
  fs::create_directory(folder.File("shared"));
  ::chmod(folder.File("shared").c_str(), 01777);
  const std::string path = folder.Write("shared/s.fis", kOld);
  ::chmod(path.c_str(), 0666);  // root's, and writable by all
  const SaveByAnotherUser save = SaveAsNobody([&] { return Save(path); }, services);
  if (!save.ran) GTEST_SKIP() << "no user nobody to run the save as";
  EXPECT_FALSE(save.saved);
  EXPECT_EQ(save.message, "Failed to save the document to \"" + path +
                              "\":\nThe file belongs to root, and the folder \"" +
                              folder.File("shared") +
                              "\" lets only the owner of a file replace it.");
  EXPECT_TRUE(save.saveAsOffered);
  EXPECT_EQ(ReadBytes(path), kOld);
  ExpectNoTemporaryFiles();
}

// A name that stands for no regular file: neither read nor replaced.
class NotAFile : public FileSafety {
 protected:
  NotAFile() {
    fs::create_directory(folder.File("folder.fis"));
    ::mkfifo(folder.File("pipe.fis").c_str(), 0600);
    fs::create_symlink("/dev/null", folder.File("device.fis"));
  }
  struct Kind {
    const char* name;
    const char* reason;
  };
  const Kind kinds[3] = {{"folder.fis", "It is a folder."},
                         {"pipe.fis", "It is not a regular file."},
                         {"device.fis", "It is not a regular file."}};
};

TEST_F(NotAFile, IsNotOpened) {
  ASSERT_TRUE(Open(TypicalImage()->Encode()));
  const Bytes before = Store();
  const std::string openPath = doc->GetPathName();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    services.messages.clear();
    const std::string path = folder.File(k.name);
    EXPECT_FALSE(doc->OpenDocumentFile(path));
    EXPECT_EQ(OnlyMessage(), "Cannot open the file \"" + path + "\":\n" + k.reason);
    // Nothing was read, so the statement that was open stays.
    EXPECT_EQ(Store(), before);
    EXPECT_EQ(doc->GetPathName(), openPath);
  }
}

TEST_F(NotAFile, IsNotReplacedBySave) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::string path = folder.File(k.name);
    EXPECT_FALSE(Save(path));
    EXPECT_EQ(OnlyMessage(), "Failed to save the document to \"" + path + "\":\n" + k.reason);
    EXPECT_FALSE(fs::is_regular_file(path));
  }
  EXPECT_TRUE(fs::is_fifo(folder.File("pipe.fis")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  ExpectNoTemporaryFiles();
}

TEST_F(FileSafety, AFileLargerThanAnyStatementIsRefusedAsTooLarge) {
  ASSERT_TRUE(Open(TypicalImage()->Encode()));
  const Bytes before = Store();
  struct Case {
    std::uintmax_t size;
    bool refusedBySize;
  } cases[] = {
      {kMaxStatementFileBytes + 1, true},
      {std::uintmax_t{1} << 40, true},
      // At the bound it is read, and then refused for what it holds (all zeros).
      {kMaxStatementFileBytes, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    services.messages.clear();
    const std::string path = folder.File("huge.fis");
    WriteBytes(path, {});
    fs::resize_file(path, c.size);  // sparse: no disk space used
    EXPECT_FALSE(doc->OpenDocumentFile(path));
    if (c.refusedBySize) {
      EXPECT_EQ(OnlyMessage(), "The file \"" + path +
                                   "\" is too large to be opened:\nIt is larger than any "
                                   "statement can be (more than 64 MiB).");
      EXPECT_EQ(Store(), before);  // refused before anything was read
    } else {
      EXPECT_EQ(OnlyMessage(), "Incorrect Data file Version");
    }
  }
}

// A document whose reading runs out of memory.
class HungryDoc : public CDocument {
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsLoading()) throw std::bad_alloc();
  }
  void DeleteContents() override { ++deleted; }
  int deleted = 0;
};

TEST_F(FileSafety, RunningOutOfMemoryWhileOpeningIsADamagedFile) {
  HungryDoc hungry;
  const std::string path = folder.Write("big.fis", kOld);
  EXPECT_FALSE(hungry.OpenDocumentFile(path));
  EXPECT_EQ(OnlyMessage(), "The file \"" + path +
                               "\" is damaged and cannot be opened:\nThere is not enough memory "
                               "to read it.");
  EXPECT_EQ(hungry.GetPathName(), "");
  EXPECT_FALSE(hungry.IsModified());
  EXPECT_GE(hungry.deleted, 2);  // emptied after the failure, then made a new document
}
}  // namespace

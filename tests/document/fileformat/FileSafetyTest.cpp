// Saving and opening statement files that are links, read-only, owned by
// someone else, long-named, not files at all or far too large, and saves that
// fail part-way: the old file stays whole and nothing is left behind.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "platform/core/FileIO.h"
#include "DocFixture.h"

namespace {
namespace fs = std::filesystem;

const Bytes kOld = {'o', 'l', 'd'};

class FileSafety : public DocTest {
 protected:
  ~FileSafety() override { SetFileWriteHookForTesting(nullptr); }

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
      EXPECT_NE(entry.path().filename().string().rfind(".wortho-", 0), 0u) << entry.path();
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
    const std::string refused = "Failed to save the document to \"" + path +
                                "\":\nThe file is read-only.";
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

TEST_F(FileSafety, AReplacedFileKeepsItsModeOwnerAndGroup) {
  const std::string path = folder.Write("shared.fis", kOld);
  ::chmod(path.c_str(), 0640);
  const bool root = ::geteuid() == 0;
  // Root can give the file to anyone; an ordinary user keeps its own.
  const uid_t owner = root ? 4321 : ::geteuid();
  const gid_t group = root ? 4322 : ::getegid();
  ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
  ASSERT_TRUE(Save(path));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(ReadBytes(path), Store());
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
    EXPECT_EQ(OnlyMessage(), "Failed to save the document to \"" + path + "\":\n" +
                                 std::strerror(ENOSPC) + ".");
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

TEST_F(FileSafety, AFileLargerThanAnyStatementIsRefusedAsDamaged) {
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
                                   "\" is damaged and cannot be opened:\nIt is larger than any "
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

// Two statements on one file, and files changed behind the statement's back:
// a save never silently replaces what another program wrote since.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "DocFixture.h"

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
         // The block above has closed the stream, so its write is done before the times are set.
         // The modulo keeps the nanoseconds within 0 to 999999999, as utimensat requires:
         // 999999999 becomes 0, which still differs.
         timespec times[2] = {st.st_atim, st.st_mtim};
         times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
       },
       true},
      {"replaced by another file of the same size and time",
       [](const std::string& path, const std::string& scratch) {
         struct stat st {};
         ::stat(path.c_str(), &st);
         fs::copy_file(path, scratch, fs::copy_options::overwrite_existing);
         // The copy gets the old times and has the same bytes, so size and modification time
         // cannot tell the two apart. The rename below puts a different file under the old name,
         // and that has to be noticed.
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
    // Taken after the change, so a cancelled save is shown to keep the other program's bytes, not
    // the ones first opened.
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

// The ten-minute autosave and Save and Exit.
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/app/AppTestSupport.h"

namespace {
using AutoSaveTest = AppTest;

// A save replaces the file, so a written file is another inode. (Changing the
// file to see a write would make Save ask before replacing it.)
ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(AutoSaveTest, TickSavesOnlyAModifiedStatementAndNeverStacksDialogs) {
  std::string path = WriteStatement("Auto.fis");
  ASSERT_TRUE(Start({path}));
  ASSERT_EQ(services.LiveTimers(), 1u);
  ASSERT_EQ(services.timers.begin()->second.first, 600000u);
  const ino_t opened = Inode(path);

  // Not modified: nothing is written.
  services.FireTimers();
  EXPECT_EQ(Inode(path), opened);

  // A modal dialog is open (an earlier tick's Save As, say): the tick waits.
  Doc()->SetModifiedFlag();
  services.modalDialogOpen = true;
  services.FireTimers();
  EXPECT_EQ(Inode(path), opened);
  EXPECT_TRUE(Doc()->IsModified());
  services.modalDialogOpen = false;

  // Modified with a file name: written without asking.
  services.FireTimers();
  EXPECT_NE(Inode(path), opened);
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_TRUE(services.saveAsSuggestions.empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(AutoSaveTest, UntitledStatementAsksForANameAndCancelKeepsItModified) {
  ASSERT_TRUE(Start());
  Doc()->SetModifiedFlag();
  services.FireTimers();
  EXPECT_EQ(services.saveAsSuggestions.size(), 1u);
  EXPECT_TRUE(Doc()->IsModified());

  std::string path = TempPath("Named by autosave.fis");
  services.saveAsAnswers = {path};
  services.FireTimers();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Doc()->GetPathName(), path);
  EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(AutoSaveTest, SaveAndExitCancelledKeepsTheProgramRunning) {
  ASSERT_TRUE(Start());
  Doc()->SetModifiedFlag();
  Doc()->SaveAndExit();
  EXPECT_TRUE(services.exitCodes.empty());
  EXPECT_TRUE(services.events.empty());
  EXPECT_TRUE(Doc()->IsModified());
  EXPECT_EQ(services.LiveTimers(), 1u);
}

TEST_F(AutoSaveTest, SaveAndExitWritesTheRecentFileListThenEnds) {
  ASSERT_TRUE(Start());
  Doc()->SetModifiedFlag();
  std::string path = TempPath("Exit.fis");
  services.saveAsAnswers = {path};
  Doc()->SaveAndExit();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(services.events, (std::vector<std::string>{"SaveSettings", "Exit 0"}));
  EXPECT_EQ(services.LiveTimers(), 0u);
  EXPECT_EQ(RecentEntry("File1"), path);
}
}  // namespace

/*
 * Exercises the recent-file list first in memory, then against an INI file. Entries copies the
 * list into a vector, so that content and order are compared at once. Adding puts a name in front,
 * moves one already held instead of doubling it, and drops the oldest beyond four.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "platform/qt/RecentFileList.h"

namespace {
std::vector<std::string> Entries(const CRecentFileList& list) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(list.GetCount()));
  for (int i = 0; i < list.GetCount(); ++i) names.push_back(list[i]);
  return names;
}

TEST(RecentFileListTest, KeepsTheFourMostRecentFilesMostRecentFirst) {
  CRecentFileList list("Recent File List", "File", 4);
  for (const char* f : {"/a.fis", "/b.fis", "/c.fis", "/d.fis", "/e.fis"}) list.Add(f);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/e.fis", "/d.fis", "/c.fis", "/b.fis"}));
  list.Add("/c.fis");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/c.fis", "/e.fis", "/d.fis", "/b.fis"}));
  list.Remove(1);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/c.fis", "/d.fis", "/b.fis"}));
  // An index past the end and an empty name both leave the list as it was.
  list.Remove(7);
  list.Add("");
  EXPECT_EQ(list.GetCount(), 3);
}

TEST(RecentFileListTest, ReadsAndWritesSectionRecentFileList) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("w.ini"), QSettings::IniFormat);
  settings.setValue("Recent File List/File1", "");
  settings.setValue("Recent File List/File2", "/b.fis");
  settings.setValue("Recent File List/File3", "/c.fis");
  settings.setValue("Recent File List/File9", "/ignored.fis");
  CRecentFileList list("Recent File List", "File", 4);
  list.ReadList(settings);
  // The empty File1 is skipped and File9 lies past the 4 slots, so the other two close up to the
  // front.
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/b.fis", "/c.fis"}));

  list.Add("/new.fis");
  list.WriteList(settings);
  settings.sync();
  QSettings reread(dir.filePath("w.ini"), QSettings::IniFormat);
  reread.beginGroup("Recent File List");
  // File9 is gone as well: writing leaves no key past the last name.
  EXPECT_EQ(reread.childKeys(), (QStringList{"File1", "File2", "File3"}));
  EXPECT_EQ(reread.value("File1").toString(), "/new.fis");
  EXPECT_EQ(reread.value("File3").toString(), "/c.fis");
}
}  // namespace

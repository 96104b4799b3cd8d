// File names whose bytes are no UTF-8 (a name made on a system of another
// code page) pass the settings and the file dialogs as the bytes they are.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/qt/QtText.h"
#include "platform/qt/RecentFileList.h"

namespace {
namespace fs = std::filesystem;

const std::string kLatin1 = "caf\xe9.fis";       // "café.fis" in Latin-1
const std::string kOtherLatin1 = "caf\xe8.fis";  // "cafè.fis": shown the same way
const std::string kUtf8 = "caf\xc3\xa9.fis";     // "café.fis" in UTF-8

// What a file dialog gives for a name: the QString Qt makes of its bytes.
QString Shown(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

TEST(FileNamesTest, TheRecentFileListKeepsEveryNameAsItsBytes) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const std::vector<std::string> names = {folder + "/" + kLatin1, folder + "/\xff\xfe/" + kUtf8,
                                          folder + "/" + kUtf8};
  {
    QSettings settings(dir.filePath("w.ini"), QSettings::IniFormat);
    CRecentFileList list("Recent File List", "File", 4);
    for (auto it = names.rbegin(); it != names.rend(); ++it) list.Add(*it);
    list.WriteList(settings);
  }
  QSettings settings(dir.filePath("w.ini"), QSettings::IniFormat);
  CRecentFileList list("Recent File List", "File", 4);
  list.ReadList(settings);
  ASSERT_EQ(list.GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i], names[static_cast<std::size_t>(i)]);
  // A UTF-8 name stays text, as every other reader of the settings expects.
  EXPECT_EQ(settings.value("Recent File List/File3").typeId(), QMetaType::QString);
  EXPECT_EQ(settings.value("Recent File List/File3").toString(), QString::fromStdString(names[2]));
}

TEST(FileNamesTest, ANameFromAFileDialogIsTheFileSystemsOwn) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  const std::string latin1Folder = base + "/r\xe9sum\xe9";  // "résumé" in Latin-1
  fs::create_directory(latin1Folder);
  const std::string files[] = {base + "/" + kLatin1, latin1Folder + "/" + kLatin1,
                               base + "/" + kUtf8};
  for (const std::string& file : files) std::ofstream(file) << "x";
  struct Case {
    const char* name;
    QString chosen;
    std::string hint;
    std::string expected;
  } cases[] = {
      {"a UTF-8 name as it is", Shown(base + "/" + kUtf8), "", base + "/" + kUtf8},
      {"a Latin-1 file", Shown(base + "/" + kLatin1), "", base + "/" + kLatin1},
      {"a Latin-1 file in a Latin-1 folder", Shown(latin1Folder + "/" + kLatin1), "",
       latin1Folder + "/" + kLatin1},
      {"a new name in a Latin-1 folder", Shown(latin1Folder + "/new.fis"), "",
       latin1Folder + "/new.fis"},
      // Save As offers the statement's own name, which need not exist yet.
      {"the suggested name kept", Shown(base + "/new" + kLatin1), base + "/new" + kLatin1,
       base + "/new" + kLatin1},
      {"a bare suggested name", Shown(latin1Folder + "/new" + kLatin1), "new" + kLatin1,
       latin1Folder + "/new" + kLatin1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileNameFromDialog(c.chosen, c.hint), c.expected);
  }
  // Two files that show alike: the dialog's choice cannot tell which, and is
  // not guessed at (it then names neither).
  std::ofstream(base + "/" + kOtherLatin1) << "y";
  EXPECT_FALSE(fs::exists(FileNameFromDialog(Shown(base + "/" + kLatin1))));
  EXPECT_EQ(FileNameFromDialog(Shown(base + "/" + kLatin1), base + "/" + kOtherLatin1),
            base + "/" + kOtherLatin1);
}
}  // namespace

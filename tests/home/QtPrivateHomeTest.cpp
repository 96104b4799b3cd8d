// Qt's user folders in the private home of a test program.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Where Qt would have the program keep files of the user: all inside the private home.
TEST(QtPrivateHomeTest, EveryUserFolderOfQtIsInsideThePrivateHome) {
  const QString home = qEnvironmentVariable("HOME") + "/";
  ASSERT_EQ(QDir::homePath() + "/", home);
  for (auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::DesktopLocation,
                        QStandardPaths::DownloadLocation, QStandardPaths::ConfigLocation,
                        QStandardPaths::GenericConfigLocation, QStandardPaths::AppDataLocation,
                        QStandardPaths::GenericDataLocation, QStandardPaths::CacheLocation,
                        QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation,
                        QStandardPaths::AppConfigLocation}) {
    const QString path = QStandardPaths::writableLocation(location);
    EXPECT_TRUE(path.startsWith(home)) << int(location) << ": " << path.toStdString();
  }
  EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            home + "Documents");
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Quarrymint", "Wortholio");
  EXPECT_TRUE(settings.fileName().startsWith(home)) << settings.fileName().toStdString();
}

}  // namespace

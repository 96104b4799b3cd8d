// The About box, the version compiled in, and a help page for every context.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <cstdio>

#include "app/AboutDlg.h"
#include "app/Resource.h"
#include "app/SectionTable.h"
#include "app/VersionInfo.h"

namespace {
// Checks the version text at three levels: the labels of the About box, the string VersionText
// returns and the numbers CVersionInfo loads. An empty module name asks for the running program,
// and the two version classes of test rely on that. The last test is separate: it gathers the help
// contexts from the section table and opens a page for each in the help folder beside the test
// executable, so that folder must be in place before the tests run.
TEST(AboutTest, ShowsTheCompiledInVersion) {
  CAboutDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About Wortholio"));
  auto* version = dlg.findChild<QLabel*>(QString::number(IDC_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QStringLiteral("Wortholio Version 1.42"));
  // Until this call the label holds its placeholder, 1.42. The two texts differ, so the second
  // check proves that OnInitDialog replaced it.
  EXPECT_TRUE(dlg.OnInitDialog());
  EXPECT_EQ(version->text(), QStringLiteral("Version:  1.40 Release 14 Build 1"));
  bool hasProductLine = false;
  bool hasPicture = false;
  for (QLabel* label : dlg.findChildren<QLabel*>()) {
    hasProductLine |= label->text() == QStringLiteral("Wortholio:  Personal Financial Statement");
    hasPicture |= !label->pixmap().isNull();
  }
  EXPECT_TRUE(hasProductLine);
  EXPECT_TRUE(hasPicture);
}

// The version shown is the project's, "1.40.14.1" read as major, minor, release, build.
TEST(AboutTest, VersionTextIsTheProjectVersion) {
  unsigned major = 0, minor = 0, release = 0, build = 0;
  ASSERT_EQ(std::sscanf(WORTHO_PROJECT_VERSION, "%u.%u.%u.%u", &major, &minor, &release, &build),
            4);
  char expected[64];
  std::snprintf(expected, sizeof expected, "Version:  %u.%u Release %u Build %u", major, minor,
                release, build);
  EXPECT_EQ(VersionText(""), expected);
  CVersionInfo info;
  ASSERT_TRUE(info.Load(""));
  EXPECT_EQ(info.m_fixedInfo.dwProductVersionMS, info.m_fixedInfo.dwFileVersionMS);
  EXPECT_EQ(info.m_fixedInfo.dwProductVersionLS, info.m_fixedInfo.dwFileVersionLS);
}

TEST(AboutTest, VersionInfoOfTheProgramOnly) {
  struct Case {
    const char* module;
    bool found;
  };
  // Case is ignored and ".exe" may be left out, but another extension, a further suffix or a
  // leading path is refused.
  const Case cases[] = {{"", true},
                        {"Wortholio.exe", true},
                        {"WORTHOLIO.EXE", true},
                        {"wortholio", true},
                        {"Other.dll", false},
                        {"Wortholio.dll", false},
                        {"wortholio.exe.bak", false},
                        {"/usr/bin/wortholio", false}};
  const std::string good = VersionText("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    // A refused module leaves nothing of an earlier program's version behind.
    CVersionInfo info;
    ASSERT_TRUE(info.Load(""));
    EXPECT_EQ(info.Load(c.module) != FALSE, c.found);
    EXPECT_EQ(info.m_fixedInfo.dwSignature == VS_FFI_SIGNATURE, c.found);
    EXPECT_EQ(info.m_fixedInfo.dwFileVersionMS != 0, c.found);
    EXPECT_EQ(VersionText(c.module), c.found ? good : "Error Retrieving Version Info.");
  }
}

TEST(HelpPagesTest, EverySectionContextHasAPageBesideTheProgram) {
  // Every row of the table, whatever its id.
  std::vector<unsigned long> contexts = {HELP_CONTEXT_FIRST_START};
  for (const Section& row : SectionTable())
    if (row.helpContext != 0) contexts.push_back(row.helpContext);
  EXPECT_EQ(contexts.size(), 33u);
  for (unsigned long context : contexts) {
    char name[32];
    std::snprintf(name, sizeof name, "/help/%08lx.html", context);
    QString page = QCoreApplication::applicationDirPath() + name;
    SCOPED_TRACE(page.toStdString());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The shape every page has: its title, the shared style sheet, a heading
    // and some text; a section's page leads back to the first-start page.
    QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("<title>Wortholio Help: "));
    EXPECT_TRUE(html.contains("<link rel=\"stylesheet\" href=\"help.css\">"));
    EXPECT_TRUE(html.contains("<h1>"));
    EXPECT_GT(html.size(), 400);
    if (context != HELP_CONTEXT_FIRST_START) {
      EXPECT_TRUE(html.contains("href=\"808fffff.html\""));
    }
  }
}
}  // namespace

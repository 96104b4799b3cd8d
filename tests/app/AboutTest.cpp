// The About box, the version compiled in, and a help page for every context.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <cstdio>

#include "app/AboutDlg.h"
#include "app/Resource.h"
#include "app/SectionForms.h"
#include "app/VersionInfo.h"

namespace {
TEST(AboutTest, ShowsTheCompiledInVersion) {
  CAboutDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About Wortholio"));
  auto* version = dlg.findChild<QLabel*>(QString::number(IDC_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QStringLiteral("Wortholio Version 1.42"));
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

TEST(AboutTest, VersionInfoOfTheProgramOnly) {
  CVersionInfo info;
  ASSERT_TRUE(info.Load("Wortholio.exe"));
  EXPECT_EQ(info.m_fixedInfo.dwSignature, VS_FFI_SIGNATURE);
  EXPECT_EQ(info.m_fixedInfo.dwFileVersionMS, (1u << 16) | 40u);
  EXPECT_EQ(info.m_fixedInfo.dwFileVersionLS, (14u << 16) | 1u);
  EXPECT_EQ(info.m_wLanguage, 0x0409);
  EXPECT_EQ(info.m_wCodePage, 1200);
  EXPECT_FALSE(info.Load("Other.dll"));
  EXPECT_EQ(info.m_fixedInfo.dwSignature, 0u);
  EXPECT_EQ(info.m_wCodePage, 1252);
  EXPECT_EQ(VersionText("Other.dll"), "Error Retrieving Version Info.");
}

TEST(HelpPagesTest, EverySectionContextHasAPageBesideTheProgram) {
  std::vector<unsigned long> contexts = {HELP_CONTEXT_FIRST_START};
  for (int id = 0; id < 64; ++id)
    if (const SectionForm* f = FindSectionForm(id); f != nullptr && f->helpContext != 0)
      contexts.push_back(f->helpContext);
  EXPECT_EQ(contexts.size(), 33u);
  for (unsigned long context : contexts) {
    char name[32];
    std::snprintf(name, sizeof name, "/help/%08lx.html", context);
    QString page = QCoreApplication::applicationDirPath() + name;
    SCOPED_TRACE(page.toStdString());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("<h1>"));
    EXPECT_GT(html.size(), 400);
  }
}
}  // namespace

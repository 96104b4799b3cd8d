/*
 * Runs the application inside the test process and gives each test its own settings, temporary
 * folder and section forms. SetUp clears and redirects these before Start builds the application,
 * and Frame, Doc and Tree may be used only after Start. TearDown takes the application down first
 * and then puts the environment back. The form replacements and their counters live in the
 * fixture, where both the test and the application's form factory reach them.
 */
#include "tests/support/app/AppTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "app/SectionTable.h"
#include "platform/core/ProgramFolder.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WinApp.h"

CDocument* AppServices::GetActiveDocument() {
  // Before there is a main window the answer is null.
  CFrameWnd* frame = AfxGetMainWnd();
  return frame != nullptr ? frame->GetActiveDocument() : nullptr;
}

void AppServices::AddToRecentFileList(const std::string& path) {
  FakeServices::AddToRecentFileList(path);
  if (CWinApp* a = AfxGetApp()) a->AddToRecentFileList(path);
}

void AppServices::SaveSettings() {
  FakeServices::SaveSettings();
  events.push_back("SaveSettings");
  if (CWinApp* a = AfxGetApp()) a->SaveStdProfileSettings();
}

void AppServices::Exit(int code) {
  FakeServices::Exit(code);
  events.push_back("Exit " + std::to_string(code));
}

bool TestApp::DoPromptOpenFileName(std::string& path) {
  // An empty queue cancels too, but leaves path as it was; a queued "" is used up and overwrites
  // path before the prompt reports a cancel.
  if (openAnswers.empty()) return false;
  path = openAnswers.front();
  openAnswers.pop_front();
  return !path.empty();
}

TestView::TestView(QWidget* parent, Counters* counters)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_counters(counters) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_edit);
  ++m_counters->created;
}

TestView::~TestView() { ++m_counters->destroyed; }

void AppTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  QSettings(QSettings::IniFormat, QSettings::UserScope, "Quarrymint", "Wortholio").clear();
  // The temporary files of the program (the copies it mails) are the test's
  // own; its home is the test program's private one.
  m_oldEnvironment["TMPDIR"] = qgetenv("TMPDIR");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(TempFolder())));
  qputenv("TMPDIR", QByteArray::fromStdString(TempFolder()));
}

void AppTest::TearDown() {
  // The forms count their destruction into formCounters and the application may still use its
  // folders, so it goes while all of these are in place.
  app.reset();
  SetProgramFolderForTesting("");
  for (const auto& [name, value] : m_oldEnvironment) {
    // A null value means the variable was not set before, which differs from set but empty, so it
    // is removed.
    if (value.isNull())
      qunsetenv(name.c_str());
    else
      qputenv(name.c_str(), value);
  }
}

std::string AppTest::TempFolder() const { return TempPath("tmp"); }

std::string AppTest::DocumentsPath(const std::string& name) {
  const std::string folder = (QDir::homePath() + "/Documents").toStdString();
  return name.empty() ? folder : folder + "/" + name;
}

BOOL AppTest::Start(const std::vector<std::string>& args) {
  // The factory looks at testForms at each call, so a replacement made after Start holds for the
  // forms made from then on. A section without an entry gets its real form, false gives none, and
  // true gives a TestView.
  app = std::make_unique<TestApp>([this](int section, QWidget* parent) -> std::unique_ptr<CView> {
    auto replaced = testForms.find(section);
    if (replaced == testForms.end()) return MakeSectionForm(section, parent);
    if (!replaced->second) return nullptr;
    return std::make_unique<TestView>(parent, &formCounters[section]);
  });
  app->SetCommandLine(args);
  return app->InitInstance();
}

CMainFrame* AppTest::Frame() const { return dynamic_cast<CMainFrame*>(app->m_pMainWnd); }

CWortholioDoc* AppTest::Doc() const {
  return dynamic_cast<CWortholioDoc*>(app->GetDocTemplate()->GetDocument());
}

void AppTest::ProcessEvents() {
  // An event handled in one round may post another, which the next round delivers.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

std::string AppTest::TempPath(const std::string& name) const {
  return dir.path().toStdString() + "/" + name;
}

std::string AppTest::WriteStatement(const std::string& name) {
  std::string path = TempPath(name);
  CWortholioDoc doc;
  EXPECT_TRUE(doc.OnSaveDocument(path));
  return path;
}

void AppTest::WriteFile(const std::string& path, const std::string& content) {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary) << content;
}

void AppTest::UseQuestions(int n) {
  std::string questions;
  // With n = 2 the file holds "Question number 1?" and "Question number 2?", a line each; with 0
  // it is empty.
  for (int k = 1; k <= n; ++k) questions += "Question number " + std::to_string(k) + "?\n";
  std::string folder = TempPath("program");
  std::filesystem::create_directories(folder);
  WriteFile(folder + "/PerQuest.txt", questions);
  SetProgramFolderForTesting(folder);
}

TestView::Counters& AppTest::UseTestForm(int section) {
  testForms[section] = true;
  // The first use creates counters at zero. A map does not move its elements, so the reference
  // stays good while other sections are added.
  return formCounters[section];
}

void AppTest::UseNoForm(int section) { testForms[section] = false; }

std::string AppTest::RecentEntry(const char* entry) {
  // QSettings objects on one file share their data within a process, so this sees what the
  // application has just set.
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Quarrymint", "Wortholio");
  return FileNameFromSetting(s.value(QStringLiteral("Recent File List/") + entry));
}

bool AppTest::HasRecentEntry(const char* entry) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Quarrymint", "Wortholio");
  return s.contains(QStringLiteral("Recent File List/") + entry);
}

void AppTest::SetRecentEntry(const char* entry, const std::string& value) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Quarrymint", "Wortholio");
  // The value is stored in the converted form that RecentEntry turns back into a file name.
  s.setValue(QStringLiteral("Recent File List/") + entry, SettingFromFileName(value));
}

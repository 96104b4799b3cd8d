#pragma once
// The program started in the test process: the real application, frame and
// document, with the desktop services answered by a FakeServices that hands
// the recent-file list and the active document to the application.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineEdit>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/LeftView.h"
#include "app/MainFrame.h"
#include "app/WortholioApp.h"
#include "document/WortholioDoc.h"
#include "platform/qt/View.h"
#include "tests/support/FakeServices.h"
#include "tests/support/qt/Dialogs.h"

class AppServices : public FakeServices {
 public:
  CDocument* GetActiveDocument() override;
  void AddToRecentFileList(const std::string& path) override;
  void SaveSettings() override;
  void Exit(int code) override;
  // "SaveSettings" and "Exit 0" in the order they came.
  std::vector<std::string> events;
};

// The application with the File Open dialog answered from a queue ("" cancels).
class TestApp : public CWortholioApp {
 public:
  explicit TestApp(SectionFormFactory forms) : CWortholioApp(std::move(forms)) {}
  std::deque<std::string> openAnswers;

 protected:
  bool DoPromptOpenFileName(std::string& path) override;
};

// A section form for the tests: an edit field, and counters of what the frame did to it.
class TestView : public QWidget, public CView {
 public:
  struct Counters {
    int created = 0;
    int destroyed = 0;
    int initialUpdates = 0;
    int commits = 0;
  };
  TestView(QWidget* parent, Counters* counters);
  ~TestView() override;
  QWidget* GetWidget() override { return this; }
  void OnInitialUpdate() override { ++m_counters->initialUpdates; }
  void CommitPendingEdit() override { ++m_counters->commits; }
  // Nothing to print: the print loop stops before any dialog.
  BOOL OnPreparePrinting(CPrintInfo*) override { return FALSE; }

  QLineEdit* m_edit;

 private:
  Counters* m_counters;
};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs InitInstance with the command line args, the application making the
  // forms of the section table but those the test put in their place.
  BOOL Start(const std::vector<std::string>& args = {});
  CMainFrame* Frame() const;
  CWortholioDoc* Doc() const;
  CLeftView* Tree() const { return Frame()->GetLeftView(); }
  // Lets queued calls (the tree's WM_SHOWSECTION) run.
  static void ProcessEvents();

  // A statement file written by the program, in the test's folder.
  std::string WriteStatement(const std::string& name);
  std::string TempPath(const std::string& name) const;
  // The documents folder of the private home, or a path in it.
  static std::string DocumentsPath(const std::string& name);
  // The program's temporary folder (TMPDIR) while the test runs.
  std::string TempFolder() const;
  static void WriteFile(const std::string& path, const std::string& content);
  // The program folder with a PerQuest.txt of n questions (the help pages are not there).
  void UseQuestions(int n);

  // TestViews in the right pane for a section.
  TestView::Counters& UseTestForm(int section);
  // No form for a section.
  void UseNoForm(int section);

  static std::string RecentEntry(const char* entry);
  static bool HasRecentEntry(const char* entry);
  static void SetRecentEntry(const char* entry, const std::string& value);

  AppServices services;
  QTemporaryDir dir;
  // The views count into these until the application is gone.
  std::map<int, TestView::Counters> formCounters;
  // The sections whose forms the test replaced: TestViews counting into
  // formCounters, or no form.
  std::map<int, bool> testForms;
  std::unique_ptr<TestApp> app;

 private:
  std::map<std::string, QByteArray> m_oldEnvironment;
};

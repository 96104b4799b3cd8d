// The real estate form as a user waits for it in the main window: opening the
// section with 0 to 20,000 properties (the form shown and painted), once
// right after the statement was opened and again on a later visit, Add on a
// form that already shows n tabs (one tab inserted and one record shown, so
// an Add should not grow with n), and emptying its tab control. Targets: the
// first visit at 20,000 properties in 120 ms, a later one in 5 ms; Add under
// 2 ms at every count; a later visit and an Add at 20,000 within 1.5 times
// their cost at one property; emptying linear in the tabs.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/WortholioApp.h"
#include "document/SectionIds.h"
#include "document/WortholioDoc.h"
#include "forms/FormIds.h"
#include "forms/TabbedFormView.h"
#include "platform/qt/Controls.h"
#include "platform/qt/SingleDocTemplate.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolCommandLine.h"

namespace {

class BenchServices : public FakeServices {
 public:
  CDocument* GetActiveDocument() override {
    CFrameWnd* frame = AfxGetMainWnd();
    return frame != nullptr ? frame->GetActiveDocument() : nullptr;
  }
};

// The program started on an empty statement, its window shown.
struct Program {
  BenchServices services;
  CWortholioApp app;
  Program() {
    app.SetCommandLine({});
    if (!app.InitInstance()) std::abort();
    Paint();
  }
  CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(app.m_pMainWnd); }
  CWortholioDoc* Doc() const { return dynamic_cast<CWortholioDoc*>(Frame()->GetActiveDocument()); }
  void Show(int section) {
    Frame()->WindowProc(WM_SHOWSECTION, static_cast<WPARAM>(section), 0);
    Paint();
  }
  // What the window shows after the section changed, painted.
  static void Paint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
};

Program& TheProgram() {
  static Program* program = new Program;  // lives to the end: Qt tears down first
  return *program;
}

std::string g_folder;

// A statement of n properties written by the program.
std::string StatementOf(int properties) {
  std::string path = g_folder + "properties-" + std::to_string(properties) + ".fis";
  CWortholioDoc doc;
  doc.m_arrRealEstate.resize(static_cast<std::size_t>(properties));
  if (!doc.OnSaveDocument(path)) std::abort();
  return path;
}

void OpenStatement(Program& program, const std::string& path) {
  program.Show(SECTION_YOUR_INFO);
  program.Doc()->SetModifiedFlag(FALSE);
  if (program.app.GetDocTemplate()->OpenDocumentFile(path) == nullptr) std::abort();
  program.Paint();
}

// The first visit after File Open: the form is built for the statement.
void BM_OpenRealEstateFormAfterOpen(benchmark::State& state) {
  Program& program = TheProgram();
  const std::string path = StatementOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    OpenStatement(program, path);
    state.ResumeTiming();
    program.Show(SECTION_REAL_ESTATE);
  }
  state.counters["tabs"] = static_cast<double>(program.Doc()->m_arrRealEstate.size());
}
BENCHMARK(BM_OpenRealEstateFormAfterOpen)
    ->Arg(0)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(20000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Coming back to the form from another section, nothing changed behind it.
void BM_OpenRealEstateFormAgain(benchmark::State& state) {
  Program& program = TheProgram();
  OpenStatement(program, StatementOf(static_cast<int>(state.range(0))));
  program.Show(SECTION_REAL_ESTATE);
  for (auto _ : state) {
    state.PauseTiming();
    program.Show(SECTION_YOUR_INFO);
    state.ResumeTiming();
    program.Show(SECTION_REAL_ESTATE);
  }
  state.counters["tabs"] = static_cast<double>(program.Doc()->m_arrRealEstate.size());
}
BENCHMARK(BM_OpenRealEstateFormAgain)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(20000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Add on the form the window shows; each run adds its iterations on top of
// the properties it starts with.
void BM_AddProperty(benchmark::State& state) {
  Program& program = TheProgram();
  OpenStatement(program, StatementOf(static_cast<int>(state.range(0))));
  program.Show(SECTION_REAL_ESTATE);
  auto* form = dynamic_cast<CTabbedFormView*>(program.Frame()->GetFormView());
  if (form == nullptr) {
    state.SkipWithError("no tabbed form");
    return;
  }
  for (auto _ : state) {
    form->OnAddRecord();
    program.Paint();
  }
  state.counters["tabs"] = static_cast<double>(form->GetRecordCount());
  program.Doc()->SetModifiedFlag(FALSE);
}
BENCHMARK(BM_AddProperty)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(20000)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

// Emptying the tab control of the form the window shows, filled with n tabs.
void BM_EmptyTabControl(benchmark::State& state) {
  Program& program = TheProgram();
  OpenStatement(program, StatementOf(0));
  program.Show(SECTION_REAL_ESTATE);
  auto* form = dynamic_cast<CTabbedFormView*>(program.Frame()->GetFormView());
  if (form == nullptr) {
    state.SkipWithError("no tabbed form");
    return;
  }
  CTabCtrl* tabs = form->GetTabCtrl(IDC_RECORD_TABS);
  const std::vector<std::string> captions(static_cast<std::size_t>(state.range(0)), "Property");
  for (auto _ : state) {
    state.PauseTiming();
    tabs->InsertItems(0, captions);
    program.Paint();
    state.ResumeTiming();
    tabs->DeleteAllItems();
    program.Paint();
  }
  state.counters["tabs"] = static_cast<double>(captions.size());
}
BENCHMARK(BM_EmptyTabControl)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(20000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> stop = ReadBenchmarkCommandLine("FormBench", argc, argv)) return *stop;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's settings go to a private folder, never the user's.
  TempFolder folder;
  g_folder = folder.Path();
  ::setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
  const std::string runtime = folder.File("runtime");
  ::mkdir(runtime.c_str(), 0700);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::_Exit(0);
}

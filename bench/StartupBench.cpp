// Start-up: from starting the program to its main window on the screen, with
// no statement (the first start) and with a typical statement named on the
// command line. Each iteration starts a fresh process of this harness, which
// runs the program's own start-up (the same steps as app/main.cpp) and reports
// when the main window was first exposed and when that exposure had been
// handled, i.e. painted. The time is taken from just before the process is
// started, so loading the libraries counts. Target: under 300 ms.
//
// Runs on the platform of QT_QPA_PLATFORM (offscreen when unset); for a real
// window server, e.g. QT_QPA_PLATFORM=xcb under Xvfb. Settings go to a
// private folder, so no recent statement of the user's is opened. Beside the
// mean it reports the median time to the painted window and the median of the
// process's peak resident memory (targets on Xvfb: 60 ms, 38 MiB).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/WortholioApp.h"
#include "platform/qt/FrameWnd.h"
#include "platform/qt/QtServices.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FisFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolCommandLine.h"

extern char** environ;

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// ---- the child: the program's start-up, timed

// The first start opens the help page; a benchmark must not start a browser.
class BenchServices : public QtServices {
 public:
  void OpenHelp(unsigned long, bool) override {}
};

// Notes the first exposure of the main window, and exits once it is handled.
class FirstWindowWatch : public QObject {
 public:
  long long mainNs = 0;
  long long exposedNs = 0;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || exposedNs != 0) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    CFrameWnd* frame = AfxGetMainWnd();
    if (window == nullptr || !window->isExposed()) return false;
    if (frame == nullptr || frame->windowHandle() != window) {
      std::printf("error another window came first: %s\n", qPrintable(window->objectName()));
      std::fflush(stdout);
      std::_Exit(1);
    }
    exposedNs = NowNs();
    // Runs after the exposure, and the paint it starts, have been handled.
    QTimer::singleShot(0, [this] {
      std::printf("%lld %lld %lld\n", mainNs, exposedNs, NowNs());
      std::fflush(stdout);
      std::_Exit(0);
    });
    return false;
  }
};

int RunChild(int argc, char** argv, long long mainNs) {
  QApplication application(argc, argv);
  SetProgramNames();
  FirstWindowWatch watch;
  watch.mainNs = mainNs;
  application.installEventFilter(&watch);
  BenchServices services;
  SetServices(&services);
  PrepareStatementPrinting();
  CWortholioApp theApp;
  std::vector<std::string> args;
  if (argc > 2) args.push_back(argv[2]);
  theApp.SetCommandLine(args);
  theApp.Run();
  std::printf("error the program ended without showing its window\n");
  return 1;
}

// ---- the parent: one process per iteration

struct Times {
  double toMainMs = 0;
  double toExposedMs = 0;
  double toPaintedMs = 0;
  double peakMiB = 0;
};

bool StartOnce(const std::string& statement, Times& times, std::string& error) {
  int fds[2];
  if (::pipe(fds) != 0) {
    error = "no pipe";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string self = "/proc/self/exe", child = "--child";
  std::vector<char*> argv{self.data(), child.data()};
  std::string file = statement;
  if (!file.empty()) argv.push_back(file.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const long long startNs = NowNs();
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    error = "cannot start the program";
    return false;
  }
  std::string out;
  char buffer[256];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  long long mainNs = 0, exposedNs = 0, paintedNs = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(out.c_str(), "%lld %lld %lld", &mainNs, &exposedNs, &paintedNs) != 3) {
    error = out.empty() ? "the program failed" : out;
    return false;
  }
  times.toMainMs = static_cast<double>(mainNs - startNs) / 1e6;
  times.toExposedMs = static_cast<double>(exposedNs - startNs) / 1e6;
  times.toPaintedMs = static_cast<double>(paintedNs - startNs) / 1e6;
  times.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return true;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void StartToFirstWindow(benchmark::State& state, const std::string& statement) {
  Times sum;
  std::vector<double> painted, peak;
  for (auto _ : state) {
    Times t;
    std::string error;
    if (!StartOnce(statement, t, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(t.toPaintedMs / 1000);
    sum.toMainMs += t.toMainMs;
    sum.toExposedMs += t.toExposedMs;
    sum.toPaintedMs += t.toPaintedMs;
    painted.push_back(t.toPaintedMs);
    peak.push_back(t.peakMiB);
  }
  const double n = static_cast<double>(state.iterations() ? state.iterations() : 1);
  state.counters["to_main_ms"] = sum.toMainMs / n;
  state.counters["to_exposed_ms"] = sum.toExposedMs / n;
  state.counters["median_ms"] = Median(painted);
  state.counters["peak_MiB"] = Median(peak);
}

std::string g_typical;

void BM_StartToFirstWindowEmpty(benchmark::State& state) { StartToFirstWindow(state, ""); }
BENCHMARK(BM_StartToFirstWindowEmpty)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_StartToFirstWindowTypical(benchmark::State& state) { StartToFirstWindow(state, g_typical); }
BENCHMARK(BM_StartToFirstWindowTypical)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const long long mainNs = NowNs();
  if (argc >= 2 && std::string(argv[1]) == "--child") return RunChild(argc, argv, mainNs);
  if (std::optional<int> stop = ReadBenchmarkCommandLine("StartupBench", argc, argv)) return *stop;

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TempFolder folder;
  ::setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
  const std::string runtime = folder.File("runtime");
  ::mkdir(runtime.c_str(), 0700);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  {
    FakeServices services;  // the fixtures' records need services
    g_typical = folder.Write("typical.fis", TypicalImage()->Encode());
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Adding a property to the real estate form that already shows n of them:
// one tab is inserted and one record shown, so the time of an Add should not
// grow with n (the 200th as quick as the first).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "document/WortholioDoc.h"
#include "forms/RealEstateView.h"
#include "tests/support/FakeServices.h"

namespace {

void BM_AddProperty(benchmark::State& state) {
  FakeServices services;
  CWortholioDoc doc;
  doc.m_arrRealEstate.resize(static_cast<std::size_t>(state.range(0)));
  CRealEstateView view(nullptr);
  view.SetDocument(&doc);
  view.OnInitialUpdate();
  view.resize(540, 480);
  view.show();
  for (auto _ : state) view.OnAddRecord();
  state.counters["tabs"] = static_cast<double>(view.GetRecordCount());
}
// Each run adds its iterations on top of the properties it starts with.
BENCHMARK(BM_AddProperty)
    ->Arg(0)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

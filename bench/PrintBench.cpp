// Printing: planning the pages of a statement with every schedule full and
// its properties, and the whole job rendered to a 1200 dpi US Letter PDF
// through the print job and the page printers, as Print does; the same for
// the blank statement. Target: the whole job of every schedule full and 200
// properties (half as many contingent ones) under a second, growing linearly
// with the properties (50 to 1,000; 1,000 in 0.35 s of CPU). The sideways
// real-estate pages are measured alone as well, and a property with a 1 MB
// description (under 0.2 s, and at most twice the time of a short one: text
// off the sheet is neither laid out nor drawn).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <optional>

#include "document/QuestionList.h"
#include "document/WortholioDoc.h"
#include "platform/core/ProgramFolder.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QPainterDC.h"
#include "print/BankLogo.h"
#include "print/PagePrinters.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Statements.h"
#include "tests/support/ToolCommandLine.h"

namespace {

// Every schedule full, and properties whose texts wrap with half as many
// contingent ones.
void FillStatement(CWortholioDoc& doc, int properties) {
  statements::AnswerRequired(doc);
  SetFieldText(doc.m_Borrower.szName, "Ann Smith");
  statements::EverySchedule(doc);
  statements::AddWrappingRealEstate(doc, properties);
  doc.m_nPrintPurpose = PURPOSE_COMMERCIAL_LOAN;
}

// Plans the pages of a statement of state.range(0) properties, filled by fill, each iteration.
void PlanEachIteration(benchmark::State& state, void (*fill)(CWortholioDoc&, int)) {
  FakeServices services;
  CWortholioDoc doc;
  fill(doc, static_cast<int>(state.range(0)));
  int pages = 0;
  for (auto _ : state) {
    CStatementPrintJob job(&doc);
    pages = job.PaginateStatement();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}

void BM_PlanStatement(benchmark::State& state) { PlanEachIteration(state, &FillStatement); }
BENCHMARK(BM_PlanStatement)->Arg(200);

// The whole job to a PDF, as Print does; returns the pages, or 0 when the
// PDF could not be written.
int RenderToPdf(CWortholioDoc& doc, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  SetUpPrinter(printer);
  printer.setResolution(1200);
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  CStatementPrintJob job(&doc);
  const int pages = job.PaginateStatement();
  {
    CQPainterDC dc(&painter);
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) printer.newPage();
      job.PrintPage(page, &dc);
    }
  }
  painter.end();
  return pages;
}

// Renders a statement of state.range(0) properties, filled by fill, each iteration.
void RenderEachIteration(benchmark::State& state, void (*fill)(CWortholioDoc&, int)) {
  FakeServices services;
  CWortholioDoc doc;
  services.activeDocument = &doc;
  fill(doc, static_cast<int>(state.range(0)));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("statement.pdf"));
  int pages = 0;
  for (auto _ : state) {
    pages = RenderToPdf(doc, path);
    if (pages == 0) {
      state.SkipWithError("the PDF could not be written");
      break;
    }
  }
  state.counters["pages"] = pages;
  state.SetItemsProcessed(state.iterations() * pages);
  state.SetComplexityN(state.range(0));
}

void BM_RenderStatementToPdf(benchmark::State& state) {
  RenderEachIteration(state, &FillStatement);
}
BENCHMARK(BM_RenderStatementToPdf)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One property whose description is state.range(0) bytes of words, wrapped
// over the sideways pages.
void FillLongDescription(CWortholioDoc& doc, int bytes) {
  statements::AnswerRequired(doc);
  SetFieldText(doc.m_Borrower.szName, "Ann Smith");
  statements::AddWrappingRealEstate(doc, 1);
  std::string& text = doc.m_arrRealEstate.front().m_strDescription;
  text.clear();
  static const char* const words[] = {"house ", "on ",       "a ",       "long ", "street\n",
                                      "with ",  "gardens, ", "garages ", "and ",  "outbuildings "};
  for (std::size_t i = 0; text.size() < static_cast<std::size_t>(bytes); ++i)
    text += words[i % std::size(words)];
}

void BM_RenderLongDescriptionToPdf(benchmark::State& state) {
  RenderEachIteration(state, &FillLongDescription);
}
// 100 bytes: the same statement with a short description, to set the 1 MB one against.
BENCHMARK(BM_RenderLongDescriptionToPdf)->Arg(100)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The blank statement's own job (it starts its document and pages) to a PDF.
void BM_RenderBlankStatementToPdf(benchmark::State& state) {
  FakeServices services;
  GlobalQuestionList();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("blank.pdf"));
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SetUpPrinter(printer);
    printer.setResolution(1200);
    {
      CQPainterDC dc(&printer);
      PrintBlankStatement(&dc, BankFilesIn(GetProgramFolder()));
    }
    if (printer.printerState() == QPrinter::Error) {
      state.SkipWithError("the PDF could not be written");
      break;
    }
  }
}
BENCHMARK(BM_RenderBlankStatementToPdf)->Unit(benchmark::kMillisecond);

void FillRealEstate(CWortholioDoc& doc, int properties) {
  statements::AnswerRequired(doc);
  SetFieldText(doc.m_Borrower.szName, "Ann Smith");
  statements::AddWrappingRealEstate(doc, properties);
}

void BM_PlanRealEstateStatement(benchmark::State& state) {
  PlanEachIteration(state, &FillRealEstate);
}
BENCHMARK(BM_PlanRealEstateStatement)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity();

void BM_RenderRealEstateStatementToPdf(benchmark::State& state) {
  RenderEachIteration(state, &FillRealEstate);
}
BENCHMARK(BM_RenderRealEstateStatementToPdf)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> stop = ReadBenchmarkCommandLine("PrintBench", argc, argv)) return *stop;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

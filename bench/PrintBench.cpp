// Printing the filled statement: planning the pages of a statement with every
// schedule full and 60 properties, and the whole job rendered to a 1200 dpi
// US Letter PDF through the print job and the page printers, as Print does.
// Target: the whole job under a second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "document/WortholioDoc.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QPainterDC.h"
#include "print/StatementPrintJob.h"
#include "tests/support/Statements.h"
#include "tests/support/FakeServices.h"

namespace {

void FillStatement(CWortholioDoc& doc) {
  statements::AnswerRequired(doc);
  SetFieldText(doc.m_Borrower.szName, "Ann Smith");
  statements::EverySchedule(doc);
  statements::AddRealEstate(doc, 60);
  statements::AddContingentRealEstate(doc, 6);
  doc.m_nPrintPurpose = PURPOSE_COMMERCIAL_LOAN;
}

void BM_PlanStatement(benchmark::State& state) {
  FakeServices services;
  CWortholioDoc doc;
  FillStatement(doc);
  int pages = 0;
  for (auto _ : state) {
    CStatementPrintJob job(&doc);
    pages = job.PaginateStatement();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PlanStatement);

void BM_RenderStatementToPdf(benchmark::State& state) {
  FakeServices services;
  CWortholioDoc doc;
  services.activeDocument = &doc;
  FillStatement(doc);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("statement.pdf"));
  int pages = 0;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SetUpPrinter(printer);
    printer.setResolution(1200);
    QPainter painter;
    if (!painter.begin(&printer)) {
      state.SkipWithError("the PDF could not be written");
      break;
    }
    CStatementPrintJob job(&doc);
    pages = job.PaginateStatement();
    {
      CQPainterDC dc(&painter);
      for (int page = 1; page <= pages; ++page) {
        if (page > 1) printer.newPage();
        job.PrintPage(page, &dc);
      }
    }
    painter.end();
  }
  state.counters["pages"] = pages;
  state.SetItemsProcessed(state.iterations() * pages);
}
BENCHMARK(BM_RenderStatementToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

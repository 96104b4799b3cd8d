// render-statement [--purpose 1-4] [--date M/D/YYYY] [--questions FILE] STATEMENT.fis OUT.pdf
// render-statement [--questions FILE] --blank OUT.pdf
//
// Opens a statement file exactly as the program does and renders the filled
// statement to a US Letter PDF at 1200 dpi through the program's print job and
// page printers (the print blockers and the print-purpose dialog are passed
// over: the purpose and date come from the arguments), or renders the blank
// statement. Prints the number of pages written. Exit codes: 0 written, 2 the
// statement was refused or could not be read, 3 the PDF could not be written,
// 64 wrong arguments.
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "document/QuestionList.h"
#include "document/WortholioDoc.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Services.h"
#include "platform/qt/PrintLoop.h"
#include "platform/qt/QPainterDC.h"
#include "platform/qt/QtText.h"
#include "print/BankLogo.h"
#include "print/DocumentPrinting.h"
#include "print/PagePrinters.h"
#include "print/StatementPrintJob.h"
#include "tests/support/ToolCommandLine.h"
#include "tests/support/ToolServices.h"

namespace {

// The blank statement runs its own job on the DC: count the sheets it starts
// and notice whether the PDF writer took them.
class CountingDC : public CQPainterDC {
 public:
  using CQPainterDC::CQPainterDC;
  int pages = 0;
  bool failed = false;

 protected:
  int DoStartDoc(const std::string& name) override { return Check(CQPainterDC::DoStartDoc(name)); }
  int DoStartPage() override {
    int r = Check(CQPainterDC::DoStartPage());
    if (r > 0) ++pages;
    return r;
  }
  int DoEndPage() override { return Check(CQPainterDC::DoEndPage()); }
  int DoEndDoc() override { return Check(CQPainterDC::DoEndDoc()); }

 private:
  int Check(int r) {
    if (r <= 0) failed = true;
    return r;
  }
};

const char kUsage[] =
    "usage: render-statement [--purpose 1-4] [--date M/D/YYYY] [--questions FILE] "
    "STATEMENT.fis OUT.pdf\n"
    "       render-statement [--questions FILE] --blank OUT.pdf\n";

bool ParseDate(const std::string& text, AsOfDate& date) {
  int m = 0, d = 0, y = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d%c", &m, &d, &y, &tail) != 3) return false;
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return false;
  date = AsOfDate{m, d, y};
  return true;
}

void SetUpPdf(QPrinter& printer, const std::string& out) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromLocal8Bit(out.c_str()));
  SetUpPrinter(printer);
  printer.setResolution(1200);
}

int RenderBlank(const std::string& out) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, out);
  int pages = 0;
  bool failed = false;
  {
    CountingDC dc(&printer);
    PrintBlankStatement(&dc, BankFilesIn(GetProgramFolder()));
    pages = dc.pages;
    failed = dc.failed || pages == 0;
  }
  if (failed || printer.printerState() == QPrinter::Error) {
    std::fprintf(stderr, "render-statement: %s could not be written\n", out.c_str());
    return 3;
  }
  std::printf("%d pages written to %s\n", pages, out.c_str());
  return 0;
}

int RenderFilled(CWortholioDoc& doc, const std::string& out) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, out);
  QPainter painter;
  if (!painter.begin(&printer)) {
    std::fprintf(stderr, "render-statement: %s could not be written\n", out.c_str());
    return 3;
  }
  // The print entry's own steps after the dialog: the job, its plan, each page.
  CStatementPrintJob job(&doc);
  const int pages = job.PaginateStatement();
  bool ok = true;
  {
    CQPainterDC dc(&painter);
    for (int page = 1; page <= pages && ok; ++page) {
      if (page > 1 && !printer.newPage()) ok = false;
      if (ok && !job.PrintPage(page, &dc)) ok = false;
    }
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) ok = false;
  if (!ok) {
    std::fprintf(stderr, "render-statement: %s could not be written\n", out.c_str());
    return 3;
  }
  std::printf("%d pages written to %s\n", pages, out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  InstallStatementPrinting(BankFilesIn(GetProgramFolder()));
  ToolCommandLine line(kUsage, {.withValue = {"--purpose", "--date", "--questions", "--blank"}});
  if (std::optional<int> stop = line.Read(argc, argv)) return *stop;
  const std::string questions = line.Value("--questions"), blankOut = line.Value("--blank");
  int purpose = 0;
  if (line.Has("--purpose")) {
    const std::string v = line.Value("--purpose");
    if (v.size() != 1 || v[0] < '1' || v[0] > '4') return line.Refuse();
    purpose = v[0] - '0';
  }
  AsOfDate date{};
  const bool haveDate = line.Has("--date");
  if (haveDate && !ParseDate(line.Value("--date"), date)) return line.Refuse();
  const std::vector<std::string>& positional = line.Arguments();
  if (blankOut.empty() ? positional.size() != 2 : !positional.empty()) return line.Refuse();
  if (!blankOut.empty() && (purpose != 0 || haveDate)) return line.Refuse();

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ToolServices services("render-statement");
  SetServices(&services);

  int code = 0;
  if (!blankOut.empty()) {
    GlobalQuestionList();
    if (!questions.empty()) GlobalQuestionList().LoadQuestions(questions);
    code = RenderBlank(blankOut);
  } else {
    const std::string& statement = positional[0];
    const std::string& out = positional[1];
    CWortholioDoc doc;
    services.document = &doc;
    if (!questions.empty()) doc.m_Questions.LoadQuestions(questions);
    if (!doc.OpenDocumentFile(statement)) {
      code = 2;
    } else {
      if (purpose != 0) doc.m_nPrintPurpose = purpose;
      if (haveDate) doc.m_AsOfDate = date;
      code = RenderFilled(doc, out);
    }
    services.document = nullptr;
  }
  SetServices(nullptr);
  std::fflush(stdout);
  return code;
}

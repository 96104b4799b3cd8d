// Opening and saving statements: a typical one and one with many real-estate
// records, in memory (the archive over a buffer) and through files (the
// program's open and its atomic save, fsync included), all with the program's
// own services and clock. Open and save are timed apart; a save waits mostly
// for its two syncs, so its CPU time is shown beside the wall time. Target:
// 1,000 properties and 1,000 contingent ones open in 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/core/Archive.h"
#include "platform/qt/QtServices.h"
#include "tests/support/ToolCommandLine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the same statement for a given count on every run, so timings can be compared. Each
// property brings a contingent one: properties = 1000 stores 2,000 real-estate records.
void Fill(CWortholioDoc& d, int properties) {
  SetFieldText(d.m_Borrower.szName, "Ann Smith");
  SetFieldText(d.m_Spouse.szName, "Bob Smith");
  d.m_nCashAccountCount = 3;
  d.m_nInvestmentCount = 4;
  // Only the counts are set for these sections; their records keep what the document already
  // holds.
  d.m_nReceivableCount = d.m_nLifePolicyCount = d.m_nVehicleCount = 2;
  d.m_nCreditCardCount = d.m_nBankNoteCount = d.m_nOtherNoteCount = d.m_nContingentCount = 2;
  for (int i = 0; i < 3; ++i) {
    SetFieldText(d.m_aCashAccounts[i].szInstitution, "Bank " + std::to_string(i));
    // The balances are 0, 1000 and 2000, so the first account has a name but a zero balance.
    d.m_aCashAccounts[i].nBalance = 1000 * i;
  }
  for (int i = 0; i < 4; ++i) {
    SetFieldText(d.m_aInvestments[i].szDescription, "Fund " + std::to_string(i));
    d.m_aInvestments[i].dMarketValue = 1234.5 * i;
  }
  for (auto& q : d.m_aLegalAnswers) q.nAnswer = LEGAL_NO;
  // Both lists are emptied first, so they end with exactly the requested number of records
  // whatever the document held before.
  d.m_arrRealEstate.clear();
  d.m_arrContingentRealEstate.clear();
  for (int i = 0; i < properties; ++i) {
    CREData r;
    r.m_strDescription = "House " + std::to_string(i) + " on a long street name";
    r.m_strLienholder = "Home Loans Inc";
    r.m_nAppraisedValue = 200000 + i;
    r.m_nMortgageBalance = 90000;
    d.m_arrRealEstate.push_back(r);
    CREContData c;
    c.m_strDescription = "Warehouse " + std::to_string(i) + "\n12 Dock Road";
    c.m_strPropertyType = "Commercial";
    c.m_strProjectComments = "Leased until 2030";
    c.m_nMortgageBalance = 300000;
    // The element is added empty and then filled in place through CopyFrom.
    d.m_arrContingentRealEstate.emplace_back();
    d.m_arrContingentRealEstate.back().CopyFrom(c);
  }
  d.m_Professionals.m_strCPAName = "Pat Numbers";
  d.m_strEmail = "ann@example.com";
}

// Serializes into a new buffer on each call, so a timed save includes growing that buffer from
// empty.
Bytes Store(CWortholioDoc& d) {
  Bytes out;
  CArchive ar(out);
  d.Serialize(ar);
  return out;
}

// A private temporary folder that lives as long as the object and is removed with everything in
// it.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wortho-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable copy that ends
    // in a null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    path = name.data();
  }
  ~Folder() {
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// A typical statement: a few records in every section and three properties.
constexpr int kTypicalProperties = 3;

// Reads a stored statement of state.range(0) properties each iteration, and
// stores it again when alsoSave.
void OpenEachIteration(benchmark::State& state, bool alsoSave) {
  CWortholioDoc source;
  Fill(source, static_cast<int>(state.range(0)));
  Bytes file = Store(source);
  // One document takes all the reads: from the second iteration on, each read goes into a document
  // that has already been loaded.
  CWortholioDoc doc;
  for (auto _ : state) {
    // A new archive per iteration starts again at the first byte of the stored statement.
    CArchive ar(file.data(), file.size());
    doc.Serialize(ar);
    benchmark::DoNotOptimize(doc.m_arrRealEstate.data());
    if (alsoSave) {
      Bytes out = Store(doc);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetComplexityN(state.range(0));
  // Counts the stored size once per iteration, also when alsoSave writes the statement again: 50
  // iterations over 1,000 bytes give 50,000.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_OpenInMemory(benchmark::State& state) { OpenEachIteration(state, false); }
// Runs with 3, 10, 100 and 1000 properties and fits the times to a straight line in that count.
BENCHMARK(BM_OpenInMemory)
    ->Arg(kTypicalProperties)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_SaveInMemory(benchmark::State& state) {
  CWortholioDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  std::size_t size = 0;
  for (auto _ : state) {
    Bytes out = Store(doc);
    // The size is known only after a store; the document does not change, so the last value holds
    // for every iteration.
    size = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_SaveInMemory)
    ->Arg(kTypicalProperties)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// Set against BM_OpenInMemory at the same count, this shows what the extra store adds.
void BM_OpenAndSaveInMemory(benchmark::State& state) { OpenEachIteration(state, true); }
BENCHMARK(BM_OpenAndSaveInMemory)
    ->Arg(kTypicalProperties)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_OpenFile(benchmark::State& state) {
  Folder folder;
  std::string path = folder.path + "/statement.fis";
  CWortholioDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  // The file is written once, outside the timing. After an error is reported here, the loop below
  // runs zero times.
  if (!doc.OnSaveDocument(path)) state.SkipWithError("cannot write the statement");
  for (auto _ : state) benchmark::DoNotOptimize(doc.OpenDocumentFile(path));
}
BENCHMARK(BM_OpenFile)->Arg(kTypicalProperties)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SaveFile(benchmark::State& state) {
  Folder folder;
  std::string path = folder.path + "/statement.fis";
  CWortholioDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  // Every iteration saves to the same path, so all saves after the first meet an existing
  // statement.
  for (auto _ : state) benchmark::DoNotOptimize(doc.OnSaveDocument(path));
}
// Wall time decides how many iterations run; CPU time would leave out the waits for the disk and
// ask for far more of them.
BENCHMARK(BM_SaveFile)
    ->Arg(kTypicalProperties)
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // A returned value is the exit code and ends the program before Qt or the services are set up.
  if (std::optional<int> stop = ReadBenchmarkCommandLine("FileBench", argc, argv)) return *stop;
  QCoreApplication app(argc, argv);
  QtServices services;
  SetServices(&services);
  // Initialize takes the options it knows out of argv, so whatever is left is reported as
  // unrecognized and ends the run with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The services are a local of main, so the global pointer is cleared before they are destroyed.
  SetServices(nullptr);
  return 0;
}

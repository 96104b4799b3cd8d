// Opens the fuzzer's bytes as a statement file, exactly as the program opens
// one, then checks what every later step relies on: the counts stay inside
// their arrays, a failed open leaves a new statement and says so once, and a
// statement that opened saves and reopens to the same bytes.
#include <cstdint>
#include <vector>

#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Archive.h"
#include "tests/support/FakeServices.h"

namespace {

void CheckCounts(const CWortholioDoc& d) {
  const int32 counts[] = {d.m_nCashAccountCount, d.m_nReceivableCount, d.m_nLifePolicyCount,
                          d.m_nVehicleCount,     d.m_nCreditCardCount, d.m_nBankNoteCount,
                          d.m_nOtherNoteCount,   d.m_nContingentCount};
  for (int32 c : counts) CHECK(c >= 1 && c <= kMaxRecords);
  CHECK(d.m_nInvestmentCount >= 1 && d.m_nInvestmentCount <= kMaxInvestments);
}

std::vector<std::uint8_t> Store(CWortholioDoc& d) {
  std::vector<std::uint8_t> out;
  CArchive ar(out);
  d.Serialize(ar);
  return out;
}

void Load(CWortholioDoc& d, const std::vector<std::uint8_t>& bytes) {
  CArchive ar(bytes.data(), bytes.size());
  d.Serialize(ar);  // a file this program wrote must read without an exception
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FakeServices* services = new FakeServices();
  static CWortholioDoc* doc = new CWortholioDoc();
  static CWortholioDoc* other = new CWortholioDoc();

  const std::string path = fuzz::WriteScratchFile("statement.fis", data, size);
  services->messages.clear();
  BOOL opened = doc->OpenDocumentFile(path);
  CheckCounts(*doc);
  // The totals that walk the fixed arrays by their counts, and the blockers.
  // (Overflow of the amounts themselves is the totals' own matter.)
  volatile double sink = static_cast<double>(GetCashTotal(doc)) + GetReceivablesTotal(doc) +
                         GetLifeInsuranceTotal(doc) + GetMarketableTotal(doc) +
                         CountNonRetirementInvestments(doc) + CountRetirementInvestments(doc) +
                         GetCreditCardPaymentTotal(doc) + GetOtherLoanPaymentTotal(doc) +
                         GetPrintBlockers(doc) + CountCardAndNoteNames(doc);
  (void)sink;

  if (!opened) {
    CHECK(services->messages.size() == 1);
    CHECK(doc->GetPathName().empty());
    CHECK(!doc->IsModified());
    CHECK(doc->m_arrRealEstate.empty() && doc->m_arrContingentRealEstate.empty());
    return 0;
  }
  CHECK(services->messages.empty());
  CHECK(!doc->GetPathName().empty());

  // Saved, the statement reads back; from the second save on nothing changes
  // (the first load of an older file keeps investment slots a 2.6 load frees).
  std::vector<std::uint8_t> first = Store(*doc);
  Load(*other, first);
  CheckCounts(*other);
  std::vector<std::uint8_t> second = Store(*other);
  if (doc->m_dLoadedVersion >= 2.399) CHECK(first == second);
  Load(*other, second);
  CHECK(Store(*other) == second);
  return 0;
}

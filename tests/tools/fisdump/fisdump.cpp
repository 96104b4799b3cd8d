// fisdump [--questions FILE] [--save OUT.fis] STATEMENT.fis
//
// Opens a statement file exactly as the program does and prints the loaded
// statement as one JSON object: every stored member under its name, all slots
// of every array, the record objects, the section totals and the print
// blockers. Exit codes: 0 opened, 2 version refused, 3 file damaged or
// unreadable, 4 --save failed, 64 wrong arguments.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "document/Records.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/Codepage.h"
#include "platform/core/Services.h"
#include "tests/support/ToolServices.h"

namespace {

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out += "\"";
  return out;
}

// A small pretty-printing writer: objects one member a line, arrays of
// numbers on one line. It writes to its file as it goes, so that a statement of
// a million records is never held whole as text.
class JsonWriter {
 public:
  explicit JsonWriter(std::FILE* file) : m_file(file) {}
  ~JsonWriter() { Flush(); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject() { Open('{', false); }
  void EndObject() { Close('}'); }
  void BeginArray(bool oneLine = false) { Open('[', oneLine); }
  void EndArray() { Close(']'); }
  void Key(const std::string& key) {
    Separate();
    m_out += JsonString(key) + ": ";
    m_afterKey = true;
  }
  void Raw(const std::string& value) {
    Separate();
    m_out += value;
    if (m_out.size() >= kChunk) Flush();
  }
  void Flush() {
    std::fwrite(m_out.data(), 1, m_out.size(), m_file);
    m_out.clear();
  }
  void Int(long long v) { Raw(std::to_string(v)); }
  void Bool(bool v) { Raw(v ? "true" : "false"); }
  void Double(double v) {
    if (!std::isfinite(v)) return Raw("null");
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    Raw(buf);
  }
  // A single-byte text of the document.
  void String(const std::string& cp1252) { Raw(JsonString(Cp1252ToUtf8(cp1252))); }
  template <std::size_t N>
  void Text(const char (&field)[N]) {
    String(FieldText(field));
  }

 private:
  struct Level {
    bool first = true;
    bool oneLine = false;
  };
  void Separate() {
    if (m_afterKey) {
      m_afterKey = false;
      return;
    }
    if (m_levels.empty()) return;
    Level& l = m_levels.back();
    const bool first = l.first;
    if (!first) m_out += ",";
    l.first = false;
    if (l.oneLine) {
      if (!first) m_out += " ";
    } else {
      Newline(m_levels.size());
    }
  }
  void Open(char c, bool oneLine) {
    Separate();
    m_out.push_back(c);
    m_levels.push_back({true, oneLine});
  }
  void Close(char c) {
    Level l = m_levels.back();
    m_levels.pop_back();
    if (!l.oneLine && !l.first) Newline(m_levels.size());
    m_out.push_back(c);
  }
  void Newline(std::size_t depth) {
    m_out += "\n";
    m_out.append(2 * depth, ' ');
  }
  static constexpr std::size_t kChunk = 1 << 16;
  std::FILE* m_file;
  std::string m_out;
  std::vector<Level> m_levels;
  bool m_afterKey = false;
};

#define TEXT(f) (w.Key(#f), w.Text(r.f))
#define NUM(f) (w.Key(#f), w.Int(r.f))
#define DBL(f) (w.Key(#f), w.Double(r.f))

template <typename T, std::size_t N, typename F>
void Records(JsonWriter& w, const char* name, const T (&a)[N], F each) {
  w.Key(name);
  w.BeginArray();
  for (const T& r : a) {
    w.BeginObject();
    each(w, r);
    w.EndObject();
  }
  w.EndArray();
}

template <std::size_t N>
void Ints(JsonWriter& w, const char* name, const int32 (&a)[N]) {
  w.Key(name);
  w.BeginArray(true);
  for (int32 v : a) w.Int(v);
  w.EndArray();
}

void Person(JsonWriter& w, const PersonInfo& r) {
  TEXT(szName);
  TEXT(szAddress);
  TEXT(szCity);
  TEXT(szState);
  TEXT(szZip);
  TEXT(szHomePhone);
  TEXT(szBirthDate);
  TEXT(szSocialSecurity);
  TEXT(szDriversLicense);
  TEXT(szEmployer);
  TEXT(szWorkPhone);
  TEXT(szPosition);
  TEXT(szYearsEmployed);
  NUM(bHasWill);
  TEXT(szExecutor);
}

void SourceColumn(JsonWriter& w, const char* name, const CashSourceColumn& r) {
  w.Key(name);
  w.BeginObject();
  NUM(nYear);
  Ints(w, "anAmounts", r.anAmounts);
  w.EndObject();
}

void UseColumn(JsonWriter& w, const char* name, const CashUseColumn& r) {
  w.Key(name);
  w.BeginObject();
  NUM(nYear);
  Ints(w, "anAmounts", r.anAmounts);
  w.EndObject();
}

void MainBlock(JsonWriter& w, const CWortholioDoc& d) {
  w.Key("m_Borrower");
  w.BeginObject();
  Person(w, d.m_Borrower);
  w.EndObject();
  w.Key("m_Spouse");
  w.BeginObject();
  Person(w, d.m_Spouse);
  w.EndObject();
  Records(w, "m_aCashAccounts", d.m_aCashAccounts, [](JsonWriter& w, const CashAccount& r) {
    TEXT(szInstitution);
    TEXT(szAddress);
    TEXT(szAccountType);
    TEXT(szAccountNumber);
    NUM(nBalance);
  });
  w.Key("m_nCashAccountCount");
  w.Int(d.m_nCashAccountCount);
  Records(w, "m_aInvestments", d.m_aInvestments, [](JsonWriter& w, const Investment& r) {
    NUM(nType);
    DBL(dQuantity);
    TEXT(szDescription);
    NUM(bMarketable);
    TEXT(szExchange);
    TEXT(szSymbol);
    DBL(dSharePrice);
    DBL(dMarketValue);
    NUM(nIncome);
    TEXT(szRegisteredTo);
    TEXT(szPledgedTo);
  });
  w.Key("m_nInvestmentCount");
  w.Int(d.m_nInvestmentCount);
  Records(w, "m_aReceivables", d.m_aReceivables, [](JsonWriter& w, const Receivable& r) {
    TEXT(szDebtorName);
    TEXT(szDebtorAddress);
    NUM(bRelated);
    TEXT(szOriginationDate);
    TEXT(szPayoffDate);
    TEXT(szCollateral);
    TEXT(szDebtNature);
    NUM(nAmountOwing);
  });
  w.Key("m_nReceivableCount");
  w.Int(d.m_nReceivableCount);
  Records(w, "m_aLifePolicies", d.m_aLifePolicies, [](JsonWriter& w, const LifePolicy& r) {
    TEXT(szCompany);
    TEXT(szBeneficiary);
    TEXT(szInsured);
    NUM(bPledged);
    NUM(nFaceAmount);
    NUM(nCashValue);
    NUM(nLoanAmount);
    NUM(nNetCashValue);
  });
  w.Key("m_nLifePolicyCount");
  w.Int(d.m_nLifePolicyCount);
  Records(w, "m_aVehicles", d.m_aVehicles, [](JsonWriter& w, const Vehicle& r) {
    TEXT(szModelYear);
    TEXT(szMake);
    NUM(nPresentValue);
    TEXT(szLienHolder);
    NUM(nLoanBalance);
    NUM(nPayment);
    NUM(nPaymentKind);
  });
  w.Key("m_nVehicleCount");
  w.Int(d.m_nVehicleCount);
  auto assetLine = [](JsonWriter& w, const AssetLine& r) {
    TEXT(szDescription);
    NUM(nValue);
  };
  Records(w, "m_aPersonalProperty", d.m_aPersonalProperty, assetLine);
  Records(w, "m_aBusinessAssets", d.m_aBusinessAssets, assetLine);
  Records(w, "m_aOtherAssets", d.m_aOtherAssets, assetLine);
  Records(w, "m_aCreditCards", d.m_aCreditCards, [](JsonWriter& w, const CreditCard& r) {
    TEXT(szCardName);
    TEXT(szMemberSince);
    NUM(nCreditLimit);
    NUM(nBalance);
    NUM(nPayment);
    NUM(nPaymentKind);
  });
  w.Key("m_nCreditCardCount");
  w.Int(d.m_nCreditCardCount);
  Records(w, "m_aBankNotes", d.m_aBankNotes, [](JsonWriter& w, const BankNote& r) {
    TEXT(szBankName);
    TEXT(szBankAddress);
    TEXT(szDateOpened);
    TEXT(szMaturityDate);
    NUM(nOriginalAmount);
    NUM(nBalance);
    TEXT(szCollateral);
    NUM(nPayment);
    NUM(nPaymentKind);
  });
  w.Key("m_nBankNoteCount");
  w.Int(d.m_nBankNoteCount);
  Records(w, "m_aOtherNotes", d.m_aOtherNotes, [](JsonWriter& w, const OtherNote& r) {
    TEXT(szAccountName);
    TEXT(szDateOpened);
    NUM(nCreditLimit);
    NUM(nBalance);
    NUM(nPayment);
    NUM(nPaymentKind);
  });
  w.Key("m_nOtherNoteCount");
  w.Int(d.m_nOtherNoteCount);
  w.Key("m_nIncomeTaxDebt");
  w.Int(d.m_nIncomeTaxDebt);
  w.Key("m_nOtherTaxDebt");
  w.Int(d.m_nOtherTaxDebt);
  Records(w, "m_aOtherLiabilities", d.m_aOtherLiabilities,
          [](JsonWriter& w, const OtherLiability& r) {
            TEXT(szDescription);
            NUM(nBalance);
            NUM(nPayment);
            NUM(nPaymentKind);
          });
  Records(w, "m_aContingentLiabilities", d.m_aContingentLiabilities,
          [](JsonWriter& w, const ContingentLiability& r) {
            NUM(nType);
            TEXT(szPurpose);
            TEXT(szToWhom);
            TEXT(szMaturityDate);
            NUM(nAmount);
            NUM(nPayment);
            NUM(nPaymentKind);
          });
  w.Key("m_nContingentCount");
  w.Int(d.m_nContingentCount);
  SourceColumn(w, "m_SourcesPrior", d.m_SourcesPrior);
  SourceColumn(w, "m_SourcesCurrent", d.m_SourcesCurrent);
  UseColumn(w, "m_UsesPrior", d.m_UsesPrior);
  UseColumn(w, "m_UsesCurrent", d.m_UsesCurrent);
  Records(w, "m_aLegalAnswers", d.m_aLegalAnswers, [](JsonWriter& w, const LegalQuestion& r) {
    NUM(nAnswer);
    TEXT(szExplanation);
  });
}

void ExtensionBlocks(JsonWriter& w, const CWortholioDoc& r) {
  TEXT(m_szMaritalStatus);
  NUM(m_nDependents);
  NUM(m_nTaxesCurrent);
  NUM(m_nBonusesPrior);
  NUM(m_nBonusesCurrent);
  NUM(m_nCommissionsPrior);
  NUM(m_nCommissionsCurrent);
  NUM(m_nOtherEmploymentIncomePrior);
  NUM(m_nOtherEmploymentIncomeCurrent);

  Ints(w, "m_anCashPledged", r.m_anCashPledged);
  w.Key("m_aszNamesOnAccount");
  w.BeginArray();
  for (const auto& name : r.m_aszNamesOnAccount) w.Text(name);
  w.EndArray();

  Ints(w, "m_abBankNoteSecured", r.m_abBankNoteSecured);

  TEXT(m_szOtherSource1);
  TEXT(m_szOtherSource2);
  NUM(m_nOtherSource2Prior);
  NUM(m_nOtherSource2Current);
  TEXT(m_szOtherSource3);
  NUM(m_nOtherSource3Prior);
  NUM(m_nOtherSource3Current);
  TEXT(m_szOtherSource4);
  NUM(m_nOtherSource4Prior);
  NUM(m_nOtherSource4Current);
  TEXT(m_szOtherSource5);
  NUM(m_nOtherSource5Prior);
  NUM(m_nOtherSource5Current);
  Records(w, "m_aOtherUses", r.m_aOtherUses, [](JsonWriter& w, const OtherCashUse& r) {
    TEXT(szDescription);
    NUM(nPrior);
    NUM(nCurrent);
  });
  w.Key("m_AsOfDate");
  w.BeginObject();
  w.Key("nMonth");
  w.Int(r.m_AsOfDate.nMonth);
  w.Key("nDay");
  w.Int(r.m_AsOfDate.nDay);
  w.Key("nYear");
  w.Int(r.m_AsOfDate.nYear);
  w.EndObject();
}

// A record class as its member table lists it.
template <class R>
void RecordObject(JsonWriter& w, const R& r) {
  w.BeginObject();
  R::ForEachMember([&](const auto& m) {
    w.Key(m.name);
    if constexpr (std::is_same_v<decltype(m.preset), int32>)
      w.Int(r.*m.member);
    else
      w.String(r.*m.member);
  });
  w.EndObject();
}

void RecordObjects(JsonWriter& w, const CWortholioDoc& d) {
  w.Key("m_arrContingentRealEstate");
  w.BeginArray();
  for (const CREContData& r : d.m_arrContingentRealEstate) RecordObject(w, r);
  w.EndArray();

  w.Key("m_Professionals");
  RecordObject(w, d.m_Professionals);
  w.Key("m_strEmail");
  w.String(d.m_strEmail);

  w.Key("m_arrRealEstate");
  w.BeginArray();
  for (const CREData& r : d.m_arrRealEstate) RecordObject(w, r);
  w.EndArray();

  {
    const CCashSourceData& r = d.m_SourcesNext;
    w.Key("m_SourcesNext");
    w.BeginObject();
    NUM(m_nReserved);
    NUM(m_nSalaries);
    NUM(m_nCommissions);
    NUM(m_nBonuses);
    NUM(m_nOtherEmploymentIncome);
    NUM(m_nRents);
    NUM(m_nDividends);
    NUM(m_nInterest);
    NUM(m_nAssetSales);
    NUM(m_nRoyalties);
    NUM(m_nEstateTrustDistributions);
    NUM(m_nBusinessDistributions);
    NUM(m_nTaxRefund);
    NUM(m_nOther1);
    NUM(m_nOther2);
    NUM(m_nOther3);
    NUM(m_nOther4);
    NUM(m_nOther5);
    w.EndObject();
  }
  {
    const CCashUseData& r = d.m_UsesNext;
    w.Key("m_UsesNext");
    w.BeginObject();
    NUM(m_nReserved);
    NUM(m_nMortgageLease);
    NUM(m_nUtilities);
    NUM(m_nHousehold);
    NUM(m_nMiscellaneous);
    NUM(m_nBankLoans);
    NUM(m_nOtherLoans);
    NUM(m_nInsurance);
    NUM(m_nTaxesWithheld);
    NUM(m_nCreditCards);
    NUM(m_nOther1);
    NUM(m_nOther2);
    NUM(m_nOther3);
    NUM(m_nOther4);
    NUM(m_nOther5);
    w.EndObject();
  }
}

#define TOTAL(fn) (w.Key(#fn), w.Int(fn(d)))
#define TOTAL_D(fn) (w.Key(#fn), w.Double(fn(d)))

void Totals(JsonWriter& w, const CWortholioDoc* d) {
  w.Key("totals");
  w.BeginObject();
  TOTAL(GetCashTotal);
  TOTAL_D(GetInvestmentTotal);
  TOTAL_D(GetMarketableTotal);
  TOTAL_D(GetNonRetirementTotal);
  TOTAL_D(GetRetirementTotal);
  TOTAL(GetReceivablesTotal);
  TOTAL(GetLifeInsuranceTotal);
  TOTAL(GetVehicleValueTotal);
  TOTAL(GetPersonalPropertyTotal);
  TOTAL(GetBusinessAssetsTotal);
  TOTAL(GetOtherAssetsTotal);
  TOTAL(GetRealEstateValueTotal);
  TOTAL(GetHomesteadValueTotal);
  TOTAL(GetFullyOwnedRealEstateValue);
  TOTAL(GetPartlyOwnedRealEstateShare);
  TOTAL(GetTotalAssets);

  TOTAL(GetVehicleLoanTotal);
  TOTAL(GetCreditCardBalanceTotal);
  TOTAL(GetBankNoteBalanceTotal);
  TOTAL(GetSecuredBankNoteTotal);
  TOTAL(GetUnsecuredBankNoteTotal);
  TOTAL(GetOtherNoteBalanceTotal);
  TOTAL(GetTaxDebtTotal);
  TOTAL(GetOtherLiabilitiesTotal);
  TOTAL(GetContingentTotal);
  TOTAL(GetRealEstateDebtTotal);
  TOTAL(GetHomesteadDebtTotal);
  TOTAL(GetFullyOwnedRealEstateDebt);
  TOTAL(GetPartlyOwnedRealEstateDebt);
  std::int32_t raw = 0, weighted = 0;
  SumContingentMortgageBalances(d, &raw, &weighted);
  w.Key("SumContingentMortgageBalances");
  w.BeginObject();
  w.Key("raw");
  w.Int(raw);
  w.Key("weighted");
  w.Int(weighted);
  w.EndObject();
  TOTAL(GetTotalLiabilities);

  TOTAL(GetCreditCardPaymentTotal);
  TOTAL(GetBankNotePaymentTotal);
  TOTAL(GetOtherLoanPaymentTotal);
  TOTAL(GetRealEstatePaymentTotal);
  TOTAL(GetTotalYearlyPayments);
  TOTAL(GetRentIncomeShare);

  TOTAL(GetCashSourcesTotalLastYear);
  TOTAL(GetCashSourcesTotalThisYear);
  TOTAL(GetCashSourcesTotalNextYear);
  TOTAL(GetCashUsesTotalLastYear);
  TOTAL(GetCashUsesTotalThisYear);
  TOTAL(GetCashUsesTotalNextYear);

  TOTAL(CountNonRetirementInvestments);
  TOTAL(CountRetirementInvestments);
  TOTAL(CountCardAndNoteNames);
  w.EndObject();
}

int Usage() {
  std::fprintf(stderr, "usage: fisdump [--questions FILE] [--save OUT.fis] STATEMENT.fis\n");
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  std::string questions, saveTo, statement;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--questions" || a == "--save") && i + 1 < argc) {
      (a == "--save" ? saveTo : questions) = argv[++i];
    } else if ((!a.empty() && a[0] == '-') || !statement.empty()) {
      return Usage();
    } else {
      statement = a;
    }
  }
  if (statement.empty()) return Usage();

  ToolServices services;
  SetServices(&services);
  int code = 0;
  {
    CWortholioDoc doc;
    services.document = &doc;
    if (!questions.empty()) doc.m_Questions.LoadQuestions(questions);

    if (!doc.OpenDocumentFile(statement)) {
      std::string message = services.messages.empty() ? "" : services.messages.front().text;
      bool refused = !services.messages.empty() &&
                     services.messages.front().text == "Incorrect Data file Version";
      // Messages are UTF-8 already (they may hold the path).
      std::printf("{\"%s\": true, \"message\": %s}\n", refused ? "refused" : "failed",
                  JsonString(message).c_str());
      code = refused ? 2 : 3;
    } else {
      JsonWriter w(stdout);
      w.BeginObject();
      w.Key("m_dLoadedVersion");
      w.Double(doc.m_dLoadedVersion);
      w.Key("modified");
      w.Bool(doc.IsModified() != FALSE);
      MainBlock(w, doc);
      ExtensionBlocks(w, doc);
      RecordObjects(w, doc);
      Totals(w, &doc);
      w.Key("GetPrintBlockers");
      w.Int(GetPrintBlockers(&doc));
      w.EndObject();
      w.Flush();
      std::fputs("\n", stdout);

      if (!saveTo.empty()) {
        std::size_t before = services.messages.size();
        if (!doc.OnSaveDocument(saveTo)) {
          std::fprintf(stderr, "fisdump: %s\n",
                       services.messages.size() > before ? services.messages.back().text.c_str()
                                                         : "the statement could not be saved");
          code = 4;
        }
      }
    }
    services.document = nullptr;
  }
  SetServices(nullptr);
  std::fflush(stdout);
  return code;
}

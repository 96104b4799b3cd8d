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
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "document/Records.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/Codepage.h"
#include "platform/core/Services.h"
#include "tests/support/ToolCommandLine.h"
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
  // The file is borrowed: the destructor writes what is still pending but does not close it, so it
  // must stay open as long as the writer lives.
  explicit JsonWriter(std::FILE* file) : m_file(file) {}
  ~JsonWriter() { Flush(); }
  // A copy would hold the same pending text and write it a second time.
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject() { Open('{', false); }
  void EndObject() { Close('}'); }
  void BeginArray(bool oneLine = false) { Open('[', oneLine); }
  void EndArray() { Close(']'); }
  // A key must be followed by one value or one Begin call. m_afterKey tells the next Separate to
  // add neither comma nor line break, so that the value stays on the key's line.
  void Key(const std::string& key) {
    Separate();
    m_out += JsonString(key) + ": ";
    m_afterKey = true;
  }
  // value must be finished JSON text; nothing is escaped here. Numbers, flags and texts all pass
  // through, so this is where the buffer size is checked; keys and brackets gather until the next
  // value.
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
  // JSON has no infinity or NaN, hence null. 17 significant digits bring back the same double when
  // read: 2.6 is printed as 2.6000000000000001.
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
  // Runs before every key, value and opening bracket. In a one-line array, 1 and 2 give "[1, 2]":
  // the first value finds first set and adds nothing, the second adds the comma and the space. On
  // other levels each entry starts a new line.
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
  // Needs an open level. The level is taken off before the line break, so that the bracket lines
  // up with the line that opened it. A level nothing was written in closes at once, as {} or [].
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

// A value of a fixed record by its type: a text field, a number, an array of
// numbers on one line, an array of texts or records, or a record.
template <class R>
void FixedMembers(JsonWriter& w, const R& r);

// Picks the form by type at compile time and calls itself for array elements. An array of char
// arrays has char[N] as its element, so it becomes an array of texts, one a line. A type that
// matches no test must have a ForEachMember.
template <class T>
void FixedValue(JsonWriter& w, const T& v) {
  if constexpr (std::is_same_v<T, int32>) {
    w.Int(v);
  } else if constexpr (std::is_same_v<T, double>) {
    w.Double(v);
  } else if constexpr (std::is_array_v<T>) {
    using E = std::remove_extent_t<T>;
    if constexpr (std::is_same_v<E, char>) {
      w.Text(v);
    } else {
      w.BeginArray(std::is_same_v<E, int32>);
      for (const E& e : v) FixedValue(w, e);
      w.EndArray();
    }
  } else {
    w.BeginObject();
    FixedMembers(w, v);
    w.EndObject();
  }
}

// Every member of a fixed record as its table lists it, the gaps left out.
template <class R>
void FixedMembers(JsonWriter& w, const R& r) {
  R::ForEachMember([&](const auto& m) {
    if (m.gap) return;
    w.Key(m.name);
    FixedValue(w, r.*m.member);
  });
}

// A record class as its member table lists it.
template <class R>
void RecordObject(JsonWriter& w, const R& r) {
  w.BeginObject();
  R::ForEachMember([&](const auto& m) {
    w.Key(m.name);
    // The type of preset decides between number and text. decltype names the declared type, so the
    // const of m does not spoil the comparison.
    if constexpr (std::is_same_v<decltype(m.preset), int32>)
      w.Int(r.*m.member);
    else
      w.String(r.*m.member);
  });
  w.EndObject();
}

template <class R>
void RecordArray(JsonWriter& w, const char* name, const std::vector<R>& records) {
  w.Key(name);
  w.BeginArray();
  for (const R& r : records) RecordObject(w, r);
  w.EndArray();
}

// Naming the block as the template argument binds the document as that one part, whose table is
// then walked. The members go straight into the object the caller has open, so names must differ
// between blocks.
void Blocks(JsonWriter& w, const CWortholioDoc& d) {
  FixedMembers<StatementMainBlock>(w, d);
  FixedMembers<PersonalExtensionBlock>(w, d);
  FixedMembers<CashExtensionBlock>(w, d);
  FixedMembers<SecuredNoteBlock>(w, d);
  FixedMembers<CashFlowExtensionBlock>(w, d);
}

// These members are listed by hand and not by a table of the document, so another one shows up in
// the output only when added here.
void RecordObjects(JsonWriter& w, const CWortholioDoc& d) {
  RecordArray(w, "m_arrContingentRealEstate", d.m_arrContingentRealEstate);
  w.Key("m_Professionals");
  RecordObject(w, d.m_Professionals);
  w.Key("m_strEmail");
  w.String(d.m_strEmail);
  RecordArray(w, "m_arrRealEstate", d.m_arrRealEstate);
  w.Key("m_SourcesNext");
  RecordObject(w, d.m_SourcesNext);
  w.Key("m_UsesNext");
  RecordObject(w, d.m_UsesNext);
}

// The function's name is also the key, so renaming a total changes the output. Both macros use the
// w and d of the function around them. TOTAL_D is for totals of type double, whose fraction the
// conversion to long long in Int would cut off.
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
  // The two sums come back through pointers, which TOTAL cannot handle, so they are written out as
  // a small object.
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

}  // namespace

int main(int argc, char** argv) {
  ToolCommandLine line("usage: fisdump [--questions FILE] [--save OUT.fis] STATEMENT.fis\n",
                       {.withValue = {"--questions", "--save"}});
  if (std::optional<int> stop = line.Read(argc, argv)) return *stop;
  if (line.Arguments().size() != 1) return line.Refuse();
  const std::string questions = line.Value("--questions"), saveTo = line.Value("--save"),
                    statement = line.Arguments()[0];

  ToolServices services;
  // Set before the document is made and taken back after the inner block has destroyed it, so the
  // services are there for the document's whole life.
  SetServices(&services);
  int code = 0;
  {
    CWortholioDoc doc;
    services.document = &doc;
    if (!questions.empty()) doc.m_Questions.LoadQuestions(questions);

    if (!doc.OpenDocumentFile(statement)) {
      std::string message = services.messages.empty() ? "" : services.messages.front().text;
      // A refusal is told from damage by this exact text alone; with any other wording the exit
      // code becomes 3 instead of 2.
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
      Blocks(w, doc);
      RecordObjects(w, doc);
      Totals(w, &doc);
      w.Key("GetPrintBlockers");
      w.Int(GetPrintBlockers(&doc));
      w.EndObject();
      // The line end goes to stdout directly, so the writer's pending text has to go out first.
      w.Flush();
      std::fputs("\n", stdout);

      if (!saveTo.empty()) {
        // Opening may have left messages already, so only one added by the save is reported as its
        // cause.
        std::size_t before = services.messages.size();
        if (!doc.OnSaveDocument(saveTo)) {
          std::fprintf(stderr, "fisdump: %s\n",
                       services.messages.size() > before ? services.messages.back().text.c_str()
                                                         : "the statement could not be saved");
          code = 4;
        }
      }
    }
    // The document dies at the end of this block, so the services must not keep its address.
    services.document = nullptr;
  }
  SetServices(nullptr);
  std::fflush(stdout);
  return code;
}

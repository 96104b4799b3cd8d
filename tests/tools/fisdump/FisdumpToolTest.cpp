// The fisdump tool, run as a subprocess on statement files written here: its
// exit codes, that its output is JSON, and a few of the values in it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FakeServices.h"
#include "tests/support/FisFixtures.h"

namespace {

// Just enough JSON to look into the tool's output; a syntax error fails the test.
struct Json {
  // A default Json is a JSON null, and the parser fills only the field that belongs to the kind.
  // The others keep their defaults, so reading n of a string gives 0 and not an error.
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<Json> items;
  // A pair of a string and a Json would need Json whole here.
  struct Member;
  std::vector<Member> members;

  const Json& operator[](const std::string& key) const;
  const Json& operator[](std::size_t i) const { return items.at(i); }
  bool Has(const std::string& key) const;
};

struct Json::Member {
  std::string first;
  Json second;
};

// The first member with the key wins. A missing key fails the test but does not throw, and the
// null handed back lets a chain such as j["a"]["b"] run on, with one more failure for "b".
const Json& Json::operator[](const std::string& key) const {
  for (const auto& [k, v] : members)
    if (k == key) return v;
  static const Json missing;
  ADD_FAILURE() << "no key " << key;
  return missing;
}

bool Json::Has(const std::string& key) const {
  for (const auto& m : members)
    if (m.first == key) return true;
  return false;
}

// Recursive descent over the text, with p at the next unread character. Bad input leaves by an
// exception, a runtime_error from here or one from at, stoul or stod; all of them derive from
// std::exception, which Dump catches.
class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : t(text) {}
  Json ParseAll() {
    Json v = Value();
    Space();
    if (p != t.size()) throw std::runtime_error("text after the value at " + std::to_string(p));
    return v;
  }

 private:
  // Only a reference, so the text must live as long as the parser.
  const std::string& t;
  std::size_t p = 0;
  void Space() {
    while (p < t.size() && (t[p] == ' ' || t[p] == '\n' || t[p] == '\t' || t[p] == '\r')) ++p;
  }
  void Expect(char c) {
    Space();
    if (p >= t.size() || t[p] != c)
      throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(p));
    ++p;
  }
  // Moves p only on a match, so Value can try one word after the other from the same place.
  // compare stops at the end of the text, so a cut "tru" is simply unequal.
  bool Literal(const char* word) {
    std::size_t n = std::strlen(word);
    if (t.compare(p, n, word) != 0) return false;
    p += n;
    return true;
  }
  std::string Str() {
    Expect('"');
    std::string out;
    while (p < t.size() && t[p] != '"') {
      char c = t[p++];
      // The cast matters where char is signed: the UTF-8 byte 0xC3 would be negative there and
      // count as a control character.
      if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control character");
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      char e = t.at(p++);
      switch (e) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'u': {
          unsigned code = std::stoul(t.substr(p, 4), nullptr, 16);
          p += 4;
          if (code >= 0x80) throw std::runtime_error("only ASCII escapes expected");
          out.push_back(static_cast<char>(code));
          break;
        }
        default:
          out.push_back(e);
      }
    }
    // The loop also ends when the text runs out; Expect then throws for the string left open.
    Expect('"');
    return out;
  }
  Json Value() {
    Space();
    Json v;
    if (p >= t.size()) throw std::runtime_error("unexpected end");
    char c = t[p];
    if (c == '{') {
      v.kind = Json::Object;
      ++p;
      Space();
      if (t.at(p) == '}') return ++p, v;
      for (;;) {
        std::string k = Str();
        Expect(':');
        v.members.push_back({k, Value()});
        Space();
        // After a comma the loop goes back to Str, which insists on a quote, so {"a": 1,} is an
        // error.
        if (t.at(p) == ',') {
          ++p;
          continue;
        }
        Expect('}');
        return v;
      }
    }
    if (c == '[') {
      v.kind = Json::Array;
      ++p;
      Space();
      if (t.at(p) == ']') return ++p, v;
      for (;;) {
        v.items.push_back(Value());
        Space();
        if (t.at(p) == ',') {
          ++p;
          continue;
        }
        Expect(']');
        return v;
      }
    }
    if (c == '"') {
      v.kind = Json::String;
      v.s = Str();
      return v;
    }
    if (Literal("true")) {
      v.kind = Json::Bool;
      v.b = true;
      return v;
    }
    if (Literal("false")) {
      v.kind = Json::Bool;
      return v;
    }
    if (Literal("null")) return v;
    std::size_t used = 0;
    // Cut to 40 characters so that a number does not copy the whole rest of the text; the longest
    // %.17g output is 24. From "1200," stod uses 4 characters and the comma stays for the caller.
    // Text that starts no number throws.
    v.n = std::stod(t.substr(p, 40), &used);
    v.kind = Json::Number;
    p += used;
    return v;
  }
};

// What one run left behind. exitCode stays -1 if the run could not be started, and json stays null
// if the output did not parse.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  Json json;
};

class Fisdump : public ::testing::Test {
 protected:
  FakeServices services;  // the fixture records need a clock
  TempFolder folder;

  // args goes to a shell as it stands, so paths in it must come through Quote. The output must be
  // JSON even for a statement that does not open, since the tool reports that as an object too.
  ToolRun Dump(const std::string& args) {
    ToolRun r;
    std::string cmd = std::string("'") + FISDUMP_PATH + "' " + args + " 2>/dev/null";
    std::FILE* f = popen(cmd.c_str(), "r");
    if (f == nullptr) {
      ADD_FAILURE() << "cannot run " << cmd;
      return r;
    }
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    // pclose waits for the tool, so the pipe is read to its end first; a tool still writing would
    // otherwise meet a closed pipe. The result is a wait status, from which the exit code has to
    // be extracted; an end by signal gives -1.
    int status = pclose(f);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    try {
      r.json = JsonParser(r.out).ParseAll();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not JSON (" << e.what() << "):\n" << r.out.substr(0, 2000);
    }
    return r;
  }
  // The path must not hold a single quote, since nothing here escapes one.
  std::string Quote(const std::string& path) { return "'" + path + "'"; }
};

TEST_F(Fisdump, PrintsTheWholeStatement) {
  auto img = TypicalImage(true);
  // The quote, the backslash and the tab each need an escape in JSON, so this text checks that the
  // tool writes them and the parser gets the same text back.
  SetFieldText(img->main.m_aOtherAssets[0].szDescription, "Say \"hi\" \\ \t tab");
  img->main.m_aInvestments[0].dSharePrice = std::numeric_limits<double>::quiet_NaN();
  ToolRun r = Dump(Quote(folder.Write("s.fis", img->Encode())));
  ASSERT_EQ(r.exitCode, 0) << r.out.substr(0, 500);
  const Json& j = r.json;
  // Comparing doubles exactly works because the tool prints 17 significant digits, enough to read
  // back the same double.
  EXPECT_EQ(j["m_dLoadedVersion"].n, 2.6);
  // The kind is checked too, because b is false for a null or a number as well.
  EXPECT_EQ(j["modified"].kind, Json::Bool);
  EXPECT_FALSE(j["modified"].b);

  const char* topLevel[] = {"m_Borrower",
                            "m_Spouse",
                            "m_aCashAccounts",
                            "m_nCashAccountCount",
                            "m_aInvestments",
                            "m_nInvestmentCount",
                            "m_aReceivables",
                            "m_nReceivableCount",
                            "m_aLifePolicies",
                            "m_nLifePolicyCount",
                            "m_aVehicles",
                            "m_nVehicleCount",
                            "m_aPersonalProperty",
                            "m_aBusinessAssets",
                            "m_aOtherAssets",
                            "m_aCreditCards",
                            "m_nCreditCardCount",
                            "m_aBankNotes",
                            "m_nBankNoteCount",
                            "m_aOtherNotes",
                            "m_nOtherNoteCount",
                            "m_nIncomeTaxDebt",
                            "m_nOtherTaxDebt",
                            "m_aOtherLiabilities",
                            "m_aContingentLiabilities",
                            "m_nContingentCount",
                            "m_SourcesPrior",
                            "m_SourcesCurrent",
                            "m_UsesPrior",
                            "m_UsesCurrent",
                            "m_aLegalAnswers",
                            "m_szMaritalStatus",
                            "m_nDependents",
                            "m_nTaxesCurrent",
                            "m_nBonusesPrior",
                            "m_nOtherEmploymentIncomeCurrent",
                            "m_anCashPledged",
                            "m_aszNamesOnAccount",
                            "m_abBankNoteSecured",
                            "m_szOtherSource1",
                            "m_nOtherSource5Current",
                            "m_aOtherUses",
                            "m_AsOfDate",
                            "m_arrContingentRealEstate",
                            "m_Professionals",
                            "m_strEmail",
                            "m_arrRealEstate",
                            "m_SourcesNext",
                            "m_UsesNext",
                            "totals",
                            "GetPrintBlockers"};
  for (const char* key : topLevel) EXPECT_TRUE(j.Has(key)) << key;
  EXPECT_FALSE(j.Has("m_nAlignmentPad"));

  const Json& borrower = j["m_Borrower"];
  EXPECT_EQ(borrower.members.size(), 15u);  // the gaps are left out
  EXPECT_EQ(borrower["szName"].s, "Ann Smith");
  EXPECT_EQ(borrower["bHasWill"].n, 1);
  // The document holds the accented letter as one Windows-1252 byte; the tool prints it as the two
  // UTF-8 bytes C3 A9.
  EXPECT_EQ(j["m_Spouse"]["szName"].s, "Jos\xC3\xA9 Smith");
  EXPECT_EQ(j["m_Spouse"]["szEmployer"].s, "Acme Tools\nDallas TX");
  EXPECT_EQ(j["m_aOtherAssets"][0]["szDescription"].s, "Say \"hi\" \\ \t tab");
  // Fixed arrays are printed with every slot, used or not, so 10 here and 20 below are array
  // lengths. m_arrRealEstate further down is a vector and shows just its 3 records.
  EXPECT_EQ(j["m_aCashAccounts"].items.size(), 10u);
  EXPECT_EQ(j["m_aCashAccounts"][0]["szAccountType"].s, "Checking");
  EXPECT_EQ(j["m_aInvestments"].items.size(), 20u);
  EXPECT_EQ(j["m_aInvestments"][0]["dSharePrice"].kind, Json::Null);
  EXPECT_EQ(j["m_aInvestments"][2]["dMarketValue"].n, 1242.17);
  EXPECT_EQ(j["m_aszNamesOnAccount"].items.size(), 10u);
  EXPECT_EQ(j["m_aszNamesOnAccount"][1].s, "Ann and Jos\xC3\xA9 Smith");
  EXPECT_EQ(j["m_SourcesPrior"]["anAmounts"].items.size(), 10u);
  EXPECT_EQ(j["m_AsOfDate"]["nDay"].n, 30);
  EXPECT_EQ(j["m_arrContingentRealEstate"][1]["m_nCashFlow"].n, 1200);
  EXPECT_EQ(j["m_arrContingentRealEstate"][1]["m_strPropertyType"].s, "Commercial");
  EXPECT_EQ(j["m_arrRealEstate"].items.size(), 3u);
  EXPECT_EQ(j["m_Professionals"]["m_strCPAName"].s, "Pat Numbers");
  EXPECT_EQ(j["m_SourcesNext"]["m_nReserved"].n, 1000);
  EXPECT_EQ(j["m_UsesNext"]["m_nOther5"].n, 2014);

  const Json& totals = j["totals"];
  EXPECT_EQ(totals["GetCashTotal"].n, 1200 + 2200);
  EXPECT_EQ(totals["GetTaxDebtTotal"].n, 1750);
  EXPECT_EQ(totals["SumContingentMortgageBalances"]["raw"].n, 201 + 202);
  EXPECT_EQ(totals["SumContingentMortgageBalances"]["weighted"].n, 100 + 101);
  EXPECT_TRUE(totals.Has("CountCardAndNoteNames"));
  EXPECT_TRUE(totals.Has("GetTotalLiabilities"));
}

TEST_F(Fisdump, ExitCodesOfRefusedAndDamagedFiles) {
  auto refused = TypicalImage();
  refused->version = 3.0;
  Bytes good = TypicalImage()->Encode();
  struct Case {
    const char* name;
    std::string path;
    int exitCode;
    const char* flag;
    const char* words;
  };
  // The table writes its files while it is built. The cut file loses its last 5 bytes; nothing is
  // written for none.fis, so opening it fails and the message must name the path.
  const Case cases[] = {
      {"refused", folder.Write("v3.fis", refused->Encode()), 2, "refused",
       "Incorrect Data file Version"},
      {"cut", folder.Write("cut.fis", Bytes(good.begin(), good.end() - 5)), 3, "failed", "damaged"},
      {"missing", folder.File("none.fis"), 3, "failed", "none.fis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = folder.File(std::string(c.name) + "-out.fis");
    // --save is given although the open must fail, to show that the tool never gets as far as
    // saving.
    ToolRun r = Dump("--save " + Quote(out) + " " + Quote(c.path));
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE(r.json[c.flag].b);
    EXPECT_NE(r.json["message"].s.find(c.words), std::string::npos) << r.json["message"].s;
    EXPECT_FALSE(std::filesystem::exists(out));  // nothing written
  }
}

TEST_F(Fisdump, SaveWritesTheLoadedStatement) {
  Bytes file = TypicalImage(true)->Encode();
  std::string out = folder.File("out.fis");
  ToolRun r = Dump("--save " + Quote(out) + " " + Quote(folder.Write("in.fis", file)));
  ASSERT_EQ(r.exitCode, 0);
  // Byte for byte, so a field lost or changed between opening and saving shows up even if the JSON
  // does not print it.
  EXPECT_EQ(ReadBytes(out), file);

  // An old file is brought up to date: modified after the open, saved as 2.6.
  std::string out19 = folder.File("out19.fis");
  r = Dump("--save " + Quote(out19) + " " +
           Quote(folder.Write("old.fis", TypicalLegacyImage(1.9)->Encode())));
  ASSERT_EQ(r.exitCode, 0);
  // modified is printed before the tool saves, so it tells the state after opening, even with
  // --save.
  EXPECT_TRUE(r.json["modified"].b);
  EXPECT_EQ(r.json["m_arrRealEstate"].items.size(), 3u);
  ToolRun again = Dump(Quote(out19));
  ASSERT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.json["m_dLoadedVersion"].n, 2.6);
  EXPECT_FALSE(again.json["modified"].b);
  EXPECT_EQ(again.json["m_arrRealEstate"][2]["m_strDescription"].s, "Legacy house 2");
}

TEST_F(Fisdump, QuestionsFileDecidesTheLegalBlocker) {
  auto img = TypicalImage();
  img->main.m_aLegalAnswers[1].nAnswer = LEGAL_UNANSWERED;
  std::string statement = Quote(folder.Write("s.fis", img->Encode()));
  const std::pair<const char*, int> cases[] = {
      {"Is there a lawsuit?\n", 0},                  // slot 1 is not asked
      {"Is there a lawsuit?\nAny judgments?\n", 1},  // slot 1 is asked
  };
  // Both runs read the same statement and differ only in the question list, so a change in the
  // result comes from the list. The first list has a line for slot 0 alone; the second adds one
  // for slot 1, whose answer is missing.
  for (auto [questions, legalBit] : cases) {
    std::string q = folder.File("PerQuest.txt");
    std::string text = questions;
    WriteBytes(q, Bytes(text.begin(), text.end()));
    ToolRun r = Dump("--questions " + Quote(q) + " " + statement);
    ASSERT_EQ(r.exitCode, 0);
    // Bit 0 alone is compared, because other blockers may be set in the same number.
    EXPECT_EQ(static_cast<int>(r.json["GetPrintBlockers"].n) & 1, legalBit) << questions;
    EXPECT_EQ(r.json["m_aLegalAnswers"][1]["nAnswer"].n, 0);
  }
}

}  // namespace

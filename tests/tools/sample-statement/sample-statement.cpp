// sample-statement OUT.fis
//
// Writes a statement, through the document's own writer, with every asset and
// liability section filled: full schedules, ampersands, two-line addresses,
// long texts that wrap, negative and empty amounts. Exit codes: 0 written,
// 3 the file could not be written, 64 wrong arguments.
#include <cstdio>
#include <optional>
#include <string>

#include "document/WortholioDoc.h"
#include "platform/core/Services.h"
#include "tests/support/Statements.h"
#include "tests/support/ToolCommandLine.h"
#include "tests/support/ToolServices.h"

namespace {

// The index is zero-based and the printed number one-based, so N("Card ", 1) gives "Card 2". Loops
// that put a special text in row 0 therefore start their numbered names at 2.
std::string N(const char* text, int i) { return text + std::to_string(i + 1); }

// Sets each schedule's count along with its rows, and uses row 0 for most of the ampersand texts.
// Values depend only on the row index, so every run fills in the same statement.
void Fill(CWortholioDoc& d) {
  SetFieldText(d.m_Borrower.szName, "Jane & John Borrower");
  d.m_AsOfDate = AsOfDate{3, 15, 2026};
  statements::AnswerRequired(d);

  d.m_nCashAccountCount = kMaxRecords;
  for (int i = 0; i < kMaxRecords; ++i) {
    CashAccount& a = d.m_aCashAccounts[i];
    SetFieldText(a.szInstitution, i == 0 ? "Smith & Sons Savings" : N("First Bank ", i));
    SetFieldText(a.szAddress, i == 1 ? "12 Main Street\r\nSuite 400" : "1 Market Square");
    SetFieldText(a.szAccountType, i % 2 ? "Saving" : "Checking");
    // Row 3 holds the negative balance; its neighbours are 1234, 2468, 3702 and then 6170.
    a.nBalance = i == 3 ? -250 : 1234 * (i + 1);
    // The pledge answer lives in an array beside the accounts, matched by index, so both must be
    // written for the same i. Rows 0, 3, 6 and so on are pledged.
    d.m_anCashPledged[i] = i % 3 == 0 ? PLEDGED_YES : PLEDGED_NO;
  }

  // Must start at zero, because the loop uses the count as the next free slot and leaves it at 12.
  d.m_nInvestmentCount = 0;
  const int types[] = {INVTYPE_STOCKS, INVTYPE_BONDS,   INVTYPE_MUTUAL_FUNDS,
                       INVTYPE_401K,   INVTYPE_SEP_IRA, INVTYPE_RETIREMENT_FUNDS};
  for (int i = 0; i < 12; ++i) {
    Investment& v = d.m_aInvestments[d.m_nInvestmentCount++];
    // Twelve rows over six types give each type twice: rows 0 and 6 are stocks, rows 5 and 11
    // retirement funds.
    v.nType = types[i % 6];
    SetFieldText(v.szDescription,
                 i == 0 ? "Acme & Co common stock, class A shares" : N("Holding ", i));
    // Six is even, so both rows of a type get the same answer: stocks, mutual funds and SEP IRAs
    // are marketable, the other three are not.
    v.bMarketable = i % 2 == 0;
    SetFieldText(v.szExchange, "NYSE");
    SetFieldText(v.szSymbol, "ACM");
    v.dQuantity = 100.5 * (i + 1);
    v.dSharePrice = 20.25;
    // Set on its own, not computed from quantity and price: row 0 holds 2000.5, while 100.5 times
    // 20.25 is 2035.125.
    v.dMarketValue = 2000.5 * (i + 1);
    v.nIncome = 40 * i;
    SetFieldText(v.szRegisteredTo, i == 0 ? "Jane & John Borrower, joint tenants" : "Jane");
    SetFieldText(v.szPledgedTo, i == 2 ? "Town Bank" : "");
  }

  d.m_nReceivableCount = kMaxRecords;
  for (int i = 0; i < kMaxRecords; ++i) {
    Receivable& r = d.m_aReceivables[i];
    SetFieldText(r.szDebtorName, i == 0 ? "Brown & Daughters" : N("Debtor ", i));
    // The CR LF pair splits the address into two lines within one field; row 1 also has a long
    // first line.
    SetFieldText(r.szDebtorAddress, i == 1 ? "400 Very Long Industrial Parkway\r\nBuilding 7"
                                           : "9 Elm St\r\nSpringfield");
    r.bRelated = i % 2;
    SetFieldText(r.szOriginationDate, "1/2/2020");
    SetFieldText(r.szPayoffDate, "12/31/2030");
    SetFieldText(r.szCollateral, "Boat & trailer");
    SetFieldText(r.szDebtNature, "Personal loan");
    r.nAmountOwing = 1500 * (i + 1);
  }

  d.m_nLifePolicyCount = kMaxRecords;
  for (int i = 0; i < kMaxRecords; ++i) {
    LifePolicy& p = d.m_aLifePolicies[i];
    SetFieldText(p.szCompany,
                 i == 0 ? "Mutual & Reliable Life Insurance Company" : N("Life Co ", i));
    SetFieldText(p.szBeneficiary, "John Borrower");
    SetFieldText(p.szInsured, "Jane Borrower");
    p.bPledged = i % 2;
    p.nFaceAmount = 100000;
    p.nCashValue = 20000;
    p.nLoanAmount = 3000;
    // Equals the cash value less the loan, 20000 - 3000; it is a literal, so change the three
    // together.
    p.nNetCashValue = 17000;
  }

  // Cards and other notes share the loop below, so both counts are set first.
  d.m_nCreditCardCount = kMaxRecords;
  d.m_nOtherNoteCount = kMaxRecords;
  for (int i = 0; i < kMaxRecords; ++i) {
    CreditCard& c = d.m_aCreditCards[i];
    SetFieldText(c.szCardName, i == 0 ? "Sears & Roebuck" : N("Card ", i));
    SetFieldText(c.szMemberSince, "1999");
    c.nCreditLimit = 5000;
    c.nBalance = 250 * i;
    OtherNote& n = d.m_aOtherNotes[i];
    SetFieldText(n.szAccountName, N("Other note ", i));
    SetFieldText(n.szDateOpened, "6/1/2021");
    n.nCreditLimit = 10000;
    n.nBalance = 900;
  }

  d.m_nBankNoteCount = kMaxRecords;
  for (int i = 0; i < kMaxRecords; ++i) {
    BankNote& b = d.m_aBankNotes[i];
    SetFieldText(b.szBankName, i == 0 ? "Farmers & Merchants Bank" : N("Second Bank ", i));
    SetFieldText(b.szBankAddress, "PO Box 9\r\nTown, ST 12345");
    SetFieldText(b.szDateOpened, "1/1/2019");
    SetFieldText(b.szMaturityDate, "1/1/2029");
    b.nOriginalAmount = 50000;
    b.nBalance = 40000;
    SetFieldText(b.szCollateral, i == 0 ? "House & lot at 12 Main Street" : "Equipment");
    // Kept outside the note record and matched by index, like the pledge answers; odd rows are
    // secured.
    d.m_abBankNoteSecured[i] = i % 2;
  }

  d.m_nContingentCount = kMaxRecords;
  for (int i = 0; i < kMaxRecords; ++i) {
    ContingentLiability& c = d.m_aContingentLiabilities[i];
    // Cycles through type values 0 to 4, so row 5 would start again at 0.
    c.nType = i % 5;
    SetFieldText(c.szPurpose, i == 0 ? "Son's & daughter's car loan" : N("Guaranty ", i));
    SetFieldText(c.szToWhom, "Town Bank");
    SetFieldText(c.szMaturityDate, "2028");
    c.nAmount = 9000;
    c.nPayment = 1200;
  }

  // These tables have a fixed number of lines and no count to set. Business assets run 0, 7000,
  // -30, 21000, which covers a zero and a negative amount.
  for (int i = 0; i < kAssetLines; ++i) {
    SetFieldText(d.m_aBusinessAssets[i].szDescription, i == 0 ? "Tools & dies" : N("Asset ", i));
    d.m_aBusinessAssets[i].nValue = i == 2 ? -30 : 7000 * i;
    SetFieldText(d.m_aPersonalProperty[i].szDescription, N("Furniture ", i));
    d.m_aPersonalProperty[i].nValue = 500;
    SetFieldText(d.m_aOtherAssets[i].szDescription, N("Other asset ", i));
    d.m_aOtherAssets[i].nValue = 800;
    // Other liabilities have their own table length, so this test keeps i inside that table while
    // the loop runs over the asset lines.
    if (i < kOtherLiabilityLines) {
      SetFieldText(d.m_aOtherLiabilities[i].szDescription, N("Other liability ", i));
      d.m_aOtherLiabilities[i].nBalance = 300;
    }
  }
  d.m_nIncomeTaxDebt = 1200;
  d.m_nOtherTaxDebt = 300;
  statements::NameVehicles(d, kMaxRecords);
}

}  // namespace

int main(int argc, char** argv) {
  ToolCommandLine line("usage: sample-statement OUT.fis\n", {});
  // A value here means the run ends now, with that value as the exit code.
  if (std::optional<int> stop = line.Read(argc, argv)) return *stop;
  if (line.Arguments().size() != 1) return line.Refuse();
  ToolServices services("sample-statement: ");
  // Installed before the document is constructed. The services object is declared first, so it
  // also outlives the document when main returns.
  SetServices(&services);
  CWortholioDoc doc;
  Fill(doc);
  return doc.OnSaveDocument(line.Arguments()[0]) ? 0 : 3;
}

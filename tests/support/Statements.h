/*
 * Fills a CWortholioDoc in place, writing straight into its record arrays, counts and real-estate
 * vectors. Helpers that store a count overwrite from slot 0, so a second call replaces the first,
 * while the Add functions append to what is there. OneOfEach and EverySchedule combine these
 * helpers. The mortgage scenario stands apart: MortgageUnderPayments prepares the document, then
 * the steps of MortgageFloorSteps are applied to that same document in order.
 */
#pragma once
// Statements for the print tests and the print benchmark: a new statement
// filled in section by section as a user would.
#include <functional>
#include <string>
#include <vector>

#include "document/REContData.h"
#include "document/REData.h"
#include "document/Records.h"
#include "document/WortholioDoc.h"

namespace statements {

// The caller keeps count within the array, kMaxRecords at most as in EverySchedule; the other
// helpers that store a count rely on the same.
inline void NameCash(CWortholioDoc& d, int count) {
  d.m_nCashAccountCount = count;
  for (int i = 0; i < count; ++i) {
    SetFieldText(d.m_aCashAccounts[i].szInstitution, "First Bank " + std::to_string(i + 1));
    d.m_aCashAccounts[i].nBalance = 1000 * (i + 1);
    d.m_anCashPledged[i] = PLEDGED_NO;
  }
}

// count investments of the given type after the ones already there.
inline void AddInvestments(CWortholioDoc& d, int count, int type) {
  // Stops quietly at kMaxInvestments, so fewer than count may be added. Names and values follow
  // the slot, not i: with one investment present, the next takes slot 1 as "Holding 2", worth
  // 5,000.
  for (int i = 0; i < count && d.m_nInvestmentCount < kMaxInvestments; ++i) {
    int slot = d.m_nInvestmentCount++;
    Investment& inv = d.m_aInvestments[slot];
    inv.nType = type;
    SetFieldText(inv.szDescription, "Holding " + std::to_string(slot + 1));
    inv.dMarketValue = 2500.0 * (slot + 1);
  }
}

inline void NameReceivables(CWortholioDoc& d, int count) {
  d.m_nReceivableCount = count;
  for (int i = 0; i < count; ++i) {
    SetFieldText(d.m_aReceivables[i].szDebtorName, "Debtor " + std::to_string(i + 1));
    d.m_aReceivables[i].nAmountOwing = 500;
  }
}

inline void NameLifePolicies(CWortholioDoc& d, int count) {
  d.m_nLifePolicyCount = count;
  for (int i = 0; i < count; ++i) {
    SetFieldText(d.m_aLifePolicies[i].szCompany, "Mutual Life " + std::to_string(i + 1));
    d.m_aLifePolicies[i].nFaceAmount = 100000;
  }
}

// Sets the count and the names alone; amounts keep what the document already held.
inline void NameCards(CWortholioDoc& d, int count) {
  d.m_nCreditCardCount = count;
  for (int i = 0; i < count; ++i)
    SetFieldText(d.m_aCreditCards[i].szCardName, "Card " + std::to_string(i + 1));
}

inline void NameOtherNotes(CWortholioDoc& d, int count) {
  d.m_nOtherNoteCount = count;
  for (int i = 0; i < count; ++i)
    SetFieldText(d.m_aOtherNotes[i].szAccountName, "Note " + std::to_string(i + 1));
}

inline void NameBankNotes(CWortholioDoc& d, int count) {
  d.m_nBankNoteCount = count;
  for (int i = 0; i < count; ++i) {
    SetFieldText(d.m_aBankNotes[i].szBankName, "Second Bank " + std::to_string(i + 1));
    d.m_aBankNotes[i].nBalance = 20000;
  }
}

inline void NameContingent(CWortholioDoc& d, int count) {
  d.m_nContingentCount = count;
  for (int i = 0; i < count; ++i)
    SetFieldText(d.m_aContingentLiabilities[i].szPurpose, "Guaranty " + std::to_string(i + 1));
}

// No count is stored for these lines. A number above kAssetLines is cut to it, and lines past the
// requested ones stay as they were.
inline void ValueBusinessAssets(CWortholioDoc& d, int lines) {
  for (int i = 0; i < lines && i < kAssetLines; ++i) {
    SetFieldText(d.m_aBusinessAssets[i].szDescription, "Equipment " + std::to_string(i + 1));
    d.m_aBusinessAssets[i].nValue = 7000;
  }
}

inline void NameVehicles(CWortholioDoc& d, int count) {
  d.m_nVehicleCount = count;
  for (int i = 0; i < count; ++i) {
    SetFieldText(d.m_aVehicles[i].szModelYear, std::to_string(2010 + i));
    SetFieldText(d.m_aVehicles[i].szMake, "Make " + std::to_string(i + 1));
    d.m_aVehicles[i].nPresentValue = 9000;
  }
}

inline void AddRealEstate(CWortholioDoc& d, int count) {
  for (int i = 0; i < count; ++i) {
    CREData r;
    // The size is read before push_back, so numbering starts at "Lot 1" and runs on across calls.
    r.m_strDescription = "Lot " + std::to_string(d.m_arrRealEstate.size() + 1);
    r.m_nAppraisedValue = 150000;
    r.m_nOwnershipPercent = 100;
    r.m_nLiabilityPercent = 100;
    r.m_nTaxesCurrent = RETAXES_CURRENT;
    d.m_arrRealEstate.push_back(r);
  }
}

inline void AddContingentRealEstate(CWortholioDoc& d, int count) {
  // Default-constructed records: they add to the number of entries but carry no text or amounts
  // set here.
  for (int i = 0; i < count; ++i) d.m_arrContingentRealEstate.emplace_back();
}

// count properties whose description and lienholder wrap in their cells, each
// with a mortgage, and half as many contingent ones: the sideways pages full.
inline void AddWrappingRealEstate(CWortholioDoc& d, int count) {
  // Remembers where the new records begin, so properties added earlier are not given the longer
  // description a second time.
  const std::size_t first = d.m_arrRealEstate.size();
  AddRealEstate(d, count);
  for (std::size_t i = first; i < d.m_arrRealEstate.size(); ++i) {
    CREData& r = d.m_arrRealEstate[i];
    r.m_strDescription += ", 1200 West Long Boulevard, Springfield";
    r.m_strLienholder = "First Savings & Loan / J. Doe 555-1234";
    r.m_nMortgageBalance = 90000;
    r.m_nPayment = 9600;
  }
  const std::size_t firstContingent = d.m_arrContingentRealEstate.size();
  // Whole-number division: 5 properties bring 2 contingent ones, and a single property brings
  // none.
  AddContingentRealEstate(d, count / 2);
  for (std::size_t i = firstContingent; i < d.m_arrContingentRealEstate.size(); ++i) {
    CREContData& c = d.m_arrContingentRealEstate[i];
    c.m_strDescription = "Partnership property, 12 Elm Street, Springfield";
    c.m_nMortgageBalance = 300000;
    c.m_nMonthlyPayment = 2500;
  }
}

// Every legal question and the taxes question answered: nothing blocks printing.
inline void AnswerRequired(CWortholioDoc& d) {
  for (LegalQuestion& q : d.m_aLegalAnswers) q.nAnswer = LEGAL_NO;
  d.m_nTaxesCurrent = TAXES_CURRENT;
}

// One named entry in every schedule's section.
inline void OneOfEach(CWortholioDoc& d) {
  NameCash(d, 1);
  // With the one slot of a new statement this lands in slot 1, as "Holding 2"; slot 0 is then
  // named separately and gets no market value here.
  AddInvestments(d, 1, INVTYPE_401K);  // after the new statement's stock slot
  SetFieldText(d.m_aInvestments[0].szDescription, "Stock");
  NameReceivables(d, 1);
  NameLifePolicies(d, 1);
  NameCards(d, 1);
  NameBankNotes(d, 1);
  NameContingent(d, 1);
  ValueBusinessAssets(d, 1);
  NameVehicles(d, 1);
}

// Every schedule full.
inline void EverySchedule(CWortholioDoc& d) {
  NameCash(d, kMaxRecords);
  // Bonds go in first, so if kMaxInvestments is reached it is the SEP IRA entries that are cut
  // short.
  AddInvestments(d, 7, INVTYPE_BONDS);
  AddInvestments(d, 8, INVTYPE_SEP_IRA);
  NameReceivables(d, kMaxRecords);
  NameLifePolicies(d, kMaxRecords);
  NameCards(d, kMaxRecords);
  NameOtherNotes(d, kMaxRecords);
  NameBankNotes(d, kMaxRecords);
  NameContingent(d, kMaxRecords);
  ValueBusinessAssets(d, kAssetLines);
  NameVehicles(d, kMaxRecords);
}

// 5,000 typed as this year's mortgage or lease under real-estate payments of
// 16,400 (a second mortgage of 4,000) and other uses of 11,200; each step
// changes the payments and gives the mortgage and the uses total then shown.
inline void MortgageUnderPayments(CWortholioDoc& d) {
  CREData home;
  home.m_nOwnershipPercent = 100;
  home.m_nLiabilityPercent = 100;
  home.m_nPayment = 12400;
  home.m_bSecondMortgage = 1;
  home.m_nSecondLiabilityPercent = 100;
  home.m_nSecondPayment = 4000;
  d.m_arrRealEstate.push_back(home);
  // The typed 5,000 is less than the 12,400 + 4,000 = 16,400 of payments, so the payments show
  // instead; with 11,200 of other uses the total is 27,600.
  d.m_UsesCurrent.anAmounts[0] = 5000;
  d.m_UsesCurrent.anAmounts[2] = 11200;
}
// One step: change is applied first, then mortgage and total are the texts expected, with
// thousands separators.
struct MortgageFloorStep {
  const char* name;
  std::function<void(CWortholioDoc&)> change;
  const char* mortgage;
  const char* total;
};
// Steps build on each other and must run in this order: the second indexes property 0, which the
// third removes. Without the second mortgage 12,400 + 11,200 gives 23,600; without property the
// typed 5,000 returns and gives 16,200.
inline std::vector<MortgageFloorStep> MortgageFloorSteps() {
  return {
      {"payments of 16,400", [](CWortholioDoc&) {}, "16,400", "27,600"},
      {"second mortgage off", [](CWortholioDoc& d) { d.m_arrRealEstate[0].m_bSecondMortgage = 0; },
       "12,400", "23,600"},
      {"property deleted", [](CWortholioDoc& d) { d.m_arrRealEstate.clear(); }, "5,000", "16,200"},
  };
}

}  // namespace statements

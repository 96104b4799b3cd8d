// Readers of statement files 1.7 to 2.3: each version adds blocks to the one
// before it, so one reader serves them all by the version it is given.
#include <algorithm>
#include <cstring>
#include <memory>

#include "document/LegacyRecords.h"
#include "document/WortholioDoc.h"
#include "platform/core/Archive.h"

namespace {
// The blocks that exist only in these files; zero until a file fills them, so
// that a version without a block, or a file that ends early, converts zeros.
struct LegacyWorkArea {
  LegacyMainBlock main;
  LegacyRealEstateExtension realEstate;
  LegacySecondPaymentBlock secondPayment;
};

template <typename T, std::size_t N>
void CopySection(T (&to)[N], const T (&from)[N]) {
  std::memcpy(to, from, sizeof(T) * N);
}
}  // namespace

void CWortholioDoc::ReadVersion17(CArchive& ar) { ReadLegacyVersion(ar, 170); }
void CWortholioDoc::ReadVersion18(CArchive& ar) { ReadLegacyVersion(ar, 180); }
void CWortholioDoc::ReadVersion19(CArchive& ar) { ReadLegacyVersion(ar, 190); }
void CWortholioDoc::ReadVersion20(CArchive& ar) { ReadLegacyVersion(ar, 200); }
void CWortholioDoc::ReadVersion21(CArchive& ar) { ReadLegacyVersion(ar, 210); }
void CWortholioDoc::ReadVersion22(CArchive& ar) { ReadLegacyVersion(ar, 220); }
void CWortholioDoc::ReadVersion23(CArchive& ar) { ReadLegacyVersion(ar, 230); }

void CWortholioDoc::ReadLegacyVersion(CArchive& ar, int k) {
  auto area = std::make_unique<LegacyWorkArea>();
  LegacyMainBlock& L = area->main;
  const LegacyRealEstateExtension& ext = area->realEstate;
  const LegacySecondPaymentBlock& second = area->secondPayment;

  ar.Read(&L, sizeof L);
  if (k >= 180) ar.Read(&PersonalBlock(), sizeof(PersonalExtensionBlock));
  if (k >= 190) ar.Read(&area->realEstate, sizeof area->realEstate);
  if (k >= 200) ar.Read(&SecuredBlock(), sizeof(SecuredNoteBlock));
  if (k >= 210) ar.Read(&CashFlowBlock(), sizeof(CashFlowExtensionBlock));
  if (k >= 220) ar.Read(&area->secondPayment, sizeof area->secondPayment);

  // Section by section; the alignment gap of the old block is not carried over.
  m_Borrower = L.Borrower;
  m_Spouse = L.Spouse;
  CopySection(m_aCashAccounts, L.aCashAccounts);
  m_nCashAccountCount = L.nCashAccountCount;
  CopySection(m_aInvestments, L.aInvestments);
  m_nInvestmentCount = L.nInvestmentCount;
  CopySection(m_aReceivables, L.aReceivables);
  m_nReceivableCount = L.nReceivableCount;
  CopySection(m_aLifePolicies, L.aLifePolicies);
  m_nLifePolicyCount = L.nLifePolicyCount;
  CopySection(m_aVehicles, L.aVehicles);
  m_nVehicleCount = L.nVehicleCount;
  CopySection(m_aPersonalProperty, L.aPersonalProperty);
  CopySection(m_aBusinessAssets, L.aBusinessAssets);
  CopySection(m_aOtherAssets, L.aOtherAssets);
  CopySection(m_aCreditCards, L.aCreditCards);
  m_nCreditCardCount = L.nCreditCardCount;
  CopySection(m_aBankNotes, L.aBankNotes);
  m_nBankNoteCount = L.nBankNoteCount;
  CopySection(m_aOtherNotes, L.aOtherNotes);
  m_nOtherNoteCount = L.nOtherNoteCount;
  m_nIncomeTaxDebt = L.nIncomeTaxDebt;
  m_nOtherTaxDebt = L.nOtherTaxDebt;
  CopySection(m_aOtherLiabilities, L.aOtherLiabilities);
  CopySection(m_aContingentLiabilities, L.aContingentLiabilities);
  m_nContingentCount = L.nContingentCount;
  m_SourcesPrior = L.SourcesPrior;
  m_SourcesCurrent = L.SourcesCurrent;
  m_UsesPrior = L.UsesPrior;
  m_UsesCurrent = L.UsesCurrent;
  m_aLegalAnswers[0] = L.FirstLegalAnswer;
  ClampCounts();

  if (k >= 230) {
    ReadContingentRealEstate(ar);
    m_Professionals.Serialize(ar);
    ar >> m_strEmail;
  }

  // There are only twenty legacy slots, whatever the count says.
  const int32 properties = std::clamp<int32>(L.nRealEstateCount, 0, kLegacyRealEstateSlots);
  // Every member but the stamp is set from the file; the stamp, which these
  // versions did not keep, is today's from the scratch record's one reset.
  CREData scratch;
  for (int32 i = 0; i < properties; ++i) {
    const LegacyRealEstate& e = L.aRealEstate[i];
    scratch.m_strDescription = FieldText(e.szDescription);
    scratch.m_nCost = e.nCost;
    scratch.m_strYearAcquired = FieldText(e.szYearAcquired);
    scratch.m_strAppraisalSource = FieldText(e.szAppraisalSource);
    scratch.m_nAppraisedValue = e.nAppraisedValue;
    scratch.m_nMortgageBalance = e.nMortgageBalance;
    scratch.m_nOwnershipPercent = e.nOwnershipPercent;
    scratch.m_nLiabilityPercent = e.nLiabilityPercent;
    scratch.m_strLienholder = FieldText(e.szLienholder);
    scratch.m_nOriginalLoan = e.nOriginalLoan;
    scratch.m_strMaturityDate = FieldText(e.szMaturityDate);
    scratch.m_nIncome = e.nIncome;
    scratch.m_nIncomeKind = e.nIncomeKind;
    scratch.m_nPayment = e.nPayment;
    scratch.m_nPaymentKind = e.nPaymentKind;
    scratch.m_bHomestead = e.bHomestead;
    scratch.m_nTaxesCurrent = ext.m_anLegacyTaxesCurrent[i];
    scratch.m_bSecondMortgage = ext.m_abLegacySecondMortgage[i];
    scratch.m_strSecondLienholder = FieldText(ext.m_aszLegacySecondLienholder[i]);
    scratch.m_nSecondBalance = ext.m_anLegacySecondBalance[i];
    scratch.m_nSecondOriginalLoan = ext.m_anLegacySecondOriginalLoan[i];
    scratch.m_strSecondMaturityDate = FieldText(ext.m_aszLegacySecondMaturityDate[i]);
    scratch.m_nSecondLiabilityPercent = ext.m_anLegacySecondLiabilityPercent[i];
    scratch.m_nSecondPaymentKind = second.m_anLegacySecondPaymentKind[i];
    scratch.m_nSecondPayment = second.m_anLegacySecondPayment[i];
    m_arrRealEstate.push_back(scratch);
  }

  if (k >= 230) {
    // 2.3 kept the cash pledges and names beside the real estate.
    std::memcpy(m_anCashPledged, ext.m_anLegacyCashPledged, sizeof m_anCashPledged);
    std::memcpy(m_aszNamesOnAccount, ext.m_aszLegacyNamesOnAccount, sizeof m_aszNamesOnAccount);
  }
}

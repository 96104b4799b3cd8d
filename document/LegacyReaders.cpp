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

// One property of an older file: its slot in the main block and its index in
// the arrays beside it.
struct LegacyProperty {
  const LegacyRealEstate& slot;
  const LegacyRealEstateExtension& ext;
  const LegacySecondPaymentBlock& second;
  int32 i;

  template <class T>
  auto operator()(T LegacyRealEstate::*field) const {
    return Value(slot.*field);
  }
  template <class T, std::size_t N>
  auto operator()(T (LegacyRealEstateExtension::*field)[N]) const {
    return Value((ext.*field)[i]);
  }
  template <class T, std::size_t N>
  auto operator()(T (LegacySecondPaymentBlock::*field)[N]) const {
    return Value((second.*field)[i]);
  }
  static int32 Value(int32 n) { return n; }
  template <std::size_t N>
  static std::string Value(const char (&text)[N]) {
    return FieldText(text);
  }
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
    const LegacyProperty from{L.aRealEstate[i], ext, second, i};
    CREData::ForEachMember([&](const auto& m) {
      if constexpr (kHasLegacy<decltype(m)>) scratch.*m.member = from(m.legacy);
    });
    m_arrRealEstate.push_back(scratch);
  }

  if (k >= 230) {
    // 2.3 kept the cash pledges and names beside the real estate.
    std::memcpy(m_anCashPledged, ext.m_anLegacyCashPledged, sizeof m_anCashPledged);
    std::memcpy(m_aszNamesOnAccount, ext.m_aszLegacyNamesOnAccount, sizeof m_aszNamesOnAccount);
  }
}

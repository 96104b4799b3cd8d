/*
 * Describes the bytes of the older main block and of two side blocks, so that a block read from
 * such a file can be taken apart by field name. A property is spread over all three structs: one
 * slot of aRealEstate holds its main facts, and the elements with the same index in the side
 * arrays hold the rest. The static_asserts at the end fix sizes and offsets at compile time, so a
 * changed field or count stops the build instead of shifting what is read.
 */
#pragma once
// The blocks of statement files 1.7 to 2.3, which kept the real estate inside
// the main block and beside it. They are only read, never written; the readers
// copy them into the current layout and then forget them.
#include <cstddef>

#include "document/Records.h"

// The slots in the main block and the per-property arrays beside it share this length, so one
// index from 0 to 19 fits them all.
constexpr int kLegacyRealEstateSlots = 20;

// The text fields take 52 or 20 bytes, multiples of 4, so each int32 follows without padding: 52 +
// 4 + 20 + 52 puts nAppraisedValue at 128.
struct LegacyRealEstate {
  char szDescription[52];
  int32 nCost;
  char szYearAcquired[20];
  char szAppraisalSource[52];
  int32 nAppraisedValue;
  int32 nMortgageBalance;
  int32 nOwnershipPercent;
  int32 nLiabilityPercent;
  char szLienholder[52];
  int32 nOriginalLoan;
  char szMaturityDate[20];
  int32 nIncome;
  int32 nIncomeKind;
  int32 nPayment;
  int32 nPaymentKind;
  int32 bHomestead;
};

// The current main block with the real estate after the receivables and room
// for more legal answers at the end, of which only the first was ever read.
struct LegacyMainBlock {
  PersonInfo Borrower;
  PersonInfo Spouse;
  CashAccount aCashAccounts[kMaxRecords];
  int32 nCashAccountCount;
  // The count before it ends at 3276, but the investments hold doubles and must start at a
  // multiple of 8. These four bytes name the gap up to 3280.
  int32 nAlignmentPad;
  Investment aInvestments[kMaxInvestments];
  int32 nInvestmentCount;
  Receivable aReceivables[kMaxRecords];
  int32 nReceivableCount;
  // All twenty slots take their space, used or not: 20 times 240 is 4800 bytes. With the count
  // behind them, what follows lies 4804 bytes further on than in the current block.
  LegacyRealEstate aRealEstate[kLegacyRealEstateSlots];
  int32 nRealEstateCount;
  LifePolicy aLifePolicies[kMaxRecords];
  int32 nLifePolicyCount;
  Vehicle aVehicles[kMaxRecords];
  int32 nVehicleCount;
  AssetLine aPersonalProperty[kAssetLines];
  AssetLine aBusinessAssets[kAssetLines];
  AssetLine aOtherAssets[kAssetLines];
  CreditCard aCreditCards[kMaxRecords];
  int32 nCreditCardCount;
  BankNote aBankNotes[kMaxRecords];
  int32 nBankNoteCount;
  OtherNote aOtherNotes[kMaxRecords];
  int32 nOtherNoteCount;
  int32 nIncomeTaxDebt;
  int32 nOtherTaxDebt;
  OtherLiability aOtherLiabilities[kOtherLiabilityLines];
  ContingentLiability aContingentLiabilities[kMaxRecords];
  int32 nContingentCount;
  CashSourceColumn SourcesPrior;
  CashSourceColumn SourcesCurrent;
  CashUseColumn UsesPrior;
  CashUseColumn UsesCurrent;
  LegalQuestion FirstLegalAnswer;
  // Room for nine more answers of 260 bytes is 2340. The other 4 bytes bring the block from 27340
  // to 27344, the next multiple of 8, which the doubles inside it require, so no unnamed padding
  // is left at the end.
  char aUnread[2344];
};

// Per legacy property (0 to 19), plus the cash pledges and names that 2.3 files
// kept here before the cash extension block existed.
struct LegacyRealEstateExtension {
  // This array and the last one run over the ten cash accounts, not over the properties, so a
  // property index up to 19 does not fit them.
  int32 m_anLegacyCashPledged[kMaxRecords];
  int32 m_anLegacyTaxesCurrent[kLegacyRealEstateSlots];
  int32 m_abLegacySecondMortgage[kLegacyRealEstateSlots];
  char m_aszLegacySecondLienholder[kLegacyRealEstateSlots][50];
  int32 m_anLegacySecondBalance[kLegacyRealEstateSlots];
  int32 m_anLegacySecondOriginalLoan[kLegacyRealEstateSlots];
  char m_aszLegacySecondMaturityDate[kLegacyRealEstateSlots][20];
  int32 m_anLegacySecondLiabilityPercent[kLegacyRealEstateSlots];
  char m_aszLegacyNamesOnAccount[kMaxRecords][50];
};

// The payments on second mortgages have a block of their own: twenty kinds in the first 80 bytes,
// then twenty amounts.
struct LegacySecondPaymentBlock {
  int32 m_anLegacySecondPaymentKind[kLegacyRealEstateSlots];
  int32 m_anLegacySecondPayment[kLegacyRealEstateSlots];
};

// A failed check names its field in the message, for example LegacyRealEstate::nCost. The macro is
// undefined again at the end so that it does not reach the files that include this one.
#define WORTHO_LEGACY_AT(type, field, off) \
  static_assert(offsetof(type, field) == (off), #type "::" #field)

static_assert(sizeof(LegacyRealEstate) == 240);
WORTHO_LEGACY_AT(LegacyRealEstate, nCost, 52);
WORTHO_LEGACY_AT(LegacyRealEstate, szYearAcquired, 56);
WORTHO_LEGACY_AT(LegacyRealEstate, szAppraisalSource, 76);
WORTHO_LEGACY_AT(LegacyRealEstate, nAppraisedValue, 128);
WORTHO_LEGACY_AT(LegacyRealEstate, nMortgageBalance, 132);
WORTHO_LEGACY_AT(LegacyRealEstate, nOwnershipPercent, 136);
WORTHO_LEGACY_AT(LegacyRealEstate, nLiabilityPercent, 140);
WORTHO_LEGACY_AT(LegacyRealEstate, szLienholder, 144);
WORTHO_LEGACY_AT(LegacyRealEstate, nOriginalLoan, 196);
WORTHO_LEGACY_AT(LegacyRealEstate, szMaturityDate, 200);
WORTHO_LEGACY_AT(LegacyRealEstate, nIncome, 220);
WORTHO_LEGACY_AT(LegacyRealEstate, nIncomeKind, 224);
WORTHO_LEGACY_AT(LegacyRealEstate, nPayment, 228);
WORTHO_LEGACY_AT(LegacyRealEstate, nPaymentKind, 232);
WORTHO_LEGACY_AT(LegacyRealEstate, bHomestead, 236);

// Up to the receivables, and again from the life policies to the cash-flow
// columns, the legacy block is the current main block shifted by the real estate.
static_assert(sizeof(LegacyMainBlock) == 27344);
WORTHO_LEGACY_AT(LegacyMainBlock, Spouse, 516);
WORTHO_LEGACY_AT(LegacyMainBlock, aCashAccounts, 1032);
WORTHO_LEGACY_AT(LegacyMainBlock, nCashAccountCount, 3272);
WORTHO_LEGACY_AT(LegacyMainBlock, nAlignmentPad, 3276);
WORTHO_LEGACY_AT(LegacyMainBlock, aInvestments, 3280);
WORTHO_LEGACY_AT(LegacyMainBlock, nInvestmentCount, 7600);
WORTHO_LEGACY_AT(LegacyMainBlock, aReceivables, 7604);
WORTHO_LEGACY_AT(LegacyMainBlock, nReceivableCount, 10084);
WORTHO_LEGACY_AT(LegacyMainBlock, aRealEstate, 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, nRealEstateCount, 14888);
WORTHO_LEGACY_AT(LegacyMainBlock, aLifePolicies, 14892);
WORTHO_LEGACY_AT(LegacyMainBlock, nLifePolicyCount, 14892 + 1720);
WORTHO_LEGACY_AT(LegacyMainBlock, aVehicles, 14892 + 1724);
// The middle number is the field's offset in the current block; 14892 and 10088 are where the life
// policies start in the old and in the current one. Here 14892 + 14224 - 10088 gives 19028.
WORTHO_LEGACY_AT(LegacyMainBlock, aCreditCards, 14892 + 14224 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, aBankNotes, 14892 + 15108 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, aOtherNotes, 14892 + 17192 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, nIncomeTaxDebt, 14892 + 18076 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, aContingentLiabilities, 14892 + 18404 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, nContingentCount, 14892 + 19764 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, SourcesPrior, 14892 + 19768 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, UsesCurrent, 14892 + 19896 - 10088);
WORTHO_LEGACY_AT(LegacyMainBlock, FirstLegalAnswer, 24740);
WORTHO_LEGACY_AT(LegacyMainBlock, aUnread, 25000);

static_assert(sizeof(LegacyRealEstateExtension) == 2340);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_anLegacyTaxesCurrent, 40);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_abLegacySecondMortgage, 120);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_aszLegacySecondLienholder, 200);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_anLegacySecondBalance, 1200);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_anLegacySecondOriginalLoan, 1280);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_aszLegacySecondMaturityDate, 1360);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_anLegacySecondLiabilityPercent, 1760);
WORTHO_LEGACY_AT(LegacyRealEstateExtension, m_aszLegacyNamesOnAccount, 1840);

static_assert(sizeof(LegacySecondPaymentBlock) == 160);
WORTHO_LEGACY_AT(LegacySecondPaymentBlock, m_anLegacySecondPayment, 80);

#undef WORTHO_LEGACY_AT

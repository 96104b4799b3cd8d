// Compile-time proof that the records have the file's layout.
#include <cstddef>
#include <type_traits>

#include "document/Records.h"

// The text of the message is built from the arguments, so a failed check reads like
// PersonInfo::szName.
#define WORTHO_AT(type, field, off) static_assert(offsetof(type, field) == (off), #type "::" #field)

// The offsets below rest on these alignments. On a platform that aligns double to 4 bytes, the
// records would close up and the gaps would be wrong.
static_assert(sizeof(double) == 8 && alignof(double) == 8 && alignof(int32) == 4);

// Text fields need no alignment and follow each other at odd offsets such as 153 and 177; just the
// int32 has to start at a multiple of 4.
static_assert(sizeof(PersonInfo) == 516);
WORTHO_AT(PersonInfo, szName, 0);
WORTHO_AT(PersonInfo, szAddress, 50);
WORTHO_AT(PersonInfo, szCity, 100);
WORTHO_AT(PersonInfo, szState, 150);
WORTHO_AT(PersonInfo, szZip, 153);
WORTHO_AT(PersonInfo, szHomePhone, 164);
WORTHO_AT(PersonInfo, szBirthDate, 177);
WORTHO_AT(PersonInfo, szSocialSecurity, 197);
WORTHO_AT(PersonInfo, szDriversLicense, 209);
WORTHO_AT(PersonInfo, szEmployer, 224);
WORTHO_AT(PersonInfo, szWorkPhone, 374);
WORTHO_AT(PersonInfo, szPosition, 387);
WORTHO_AT(PersonInfo, szYearsEmployed, 437);
// The years employed end at 457, so three bytes are named here to bring bHasWill to 460.
WORTHO_AT(PersonInfo, gap457, 457);
WORTHO_AT(PersonInfo, bHasWill, 460);
WORTHO_AT(PersonInfo, szExecutor, 464);
// The executor's text ends at 514; two bytes round the size up to 516, so that the next record in
// a row starts aligned.
WORTHO_AT(PersonInfo, gap514, 514);

// The text ends at 220, already a multiple of 4, so this record needs no gap.
static_assert(sizeof(CashAccount) == 224);
WORTHO_AT(CashAccount, szAddress, 50);
WORTHO_AT(CashAccount, szAccountType, 150);
WORTHO_AT(CashAccount, szAccountNumber, 200);
WORTHO_AT(CashAccount, nBalance, 220);

// The doubles make this record align to 8, and 216 is 27 times 8, so records in an array follow
// each other without padding.
static_assert(sizeof(Investment) == 216);
WORTHO_AT(Investment, nType, 0);
// Four bytes between the int32 and the first double, which must start at 8.
WORTHO_AT(Investment, gap4, 4);
WORTHO_AT(Investment, dQuantity, 8);
WORTHO_AT(Investment, szDescription, 16);
WORTHO_AT(Investment, gap66, 66);
WORTHO_AT(Investment, bMarketable, 68);
WORTHO_AT(Investment, szExchange, 72);
WORTHO_AT(Investment, szSymbol, 82);
// Offset 92 would suit an int32, but the share price is a double and has to wait for 96.
WORTHO_AT(Investment, gap92, 92);
WORTHO_AT(Investment, dSharePrice, 96);
WORTHO_AT(Investment, dMarketValue, 104);
WORTHO_AT(Investment, nIncome, 112);
WORTHO_AT(Investment, szRegisteredTo, 116);
WORTHO_AT(Investment, szPledgedTo, 166);

// The text before bRelated fills exactly 100 bytes and the text after it runs from 104 to 244, so
// both int32 fields fall on multiples of 4.
static_assert(sizeof(Receivable) == 248);
WORTHO_AT(Receivable, szDebtorAddress, 50);
WORTHO_AT(Receivable, bRelated, 100);
WORTHO_AT(Receivable, szOriginationDate, 104);
WORTHO_AT(Receivable, szPayoffDate, 124);
WORTHO_AT(Receivable, szCollateral, 144);
WORTHO_AT(Receivable, szDebtNature, 194);
WORTHO_AT(Receivable, nAmountOwing, 244);

static_assert(sizeof(LifePolicy) == 172);
WORTHO_AT(LifePolicy, szBeneficiary, 50);
WORTHO_AT(LifePolicy, szInsured, 100);
// Three texts of 50 bytes end at 150; two bytes lead to the flag at 152.
WORTHO_AT(LifePolicy, gap150, 150);
WORTHO_AT(LifePolicy, bPledged, 152);
WORTHO_AT(LifePolicy, nFaceAmount, 156);
WORTHO_AT(LifePolicy, nCashValue, 160);
WORTHO_AT(LifePolicy, nLoanAmount, 164);
WORTHO_AT(LifePolicy, nNetCashValue, 168);

// Both 50-byte texts end two bytes short of a multiple of 4, at 70 and 126, hence two gaps.
static_assert(sizeof(Vehicle) == 140);
WORTHO_AT(Vehicle, szMake, 20);
WORTHO_AT(Vehicle, gap70, 70);
WORTHO_AT(Vehicle, nPresentValue, 72);
WORTHO_AT(Vehicle, szLienHolder, 76);
WORTHO_AT(Vehicle, gap126, 126);
WORTHO_AT(Vehicle, nLoanBalance, 128);
WORTHO_AT(Vehicle, nPayment, 132);
WORTHO_AT(Vehicle, nPaymentKind, 136);

// The text takes 52 bytes, so the value follows directly. Six such lines make 336 bytes, the
// distance between the asset tables in the main block.
static_assert(sizeof(AssetLine) == 56);
WORTHO_AT(AssetLine, nValue, 52);

static_assert(sizeof(CreditCard) == 88);
WORTHO_AT(CreditCard, szMemberSince, 50);
WORTHO_AT(CreditCard, gap70, 70);
WORTHO_AT(CreditCard, nCreditLimit, 72);
WORTHO_AT(CreditCard, nBalance, 76);
WORTHO_AT(CreditCard, nPayment, 80);
WORTHO_AT(CreditCard, nPaymentKind, 84);

// Two texts of 50 and two of 20 bytes add up to 140, where the first amount can start without a
// gap.
static_assert(sizeof(BankNote) == 208);
WORTHO_AT(BankNote, szBankAddress, 50);
WORTHO_AT(BankNote, szDateOpened, 100);
WORTHO_AT(BankNote, szMaturityDate, 120);
WORTHO_AT(BankNote, nOriginalAmount, 140);
WORTHO_AT(BankNote, nBalance, 144);
WORTHO_AT(BankNote, szCollateral, 148);
WORTHO_AT(BankNote, nPayment, 200);
WORTHO_AT(BankNote, nPaymentKind, 204);

// Has the same offsets from 50 onwards as CreditCard, but is a type of its own.
static_assert(sizeof(OtherNote) == 88);
WORTHO_AT(OtherNote, szDateOpened, 50);
WORTHO_AT(OtherNote, gap70, 70);
WORTHO_AT(OtherNote, nCreditLimit, 72);
WORTHO_AT(OtherNote, nBalance, 76);
WORTHO_AT(OtherNote, nPayment, 80);
WORTHO_AT(OtherNote, nPaymentKind, 84);

static_assert(sizeof(OtherLiability) == 64);
WORTHO_AT(OtherLiability, nBalance, 52);
WORTHO_AT(OtherLiability, nPayment, 56);
WORTHO_AT(OtherLiability, nPaymentKind, 60);

// The leading int32 shifts the texts to 4, 54 and 104, and they end at 124, again a multiple of 4.
static_assert(sizeof(ContingentLiability) == 136);
WORTHO_AT(ContingentLiability, szPurpose, 4);
WORTHO_AT(ContingentLiability, szToWhom, 54);
WORTHO_AT(ContingentLiability, szMaturityDate, 104);
WORTHO_AT(ContingentLiability, nAmount, 124);
WORTHO_AT(ContingentLiability, nPayment, 128);
WORTHO_AT(ContingentLiability, nPaymentKind, 132);

// An int32 and 256 bytes of explanation.
static_assert(sizeof(LegalQuestion) == 260);
WORTHO_AT(LegalQuestion, szExplanation, 4);

// After a leading int32 there are 40 bytes of amounts, ten of them; the column of uses below has
// 36 bytes, nine amounts.
static_assert(sizeof(CashSourceColumn) == 44);
WORTHO_AT(CashSourceColumn, anAmounts, 4);
static_assert(sizeof(CashUseColumn) == 40);
WORTHO_AT(CashUseColumn, anAmounts, 4);
static_assert(sizeof(OtherCashUse) == 60);
WORTHO_AT(OtherCashUse, nPrior, 52);
WORTHO_AT(OtherCashUse, nCurrent, 56);
static_assert(sizeof(AsOfDate) == 12);
WORTHO_AT(AsOfDate, nDay, 4);
WORTHO_AT(AsOfDate, nYear, 8);

// Each table takes its full length whatever its count says, so the offsets are constants: ten cash
// accounts of 224 bytes lead from 1032 to 3272.
static_assert(sizeof(StatementMainBlock) == 22536);
WORTHO_AT(StatementMainBlock, m_Spouse, 516);
WORTHO_AT(StatementMainBlock, m_aCashAccounts, 1032);
WORTHO_AT(StatementMainBlock, m_nCashAccountCount, 3272);
// Brings the investments, which contain doubles, from 3276 to a multiple of 8.
WORTHO_AT(StatementMainBlock, m_nAlignmentPad, 3276);
WORTHO_AT(StatementMainBlock, m_aInvestments, 3280);
WORTHO_AT(StatementMainBlock, m_nInvestmentCount, 7600);
WORTHO_AT(StatementMainBlock, m_aReceivables, 7604);
WORTHO_AT(StatementMainBlock, m_nReceivableCount, 10084);
// The older main block has its real estate at this offset, and its life policies come 4804 bytes
// later.
WORTHO_AT(StatementMainBlock, m_aLifePolicies, 10088);
WORTHO_AT(StatementMainBlock, m_nLifePolicyCount, 11808);
WORTHO_AT(StatementMainBlock, m_aVehicles, 11812);
WORTHO_AT(StatementMainBlock, m_nVehicleCount, 13212);
WORTHO_AT(StatementMainBlock, m_aPersonalProperty, 13216);
WORTHO_AT(StatementMainBlock, m_aBusinessAssets, 13552);
WORTHO_AT(StatementMainBlock, m_aOtherAssets, 13888);
WORTHO_AT(StatementMainBlock, m_aCreditCards, 14224);
WORTHO_AT(StatementMainBlock, m_nCreditCardCount, 15104);
WORTHO_AT(StatementMainBlock, m_aBankNotes, 15108);
WORTHO_AT(StatementMainBlock, m_nBankNoteCount, 17188);
WORTHO_AT(StatementMainBlock, m_aOtherNotes, 17192);
WORTHO_AT(StatementMainBlock, m_nOtherNoteCount, 18072);
WORTHO_AT(StatementMainBlock, m_nIncomeTaxDebt, 18076);
WORTHO_AT(StatementMainBlock, m_nOtherTaxDebt, 18080);
WORTHO_AT(StatementMainBlock, m_aOtherLiabilities, 18084);
WORTHO_AT(StatementMainBlock, m_aContingentLiabilities, 18404);
WORTHO_AT(StatementMainBlock, m_nContingentCount, 19764);
WORTHO_AT(StatementMainBlock, m_SourcesPrior, 19768);
WORTHO_AT(StatementMainBlock, m_SourcesCurrent, 19812);
WORTHO_AT(StatementMainBlock, m_UsesPrior, 19856);
WORTHO_AT(StatementMainBlock, m_UsesCurrent, 19896);
// Ten answers of 260 bytes fill the block from here to its end at 22536.
WORTHO_AT(StatementMainBlock, m_aLegalAnswers, 19936);

static_assert(sizeof(PersonalExtensionBlock) == 48);
// One byte that leads from 15 to the first int32 at 16.
WORTHO_AT(PersonalExtensionBlock, m_gapPersonal15, 15);
WORTHO_AT(PersonalExtensionBlock, m_nDependents, 16);
WORTHO_AT(PersonalExtensionBlock, m_nTaxesCurrent, 20);
WORTHO_AT(PersonalExtensionBlock, m_nBonusesPrior, 24);
WORTHO_AT(PersonalExtensionBlock, m_nBonusesCurrent, 28);
WORTHO_AT(PersonalExtensionBlock, m_nCommissionsPrior, 32);
WORTHO_AT(PersonalExtensionBlock, m_nCommissionsCurrent, 36);
WORTHO_AT(PersonalExtensionBlock, m_nOtherEmploymentIncomePrior, 40);
WORTHO_AT(PersonalExtensionBlock, m_nOtherEmploymentIncomeCurrent, 44);

static_assert(sizeof(CashExtensionBlock) == 540);
// Ten names of 50 bytes follow the first 40 bytes. The older extension block has the same two
// parts, but with the property arrays between them.
WORTHO_AT(CashExtensionBlock, m_aszNamesOnAccount, 40);

static_assert(sizeof(SecuredNoteBlock) == 40);

static_assert(sizeof(CashFlowExtensionBlock) == 600);
WORTHO_AT(CashFlowExtensionBlock, m_szOtherSource2, 50);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource2Prior, 100);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource2Current, 104);
// From here three sources follow in steps of 60 bytes: 52 for the text, then the prior and the
// current amount. The second source above has just 50 bytes of text, as it starts at 50 and its
// amounts at 100.
WORTHO_AT(CashFlowExtensionBlock, m_szOtherSource3, 108);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource3Prior, 160);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource3Current, 164);
WORTHO_AT(CashFlowExtensionBlock, m_szOtherSource4, 168);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource4Prior, 220);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource4Current, 224);
WORTHO_AT(CashFlowExtensionBlock, m_szOtherSource5, 228);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource5Prior, 280);
WORTHO_AT(CashFlowExtensionBlock, m_nOtherSource5Current, 284);
// Five entries of 60 bytes lead from 288 to the date at 588.
WORTHO_AT(CashFlowExtensionBlock, m_aOtherUses, 288);
WORTHO_AT(CashFlowExtensionBlock, m_AsOfDate, 588);

// The blocks are zero-filled and copied as bytes, and each ends with its last
// member: no tail padding that the document's own members could reuse.
template <typename T>
constexpr bool kRawBlock = std::is_trivially_copyable_v<T>&& std::is_standard_layout_v<T>;
// Being trivially copyable is what permits filling and copying these blocks as bytes, and standard
// layout is what makes offsetof well defined. A std::string or a virtual method added to one of
// them would fail here.
static_assert(kRawBlock<StatementMainBlock> && kRawBlock<PersonalExtensionBlock> &&
              kRawBlock<CashExtensionBlock> && kRawBlock<SecuredNoteBlock> &&
              kRawBlock<CashFlowExtensionBlock>);
// Start of the last member plus its size must give the block's size: 19936 + 2600 is 22536.
static_assert(offsetof(StatementMainBlock, m_aLegalAnswers) + sizeof(LegalQuestion[kLegalSlots]) ==
              sizeof(StatementMainBlock));
// The 4 is the size of the last int32: 44 + 4 is 48. A member added behind it has to take over its
// place in this check.
static_assert(offsetof(PersonalExtensionBlock, m_nOtherEmploymentIncomeCurrent) + 4 ==
              sizeof(PersonalExtensionBlock));
// The 500 is ten names of 50 bytes, so 40 + 500 gives 540.
static_assert(offsetof(CashExtensionBlock, m_aszNamesOnAccount) + 500 ==
              sizeof(CashExtensionBlock));
// The date takes 12 bytes, and 588 + 12 gives 600.
static_assert(offsetof(CashFlowExtensionBlock, m_AsOfDate) + sizeof(AsOfDate) ==
              sizeof(CashFlowExtensionBlock));

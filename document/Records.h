/*
 * Defines the fixed-size structs a statement is made of, the int32 codes their fields hold, and
 * the helpers that move text in and out of their char arrays. Small records nest in
 * StatementMainBlock, where each counted array is followed directly by its count; the four
 * extension blocks hold further data, some of it matched to a main-block array by index. Code
 * fields are declared int32 rather than as their enum, so a value outside the set can be held.
 * Text should pass through FieldText and SetFieldText, which respect the width of the field.
 */
#pragma once
// The fixed records of a statement. They are written byte for byte into statement
// files, so every offset and size below is file format; the gaps are explicit
// members (a new statement has them zero, and they are read and written as they
// stand).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using int32 = std::int32_t;

// Code sets.
enum PaymentKind : int32 { PAYKIND_NONE = 0, PAYKIND_MONTHLY = 51, PAYKIND_ANNUAL = 52 };
// NonRetirement and Retirement in SectionTotals.cpp test these codes as two ranges, 301 to 303 and
// 304 to 306. A new type has to fall inside the right range or it enters neither subtotal. Type 0
// is in neither, though its market value still counts in the full investment total.
enum InvestmentType : int32 {
  INVTYPE_NONE = 0,
  INVTYPE_STOCKS = 301,
  INVTYPE_BONDS = 302,
  INVTYPE_MUTUAL_FUNDS = 303,
  INVTYPE_401K = 304,
  INVTYPE_SEP_IRA = 305,
  INVTYPE_RETIREMENT_FUNDS = 306,
};
enum ContingentType : int32 {
  CONTINGENT_NONE = 0,
  CONTINGENT_ENDORSER = 1,
  CONTINGENT_GUARANTOR = 2,
  CONTINGENT_LEASE = 3,
  CONTINGENT_OTHER = 4,
};
enum LegalAnswer : int32 { LEGAL_UNANSWERED = 0, LEGAL_YES = 401, LEGAL_NO = 402 };
enum TaxesCurrentAnswer : int32 {
  TAXES_UNANSWERED = 0,
  TAXES_CURRENT = 410,
  TAXES_NOT_CURRENT = 411
};
enum PledgedAnswer : int32 { PLEDGED_UNANSWERED = 0, PLEDGED_YES = 510, PLEDGED_NO = 511 };
// The three sets of tax answers use different numbers for the same answer: current is 410 in
// TaxesCurrentAnswer, 512 here and 5 in REContTaxesAnswer. They share only the 0 for unanswered,
// so a code must be compared with its own set.
enum RETaxesAnswer : int32 {
  RETAXES_UNANSWERED = 0,
  RETAXES_CURRENT = 512,
  RETAXES_NOT_CURRENT = 513,
};
enum REContTaxesAnswer : int32 {
  RECONTTAXES_UNANSWERED = 0,
  RECONTTAXES_CURRENT = 5,
  RECONTTAXES_NOT_CURRENT = 6,
};
enum SecuredFlag : int32 { SECURED_NO = 0, SECURED_YES = 1 };
enum REContPaymentType : int32 { RECONTPAY_PRINCIPAL_INTEREST = 1, RECONTPAY_INTEREST_ONLY = 2 };
enum REContLoanType : int32 { RECONTLOAN_BALLOON = 3, RECONTLOAN_FULLY_AMORTIZING = 4 };
enum LegacyPropertyType : int32 { LEGACYPROP_COMMERCIAL = 7, LEGACYPROP_SINGLE_FAMILY = 8 };

// These sizes are part of the layout: one more record in the cash account array alone would move
// the investments by 224 bytes, and with them everything after.
constexpr int kMaxRecords = 10;  // every counted array but the investments
constexpr int kMaxInvestments = 20;
constexpr int kAssetLines = 6;
constexpr int kOtherLiabilityLines = 5;
constexpr int kOtherCashUses = 5;
constexpr int kLegalSlots = 10;

// The number in a gap's name is its byte offset. The text fields before gap457 add up to 457
// bytes, and its 3 bytes bring bHasWill to 460, a multiple of 4.
struct PersonInfo {
  char szName[50];
  char szAddress[50];
  char szCity[50];
  char szState[3];
  char szZip[11];
  char szHomePhone[13];
  char szBirthDate[20];
  char szSocialSecurity[12];
  char szDriversLicense[15];
  char szEmployer[150];
  char szWorkPhone[13];
  char szPosition[50];
  char szYearsEmployed[20];
  char gap457[3];
  int32 bHasWill;
  char szExecutor[50];
  char gap514[2];
};

struct CashAccount {
  char szInstitution[50];
  char szAddress[100];
  char szAccountType[50];
  char szAccountNumber[20];
  int32 nBalance;
};

// The doubles sit at offsets 8, 96 and 104, all multiples of 8, which is what gap4 and gap92 are
// for. The whole record takes 216 bytes, 27 times 8, so array elements follow each other without
// padding.
struct Investment {
  int32 nType;
  char gap4[4];
  double dQuantity;
  char szDescription[50];
  char gap66[2];
  int32 bMarketable;
  char szExchange[10];
  char szSymbol[10];
  char gap92[4];
  double dSharePrice;
  double dMarketValue;
  int32 nIncome;
  char szRegisteredTo[50];
  char szPledgedTo[50];
};

struct Receivable {
  char szDebtorName[50];
  char szDebtorAddress[50];
  int32 bRelated;
  char szOriginationDate[20];
  char szPayoffDate[20];
  char szCollateral[50];
  char szDebtNature[50];
  int32 nAmountOwing;
};

struct LifePolicy {
  char szCompany[50];
  char szBeneficiary[50];
  char szInsured[50];
  char gap150[2];
  int32 bPledged;
  int32 nFaceAmount;
  int32 nCashValue;
  int32 nLoanAmount;
  // A stored figure in its own right: the life insurance total sums this field and does not work
  // it out from nCashValue and nLoanAmount.
  int32 nNetCashValue;
};

struct Vehicle {
  char szModelYear[20];
  char szMake[50];
  char gap70[2];
  int32 nPresentValue;
  char szLienHolder[50];
  char gap126[2];
  int32 nLoanBalance;
  int32 nPayment;
  int32 nPaymentKind;
};

struct AssetLine {
  char szDescription[52];
  int32 nValue;
};

struct CreditCard {
  char szCardName[50];
  char szMemberSince[20];
  char gap70[2];
  int32 nCreditLimit;
  int32 nBalance;
  int32 nPayment;
  int32 nPaymentKind;
};

struct BankNote {
  char szBankName[50];
  char szBankAddress[50];
  char szDateOpened[20];
  char szMaturityDate[20];
  int32 nOriginalAmount;
  int32 nBalance;
  char szCollateral[52];
  int32 nPayment;
  int32 nPaymentKind;
};

struct OtherNote {
  char szAccountName[50];
  char szDateOpened[20];
  char gap70[2];
  int32 nCreditLimit;
  int32 nBalance;
  int32 nPayment;
  int32 nPaymentKind;
};

struct OtherLiability {
  char szDescription[52];
  int32 nBalance;
  int32 nPayment;
  int32 nPaymentKind;
};

struct ContingentLiability {
  int32 nType;
  char szPurpose[50];
  char szToWhom[50];
  char szMaturityDate[20];
  int32 nAmount;
  int32 nPayment;
  int32 nPaymentKind;
};

struct LegalQuestion {
  int32 nAnswer;
  char szExplanation[256];
};

struct CashSourceColumn {
  int32 nYear;
  int32 anAmounts[10];
};

struct CashUseColumn {
  int32 nYear;
  int32 anAmounts[9];
};

struct OtherCashUse {
  char szDescription[52];
  int32 nPrior;
  int32 nCurrent;
};

struct AsOfDate {
  int32 nMonth;
  int32 nDay;
  int32 nYear;
};

// The five blocks the document stores raw; CWortholioDoc derives from them so
// that its members keep their own names and each block stays one run of bytes.
struct StatementMainBlock {
  PersonInfo m_Borrower;
  PersonInfo m_Spouse;
  CashAccount m_aCashAccounts[kMaxRecords];
  int32 m_nCashAccountCount;
  // The count before this ends at byte 3276; these 4 bytes bring the investments to 3280, a
  // multiple of 8, as their doubles need.
  int32 m_nAlignmentPad;
  Investment m_aInvestments[kMaxInvestments];
  int32 m_nInvestmentCount;
  Receivable m_aReceivables[kMaxRecords];
  int32 m_nReceivableCount;
  LifePolicy m_aLifePolicies[kMaxRecords];
  int32 m_nLifePolicyCount;
  Vehicle m_aVehicles[kMaxRecords];
  int32 m_nVehicleCount;
  // The three asset lists have no count. Their totals add all six lines, so an unused line must
  // hold a zero value.
  AssetLine m_aPersonalProperty[kAssetLines];
  AssetLine m_aBusinessAssets[kAssetLines];
  AssetLine m_aOtherAssets[kAssetLines];
  CreditCard m_aCreditCards[kMaxRecords];
  int32 m_nCreditCardCount;
  BankNote m_aBankNotes[kMaxRecords];
  int32 m_nBankNoteCount;
  OtherNote m_aOtherNotes[kMaxRecords];
  int32 m_nOtherNoteCount;
  int32 m_nIncomeTaxDebt;
  int32 m_nOtherTaxDebt;
  OtherLiability m_aOtherLiabilities[kOtherLiabilityLines];
  ContingentLiability m_aContingentLiabilities[kMaxRecords];
  int32 m_nContingentCount;
  CashSourceColumn m_SourcesPrior;
  CashSourceColumn m_SourcesCurrent;
  CashUseColumn m_UsesPrior;
  CashUseColumn m_UsesCurrent;
  // An answer belongs to the question with the same index, so reordering the questions would
  // reassign the answers.
  LegalQuestion m_aLegalAnswers[kLegalSlots];
};

struct PersonalExtensionBlock {
  char m_szMaritalStatus[15];
  char m_gapPersonal15[1];
  int32 m_nDependents;
  int32 m_nTaxesCurrent;
  int32 m_nBonusesPrior;
  int32 m_nBonusesCurrent;
  int32 m_nCommissionsPrior;
  int32 m_nCommissionsCurrent;
  int32 m_nOtherEmploymentIncomePrior;
  int32 m_nOtherEmploymentIncomeCurrent;
};

struct CashExtensionBlock {
  // Entry i belongs to m_aCashAccounts[i], so code that removes or reorders accounts has to move
  // both arrays together.
  int32 m_anCashPledged[kMaxRecords];
  char m_aszNamesOnAccount[kMaxRecords][50];
};

struct SecuredNoteBlock {
  // Entry i belongs to m_aBankNotes[i]. The bank note totals take any nonzero value as secured,
  // not just SECURED_YES.
  int32 m_abBankNoteSecured[kMaxRecords];
};

struct CashFlowExtensionBlock {
  // Source 1 has only its text in this block, while sources 2 to 5 also carry a prior and a
  // current amount.
  char m_szOtherSource1[50];
  char m_szOtherSource2[50];
  int32 m_nOtherSource2Prior;
  int32 m_nOtherSource2Current;
  char m_szOtherSource3[52];
  int32 m_nOtherSource3Prior;
  int32 m_nOtherSource3Current;
  char m_szOtherSource4[52];
  int32 m_nOtherSource4Prior;
  int32 m_nOtherSource4Current;
  char m_szOtherSource5[52];
  int32 m_nOtherSource5Prior;
  int32 m_nOtherSource5Current;
  OtherCashUse m_aOtherUses[kOtherCashUses];
  AsOfDate m_AsOfDate;
};

// A fixed text field as a string: the bytes up to the first zero, never past the
// field's width (a damaged file may leave no terminator).
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  const void* zero = std::memchr(field, 0, N);
  std::size_t len = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : N;
  return std::string(field, len);
}
inline std::size_t FieldLength(const char* field, std::size_t width) {
  const void* zero = std::memchr(field, 0, width);
  // The result equals width when no zero is found, so it is a length and not always a valid index
  // into the field.
  return zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : width;
}
template <std::size_t N>
std::size_t FieldLength(const char (&field)[N]) {
  return FieldLength(field, N);
}
template <std::size_t N>
bool FieldEmpty(const char (&field)[N]) {
  // The first byte decides, in step with FieldText; old bytes left behind a terminator do not make
  // a field count as filled.
  return field[0] == '\0';
}

// Copies a text into a field up to and including its terminator, cut to width-1
// characters; the bytes after the terminator keep what they held.
inline void SetFieldText(char* field, std::size_t width, const std::string& text) {
  // The width must be at least 1, since width - 1 is unsigned and would wrap at 0. For the 3 bytes
  // of szState, "Texas" gives n = 2: "Te" is copied and the terminator goes to index 2, the last
  // byte.
  std::size_t n = text.size() < width - 1 ? text.size() : width - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}
template <std::size_t N>
void SetFieldText(char (&field)[N], const std::string& text) {
  SetFieldText(field, N, text);
}

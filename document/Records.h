/*
 * Lays out a saved statement as plain structs of 32-bit integers, doubles and fixed-width text,
 * and gives each struct a walk that hands its members to a visitor one by one. Small records nest,
 * singly or in arrays, inside the blocks near the end, so a visitor that meets a record-typed
 * member goes on through that record's own walk. Row counts sit beside their arrays as ordinary
 * stored numbers and have to be bounded before they are used as an index. The helpers at the
 * bottom move text between the fixed fields and std::string without relying on a terminator being
 * there.
 */
#pragma once
// The fixed records of a statement. They are written byte for byte into statement
// files, so every offset and size below is file format; the gaps are explicit
// members (a new statement has them zero, and they are read and written as they
// stand). Each record lists its members once, in its ForEachMember below the
// record; fisdump and the test fixtures walk those tables.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using int32 = std::int32_t;

// Code sets.
enum PaymentKind : int32 { PAYKIND_NONE = 0, PAYKIND_MONTHLY = 51, PAYKIND_ANNUAL = 52 };
// The totals split holdings by range, 301 to 303 as non-retirement and 304 to 306 as retirement,
// so the order matters as well as the values. A code outside both ranges, as INVTYPE_NONE is,
// counts in the overall investment total but in neither part.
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
// Zero stands for no answer, so a zeroed record starts out unanswered. GetPrintBlockers tests for
// exactly that value; any other number passes as answered.
enum LegalAnswer : int32 { LEGAL_UNANSWERED = 0, LEGAL_YES = 401, LEGAL_NO = 402 };
enum TaxesCurrentAnswer : int32 {
  TAXES_UNANSWERED = 0,
  TAXES_CURRENT = 410,
  TAXES_NOT_CURRENT = 411
};
enum PledgedAnswer : int32 { PLEDGED_UNANSWERED = 0, PLEDGED_YES = 510, PLEDGED_NO = 511 };
enum RETaxesAnswer : int32 {
  RETAXES_UNANSWERED = 0,
  RETAXES_CURRENT = 512,
  RETAXES_NOT_CURRENT = 513,
};
// These answers are 5 and 6 where RETaxesAnswer has 512 and 513, so a value cannot be copied from
// one set to the other; only the zero is shared.
enum REContTaxesAnswer : int32 {
  RECONTTAXES_UNANSWERED = 0,
  RECONTTAXES_CURRENT = 5,
  RECONTTAXES_NOT_CURRENT = 6,
};
// Readers test against zero only: BankNotesWhere takes any nonzero value as secured.
enum SecuredFlag : int32 { SECURED_NO = 0, SECURED_YES = 1 };
// Neither this set nor REContLoanType has a zero member, so a zeroed number matches none of their
// choices.
enum REContPaymentType : int32 { RECONTPAY_PRINCIPAL_INTEREST = 1, RECONTPAY_INTEREST_ONLY = 2 };
enum REContLoanType : int32 { RECONTLOAN_BALLOON = 3, RECONTLOAN_FULLY_AMORTIZING = 4 };
enum LegacyPropertyType : int32 { LEGACYPROP_COMMERCIAL = 7, LEGACYPROP_SINGLE_FAMILY = 8 };

// Also the length of the side arrays m_anCashPledged, m_aszNamesOnAccount and m_abBankNoteSecured,
// which belong to their rows by index. Changing it moves every offset after the first array and
// makes existing files unreadable.
constexpr int kMaxRecords = 10;  // every counted array but the investments
constexpr int kMaxInvestments = 20;
constexpr int kAssetLines = 6;
constexpr int kOtherLiabilityLines = 5;
constexpr int kOtherCashUses = 5;
// GetPrintBlockers holds the number of questions to this limit before it indexes the answers.
constexpr int kLegalSlots = 10;

// A member of a fixed record as its ForEachMember lists it, in declaration
// order: its name (fisdump's key) and the member, a text field, a number, an
// array of them, a record or an array of records. The gaps are listed too, so
// that a walk reaches every byte; fisdump leaves them out.
template <class R, class T>
struct FixedMember {
  const char* name;
  // For a text field T is the whole array type, such as char[50], so a visitor gets the field's
  // width from the type and needs no separate size.
  T R::*member;
  bool gap;
};
// R and T are deduced from the member pointer, so the entry type changes from call to call and a
// visitor needs a generic call operator, such as a lambda taking const auto&.
template <class R, class T>
constexpr FixedMember<R, T> FixedField(const char* name, T R::*member) {
  return {name, member, false};
}
template <class R, class T>
constexpr FixedMember<R, T> FixedGap(const char* name, T R::*member) {
  return {name, member, true};
}

// 516 bytes. The texts up to szYearsEmployed end at offset 457, the gap brings bHasWill to 460,
// and szExecutor runs from 464 to 514.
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
  // Rounds the size up from 514 to 516, a multiple of 4. The spouse's record follows the
  // borrower's directly, and this keeps its bHasWill aligned too.
  char gap514[2];
  template <class F>
  static void ForEachMember(F&& f);
};

// f is called as an lvalue each time and never forwarded, because a callee that moved from a
// forwarded temporary would leave nothing for the next call; a running offset kept in f therefore
// carries through the walk. Nothing in the language ties this list to the struct, so a member
// added above has to be added here at the same place. The other records' walks work alike.
template <class F>
void PersonInfo::ForEachMember(F&& f) {
  using R = PersonInfo;
  f(FixedField("szName", &R::szName));
  f(FixedField("szAddress", &R::szAddress));
  f(FixedField("szCity", &R::szCity));
  f(FixedField("szState", &R::szState));
  f(FixedField("szZip", &R::szZip));
  f(FixedField("szHomePhone", &R::szHomePhone));
  f(FixedField("szBirthDate", &R::szBirthDate));
  f(FixedField("szSocialSecurity", &R::szSocialSecurity));
  f(FixedField("szDriversLicense", &R::szDriversLicense));
  f(FixedField("szEmployer", &R::szEmployer));
  f(FixedField("szWorkPhone", &R::szWorkPhone));
  f(FixedField("szPosition", &R::szPosition));
  f(FixedField("szYearsEmployed", &R::szYearsEmployed));
  f(FixedGap("gap457", &R::gap457));
  f(FixedField("bHasWill", &R::bHasWill));
  f(FixedField("szExecutor", &R::szExecutor));
  f(FixedGap("gap514", &R::gap514));
}

// 224 bytes with no gap: the texts take 50 + 100 + 50 + 20 = 220, already a multiple of 4. The
// pledge answer and the names for the same account are in CashExtensionBlock under the same index,
// so moving a row means moving those as well.
struct CashAccount {
  char szInstitution[50];
  char szAddress[100];
  char szAccountType[50];
  char szAccountNumber[20];
  int32 nBalance;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void CashAccount::ForEachMember(F&& f) {
  using R = CashAccount;
  f(FixedField("szInstitution", &R::szInstitution));
  f(FixedField("szAddress", &R::szAddress));
  f(FixedField("szAccountType", &R::szAccountType));
  f(FixedField("szAccountNumber", &R::szAccountNumber));
  f(FixedField("nBalance", &R::nBalance));
}

// 216 bytes, and the one record here with doubles, which sit on multiples of 8. 216 is itself a
// multiple of 8, so the elements of an array follow each other without a tail gap.
struct Investment {
  int32 nType;
  // nType ends at 4; these bytes bring dQuantity to offset 8.
  char gap4[4];
  double dQuantity;
  char szDescription[50];
  char gap66[2];
  int32 bMarketable;
  char szExchange[10];
  char szSymbol[10];
  // szSymbol ends at 92, which would do for an int32 but not for a double; four bytes put
  // dSharePrice at 96.
  char gap92[4];
  double dSharePrice;
  // The investment totals add this number as stored. They do not multiply dQuantity by
  // dSharePrice, so a change to either shows in a total only once this is updated as well.
  double dMarketValue;
  int32 nIncome;
  char szRegisteredTo[50];
  char szPledgedTo[50];
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void Investment::ForEachMember(F&& f) {
  using R = Investment;
  f(FixedField("nType", &R::nType));
  f(FixedGap("gap4", &R::gap4));
  f(FixedField("dQuantity", &R::dQuantity));
  f(FixedField("szDescription", &R::szDescription));
  f(FixedGap("gap66", &R::gap66));
  f(FixedField("bMarketable", &R::bMarketable));
  f(FixedField("szExchange", &R::szExchange));
  f(FixedField("szSymbol", &R::szSymbol));
  f(FixedGap("gap92", &R::gap92));
  f(FixedField("dSharePrice", &R::dSharePrice));
  f(FixedField("dMarketValue", &R::dMarketValue));
  f(FixedField("nIncome", &R::nIncome));
  f(FixedField("szRegisteredTo", &R::szRegisteredTo));
  f(FixedField("szPledgedTo", &R::szPledgedTo));
}

// 248 bytes with no gap: after bRelated at 100, two dates of 20 and two texts of 50 fill 104 to
// 244, where nAmountOwing falls on a multiple of 4.
struct Receivable {
  char szDebtorName[50];
  char szDebtorAddress[50];
  int32 bRelated;
  char szOriginationDate[20];
  char szPayoffDate[20];
  char szCollateral[50];
  char szDebtNature[50];
  int32 nAmountOwing;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void Receivable::ForEachMember(F&& f) {
  using R = Receivable;
  f(FixedField("szDebtorName", &R::szDebtorName));
  f(FixedField("szDebtorAddress", &R::szDebtorAddress));
  f(FixedField("bRelated", &R::bRelated));
  f(FixedField("szOriginationDate", &R::szOriginationDate));
  f(FixedField("szPayoffDate", &R::szPayoffDate));
  f(FixedField("szCollateral", &R::szCollateral));
  f(FixedField("szDebtNature", &R::szDebtNature));
  f(FixedField("nAmountOwing", &R::nAmountOwing));
}

// 172 bytes: three texts of 50 end at 150, and the gap puts the five numbers at 152 and after.
struct LifePolicy {
  char szCompany[50];
  char szBeneficiary[50];
  char szInsured[50];
  char gap150[2];
  int32 bPledged;
  int32 nFaceAmount;
  int32 nCashValue;
  int32 nLoanAmount;
  // The life insurance total and total assets add this figure. They do not work it out from
  // nCashValue and nLoanAmount, so it has to be kept in step with them.
  int32 nNetCashValue;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void LifePolicy::ForEachMember(F&& f) {
  using R = LifePolicy;
  f(FixedField("szCompany", &R::szCompany));
  f(FixedField("szBeneficiary", &R::szBeneficiary));
  f(FixedField("szInsured", &R::szInsured));
  f(FixedGap("gap150", &R::gap150));
  f(FixedField("bPledged", &R::bPledged));
  f(FixedField("nFaceAmount", &R::nFaceAmount));
  f(FixedField("nCashValue", &R::nCashValue));
  f(FixedField("nLoanAmount", &R::nLoanAmount));
  f(FixedField("nNetCashValue", &R::nNetCashValue));
}

// 140 bytes, with gaps at 70 and 126 because each odd-sized run of text is followed by a number.
// One row feeds both sides of the balance: nPresentValue counts as an asset, nLoanBalance as a
// liability.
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
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void Vehicle::ForEachMember(F&& f) {
  using R = Vehicle;
  f(FixedField("szModelYear", &R::szModelYear));
  f(FixedField("szMake", &R::szMake));
  f(FixedGap("gap70", &R::gap70));
  f(FixedField("nPresentValue", &R::nPresentValue));
  f(FixedField("szLienHolder", &R::szLienHolder));
  f(FixedGap("gap126", &R::gap126));
  f(FixedField("nLoanBalance", &R::nLoanBalance));
  f(FixedField("nPayment", &R::nPayment));
  f(FixedField("nPaymentKind", &R::nPaymentKind));
}

// 56 bytes. The text is 52 wide, not 50, so nValue falls on a multiple of 4 without a gap. These
// lines have no count; the totals add all kAssetLines of them, so an unused line must hold zero.
struct AssetLine {
  char szDescription[52];
  int32 nValue;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void AssetLine::ForEachMember(F&& f) {
  using R = AssetLine;
  f(FixedField("szDescription", &R::szDescription));
  f(FixedField("nValue", &R::nValue));
}

// 88 bytes: the texts end at 70, and the gap starts the four numbers at 72.
struct CreditCard {
  char szCardName[50];
  char szMemberSince[20];
  char gap70[2];
  int32 nCreditLimit;
  int32 nBalance;
  int32 nPayment;
  int32 nPaymentKind;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void CreditCard::ForEachMember(F&& f) {
  using R = CreditCard;
  f(FixedField("szCardName", &R::szCardName));
  f(FixedField("szMemberSince", &R::szMemberSince));
  f(FixedGap("gap70", &R::gap70));
  f(FixedField("nCreditLimit", &R::nCreditLimit));
  f(FixedField("nBalance", &R::nBalance));
  f(FixedField("nPayment", &R::nPayment));
  f(FixedField("nPaymentKind", &R::nPaymentKind));
}

// 208 bytes. Whether a note is secured is kept in SecuredNoteBlock under the same index, so
// removing or reordering notes has to carry that flag along.
struct BankNote {
  char szBankName[50];
  char szBankAddress[50];
  char szDateOpened[20];
  char szMaturityDate[20];
  int32 nOriginalAmount;
  int32 nBalance;
  // Runs from 148 to 200; its width of 52 keeps nPayment aligned without a gap.
  char szCollateral[52];
  int32 nPayment;
  int32 nPaymentKind;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void BankNote::ForEachMember(F&& f) {
  using R = BankNote;
  f(FixedField("szBankName", &R::szBankName));
  f(FixedField("szBankAddress", &R::szBankAddress));
  f(FixedField("szDateOpened", &R::szDateOpened));
  f(FixedField("szMaturityDate", &R::szMaturityDate));
  f(FixedField("nOriginalAmount", &R::nOriginalAmount));
  f(FixedField("nBalance", &R::nBalance));
  f(FixedField("szCollateral", &R::szCollateral));
  f(FixedField("nPayment", &R::nPayment));
  f(FixedField("nPaymentKind", &R::nPaymentKind));
}

// Has the same offsets and size as CreditCard, 88 bytes, but stays a type of its own, so a member
// pointer of one cannot be used on the other by mistake.
struct OtherNote {
  char szAccountName[50];
  char szDateOpened[20];
  char gap70[2];
  int32 nCreditLimit;
  int32 nBalance;
  int32 nPayment;
  int32 nPaymentKind;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void OtherNote::ForEachMember(F&& f) {
  using R = OtherNote;
  f(FixedField("szAccountName", &R::szAccountName));
  f(FixedField("szDateOpened", &R::szDateOpened));
  f(FixedGap("gap70", &R::gap70));
  f(FixedField("nCreditLimit", &R::nCreditLimit));
  f(FixedField("nBalance", &R::nBalance));
  f(FixedField("nPayment", &R::nPayment));
  f(FixedField("nPaymentKind", &R::nPaymentKind));
}

// 64 bytes. Like AssetLine these rows have no count, and the totals add all five.
struct OtherLiability {
  char szDescription[52];
  int32 nBalance;
  int32 nPayment;
  int32 nPaymentKind;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void OtherLiability::ForEachMember(F&& f) {
  using R = OtherLiability;
  f(FixedField("szDescription", &R::szDescription));
  f(FixedField("nBalance", &R::nBalance));
  f(FixedField("nPayment", &R::nPayment));
  f(FixedField("nPaymentKind", &R::nPaymentKind));
}

// 136 bytes: nType and the texts take 4 + 50 + 50 + 20 = 124, so nAmount needs no gap. The amounts
// have a total of their own and do not enter total liabilities.
struct ContingentLiability {
  int32 nType;
  char szPurpose[50];
  char szToWhom[50];
  char szMaturityDate[20];
  int32 nAmount;
  int32 nPayment;
  int32 nPaymentKind;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void ContingentLiability::ForEachMember(F&& f) {
  using R = ContingentLiability;
  f(FixedField("nType", &R::nType));
  f(FixedField("szPurpose", &R::szPurpose));
  f(FixedField("szToWhom", &R::szToWhom));
  f(FixedField("szMaturityDate", &R::szMaturityDate));
  f(FixedField("nAmount", &R::nAmount));
  f(FixedField("nPayment", &R::nPayment));
  f(FixedField("nPaymentKind", &R::nPaymentKind));
}

// 260 bytes. Slot i holds the answer to question i.
struct LegalQuestion {
  int32 nAnswer;
  char szExplanation[256];
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void LegalQuestion::ForEachMember(F&& f) {
  using R = LegalQuestion;
  f(FixedField("nAnswer", &R::nAnswer));
  f(FixedField("szExplanation", &R::szExplanation));
}

// 44 bytes. The rows are picked by index constants such as kSourceRents, so their order is part of
// the format. The Amounts helper finds anAmounts by this name and leaves nYear out of the sum.
struct CashSourceColumn {
  int32 nYear;
  int32 anAmounts[10];
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void CashSourceColumn::ForEachMember(F&& f) {
  using R = CashSourceColumn;
  f(FixedField("nYear", &R::nYear));
  f(FixedField("anAmounts", &R::anAmounts));
}

// 40 bytes, with one row fewer than CashSourceColumn. For the current year four of the rows are
// worked out from the loan records in a copy, so the stored numbers may differ from the ones
// totalled.
struct CashUseColumn {
  int32 nYear;
  int32 anAmounts[9];
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void CashUseColumn::ForEachMember(F&& f) {
  using R = CashUseColumn;
  f(FixedField("nYear", &R::nYear));
  f(FixedField("anAmounts", &R::anAmounts));
}

// 60 bytes. One row carries both years, so each year's total picks its member rather than its
// array.
struct OtherCashUse {
  char szDescription[52];
  int32 nPrior;
  int32 nCurrent;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void OtherCashUse::ForEachMember(F&& f) {
  using R = OtherCashUse;
  f(FixedField("szDescription", &R::szDescription));
  f(FixedField("nPrior", &R::nPrior));
  f(FixedField("nCurrent", &R::nCurrent));
}

struct AsOfDate {
  int32 nMonth;
  int32 nDay;
  int32 nYear;
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void AsOfDate::ForEachMember(F&& f) {
  using R = AsOfDate;
  f(FixedField("nMonth", &R::nMonth));
  f(FixedField("nDay", &R::nDay));
  f(FixedField("nYear", &R::nYear));
}

// The five blocks the document stores raw; CWortholioDoc derives from them so
// that its members keep their own names and each block stays one run of bytes.
struct StatementMainBlock {
  // The two persons fill offsets 0 to 1032, and the ten cash accounts end at 3272.
  PersonInfo m_Borrower;
  PersonInfo m_Spouse;
  CashAccount m_aCashAccounts[kMaxRecords];
  int32 m_nCashAccountCount;
  // The count before it ends at 3276 and the investments hold doubles, so these four bytes start
  // them at 3280, a multiple of 8. Without this member a compiler that aligns doubles to 8 would
  // leave the same hole unnamed, and a walk would miss it.
  int32 m_nAlignmentPad;
  Investment m_aInvestments[kMaxInvestments];
  int32 m_nInvestmentCount;
  Receivable m_aReceivables[kMaxRecords];
  int32 m_nReceivableCount;
  LifePolicy m_aLifePolicies[kMaxRecords];
  int32 m_nLifePolicyCount;
  Vehicle m_aVehicles[kMaxRecords];
  int32 m_nVehicleCount;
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
  // Ten slots of 260 bytes end the block at 22,536, a multiple of 8, so no hidden padding follows.
  LegalQuestion m_aLegalAnswers[kLegalSlots];
  template <class F>
  static void ForEachMember(F&& f);
};

// Whole records and arrays are single entries here; a visitor that wants the fields inside has to
// descend by itself.
template <class F>
void StatementMainBlock::ForEachMember(F&& f) {
  using R = StatementMainBlock;
  f(FixedField("m_Borrower", &R::m_Borrower));
  f(FixedField("m_Spouse", &R::m_Spouse));
  f(FixedField("m_aCashAccounts", &R::m_aCashAccounts));
  f(FixedField("m_nCashAccountCount", &R::m_nCashAccountCount));
  f(FixedGap("m_nAlignmentPad", &R::m_nAlignmentPad));
  f(FixedField("m_aInvestments", &R::m_aInvestments));
  f(FixedField("m_nInvestmentCount", &R::m_nInvestmentCount));
  f(FixedField("m_aReceivables", &R::m_aReceivables));
  f(FixedField("m_nReceivableCount", &R::m_nReceivableCount));
  f(FixedField("m_aLifePolicies", &R::m_aLifePolicies));
  f(FixedField("m_nLifePolicyCount", &R::m_nLifePolicyCount));
  f(FixedField("m_aVehicles", &R::m_aVehicles));
  f(FixedField("m_nVehicleCount", &R::m_nVehicleCount));
  f(FixedField("m_aPersonalProperty", &R::m_aPersonalProperty));
  f(FixedField("m_aBusinessAssets", &R::m_aBusinessAssets));
  f(FixedField("m_aOtherAssets", &R::m_aOtherAssets));
  f(FixedField("m_aCreditCards", &R::m_aCreditCards));
  f(FixedField("m_nCreditCardCount", &R::m_nCreditCardCount));
  f(FixedField("m_aBankNotes", &R::m_aBankNotes));
  f(FixedField("m_nBankNoteCount", &R::m_nBankNoteCount));
  f(FixedField("m_aOtherNotes", &R::m_aOtherNotes));
  f(FixedField("m_nOtherNoteCount", &R::m_nOtherNoteCount));
  f(FixedField("m_nIncomeTaxDebt", &R::m_nIncomeTaxDebt));
  f(FixedField("m_nOtherTaxDebt", &R::m_nOtherTaxDebt));
  f(FixedField("m_aOtherLiabilities", &R::m_aOtherLiabilities));
  f(FixedField("m_aContingentLiabilities", &R::m_aContingentLiabilities));
  f(FixedField("m_nContingentCount", &R::m_nContingentCount));
  f(FixedField("m_SourcesPrior", &R::m_SourcesPrior));
  f(FixedField("m_SourcesCurrent", &R::m_SourcesCurrent));
  f(FixedField("m_UsesPrior", &R::m_UsesPrior));
  f(FixedField("m_UsesCurrent", &R::m_UsesCurrent));
  f(FixedField("m_aLegalAnswers", &R::m_aLegalAnswers));
}

// 48 bytes. The bonus, commission and other employment pairs are income that the cash source
// totals add on top of the ten amounts in the matching CashSourceColumn.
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
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void PersonalExtensionBlock::ForEachMember(F&& f) {
  using R = PersonalExtensionBlock;
  f(FixedField("m_szMaritalStatus", &R::m_szMaritalStatus));
  f(FixedGap("m_gapPersonal15", &R::m_gapPersonal15));
  f(FixedField("m_nDependents", &R::m_nDependents));
  f(FixedField("m_nTaxesCurrent", &R::m_nTaxesCurrent));
  f(FixedField("m_nBonusesPrior", &R::m_nBonusesPrior));
  f(FixedField("m_nBonusesCurrent", &R::m_nBonusesCurrent));
  f(FixedField("m_nCommissionsPrior", &R::m_nCommissionsPrior));
  f(FixedField("m_nCommissionsCurrent", &R::m_nCommissionsCurrent));
  f(FixedField("m_nOtherEmploymentIncomePrior", &R::m_nOtherEmploymentIncomePrior));
  f(FixedField("m_nOtherEmploymentIncomeCurrent", &R::m_nOtherEmploymentIncomeCurrent));
}

// 540 bytes: ten answers of 4 and ten names of 50. Entry i belongs to m_aCashAccounts[i] in the
// main block.
struct CashExtensionBlock {
  int32 m_anCashPledged[kMaxRecords];
  // T is char[10][50] in the walk, so a visitor has to take it as ten text fields and not as one.
  char m_aszNamesOnAccount[kMaxRecords][50];
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void CashExtensionBlock::ForEachMember(F&& f) {
  using R = CashExtensionBlock;
  f(FixedField("m_anCashPledged", &R::m_anCashPledged));
  f(FixedField("m_aszNamesOnAccount", &R::m_aszNamesOnAccount));
}

// 40 bytes; entry i tells whether m_aBankNotes[i] is secured.
struct SecuredNoteBlock {
  int32 m_abBankNoteSecured[kMaxRecords];
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void SecuredNoteBlock::ForEachMember(F&& f) {
  using R = SecuredNoteBlock;
  f(FixedField("m_abBankNoteSecured", &R::m_abBankNoteSecured));
}

// 600 bytes with no gap. Sources 2 to 5 carry a text and two amounts, while source 1 has only its
// text in this block. The first two texts are 50 wide and together reach 100; the later ones are
// 52, which keeps the amounts after them aligned.
struct CashFlowExtensionBlock {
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
  template <class F>
  static void ForEachMember(F&& f);
};

template <class F>
void CashFlowExtensionBlock::ForEachMember(F&& f) {
  using R = CashFlowExtensionBlock;
  f(FixedField("m_szOtherSource1", &R::m_szOtherSource1));
  f(FixedField("m_szOtherSource2", &R::m_szOtherSource2));
  f(FixedField("m_nOtherSource2Prior", &R::m_nOtherSource2Prior));
  f(FixedField("m_nOtherSource2Current", &R::m_nOtherSource2Current));
  f(FixedField("m_szOtherSource3", &R::m_szOtherSource3));
  f(FixedField("m_nOtherSource3Prior", &R::m_nOtherSource3Prior));
  f(FixedField("m_nOtherSource3Current", &R::m_nOtherSource3Current));
  f(FixedField("m_szOtherSource4", &R::m_szOtherSource4));
  f(FixedField("m_nOtherSource4Prior", &R::m_nOtherSource4Prior));
  f(FixedField("m_nOtherSource4Current", &R::m_nOtherSource4Current));
  f(FixedField("m_szOtherSource5", &R::m_szOtherSource5));
  f(FixedField("m_nOtherSource5Prior", &R::m_nOtherSource5Prior));
  f(FixedField("m_nOtherSource5Current", &R::m_nOtherSource5Current));
  f(FixedField("m_aOtherUses", &R::m_aOtherUses));
  f(FixedField("m_AsOfDate", &R::m_AsOfDate));
}

// A fixed text field as a string: the bytes up to the first zero, never past the
// field's width (a damaged file may leave no terminator).
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  // A three-byte field holding T, X and a zero gives length 2. If all three bytes are nonzero,
  // memchr finds nothing and the length is 3.
  const void* zero = std::memchr(field, 0, N);
  std::size_t len = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : N;
  return std::string(field, len);
}
// For callers that hold only a pointer, where the width is no longer in the type. The result
// equals width when no zero is found, so it must not be used as the index of a terminator without
// a check.
inline std::size_t FieldLength(const char* field, std::size_t width) {
  const void* zero = std::memchr(field, 0, width);
  return zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : width;
}
template <std::size_t N>
std::size_t FieldLength(const char (&field)[N]) {
  return FieldLength(field, N);
}
// Looks at the first byte alone, so text left behind an early terminator does not make the field
// count as filled.
template <std::size_t N>
bool FieldEmpty(const char (&field)[N]) {
  return field[0] == '\0';
}

// Copies a text into a field up to and including its terminator, cut to width-1
// characters; the bytes after the terminator keep what they held.
inline void SetFieldText(char* field, std::size_t width, const std::string& text) {
  // width must be at least 1, since width - 1 is unsigned and would wrap at 0. With width 3,
  // "Texas" is cut to "Te" and the terminator goes in the last byte.
  std::size_t n = text.size() < width - 1 ? text.size() : width - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}
// Takes the width from the array type; prefer it wherever the field itself is at hand, as a wrong
// width would write into the next member.
template <std::size_t N>
void SetFieldText(char (&field)[N], const std::string& text) {
  SetFieldText(field, N, text);
}

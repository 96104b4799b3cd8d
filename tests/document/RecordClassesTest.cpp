/*
 * Checks the record classes against tables that list their stored members in file order. From a
 * table the helpers build a byte stream with a distinct value per member, load it into a record
 * and compare the members, then store the record and compare the bytes. The same tables drive the
 * tests of defaults and copying, so a new stored member has to be added to its table at the right
 * place. Further tests cover property types from older files, the least stored size, the computed
 * cash flow and the two cash flow columns. The fixture's FakeServices fixes the date that new
 * records are stamped with.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/CashSourceData.h"
#include "document/CashUseData.h"
#include "document/ProfsData.h"
#include "document/REContData.h"
#include "document/REData.h"
#include "platform/core/Archive.h"
#include "tests/support/FakeServices.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// A stored member of a record class, by name, in file order.
template <typename R>
struct Member {
  const char* name;
  // Holds a pointer to either a number or a text member. The alternative in use also decides
  // whether the helpers write and compare an int32 or a string.
  std::variant<int32 R::*, std::string R::*> field;
};

// The stored members as the file lays them out.
const std::vector<Member<CREData>> kREMembers = {
    {"m_strDescription", &CREData::m_strDescription},
    {"m_nCost", &CREData::m_nCost},
    {"m_strYearAcquired", &CREData::m_strYearAcquired},
    {"m_strAppraisalSource", &CREData::m_strAppraisalSource},
    {"m_nAppraisedValue", &CREData::m_nAppraisedValue},
    {"m_nMortgageBalance", &CREData::m_nMortgageBalance},
    {"m_nOwnershipPercent", &CREData::m_nOwnershipPercent},
    {"m_nLiabilityPercent", &CREData::m_nLiabilityPercent},
    {"m_strLienholder", &CREData::m_strLienholder},
    {"m_nOriginalLoan", &CREData::m_nOriginalLoan},
    {"m_strMaturityDate", &CREData::m_strMaturityDate},
    {"m_nIncome", &CREData::m_nIncome},
    {"m_nIncomeKind", &CREData::m_nIncomeKind},
    {"m_nPayment", &CREData::m_nPayment},
    {"m_nPaymentKind", &CREData::m_nPaymentKind},
    {"m_bHomestead", &CREData::m_bHomestead},
    {"m_nTaxesCurrent", &CREData::m_nTaxesCurrent},
    {"m_bSecondMortgage", &CREData::m_bSecondMortgage},
    {"m_strSecondLienholder", &CREData::m_strSecondLienholder},
    {"m_nSecondBalance", &CREData::m_nSecondBalance},
    {"m_nSecondOriginalLoan", &CREData::m_nSecondOriginalLoan},
    {"m_strSecondMaturityDate", &CREData::m_strSecondMaturityDate},
    {"m_nSecondLiabilityPercent", &CREData::m_nSecondLiabilityPercent},
    {"m_nSecondPaymentKind", &CREData::m_nSecondPaymentKind},
    {"m_nSecondPayment", &CREData::m_nSecondPayment},
    {"m_strCurrentAsOf", &CREData::m_strCurrentAsOf},
};

// m_nCashFlow is left out on purpose of this table: it is not stored but computed from the
// payments and the income, and has a test of its own.
const std::vector<Member<CREContData>> kREContMembers = {
    {"m_strDescription", &CREContData::m_strDescription},
    {"m_strLienholder", &CREContData::m_strLienholder},
    {"m_nLiabilityPercent", &CREContData::m_nLiabilityPercent},
    {"m_nOwnershipPercent", &CREContData::m_nOwnershipPercent},
    {"m_nOccupancyPercent", &CREContData::m_nOccupancyPercent},
    {"m_strYearPurchased", &CREContData::m_strYearPurchased},
    {"m_nOriginalCost", &CREContData::m_nOriginalCost},
    {"m_nOriginalMortgage", &CREContData::m_nOriginalMortgage},
    {"m_nMortgageBalance", &CREContData::m_nMortgageBalance},
    {"m_nMonthlyPayment", &CREContData::m_nMonthlyPayment},
    {"m_nMonthlyIncome", &CREContData::m_nMonthlyIncome},
    {"m_nPaymentType", &CREContData::m_nPaymentType},
    {"m_nLoanType", &CREContData::m_nLoanType},
    {"m_strResponsibleParty", &CREContData::m_strResponsibleParty},
    {"m_nMarketValue", &CREContData::m_nMarketValue},
    {"m_strAppraisalSource", &CREContData::m_strAppraisalSource},
    {"m_strPropertyType", &CREContData::m_strPropertyType},
    {"m_strProjectComments", &CREContData::m_strProjectComments},
    {"m_nTaxesCurrent", &CREContData::m_nTaxesCurrent},
    {"m_bSecondMortgage", &CREContData::m_bSecondMortgage},
    {"m_strSecondLienholder", &CREContData::m_strSecondLienholder},
    {"m_nSecondBalance", &CREContData::m_nSecondBalance},
    {"m_nSecondOriginalMortgage", &CREContData::m_nSecondOriginalMortgage},
    {"m_nSecondMonthlyPayment", &CREContData::m_nSecondMonthlyPayment},
    {"m_nSecondLiabilityPercent", &CREContData::m_nSecondLiabilityPercent},
    {"m_strCurrentAsOf", &CREContData::m_strCurrentAsOf},
};

// These members are all texts, which lets the tests below take the string alternative without
// asking first; adding a number here would make std::get throw.
const std::vector<Member<CProfsData>> kProfsMembers = {
    {"m_strCPAName", &CProfsData::m_strCPAName},
    {"m_strCPAPhone", &CProfsData::m_strCPAPhone},
    {"m_strCPAFax", &CProfsData::m_strCPAFax},
    {"m_strCPAAddress", &CProfsData::m_strCPAAddress},
    {"m_strCPAEmail", &CProfsData::m_strCPAEmail},
    {"m_strAttorneyName", &CProfsData::m_strAttorneyName},
    {"m_strAttorneyPhone", &CProfsData::m_strAttorneyPhone},
    {"m_strAttorneyFax", &CProfsData::m_strAttorneyFax},
    {"m_strAttorneyAddress", &CProfsData::m_strAttorneyAddress},
    {"m_strAttorneyEmail", &CProfsData::m_strAttorneyEmail},
};

// A distinct value per member: 1000 + its position, or its own name.
int32 IntAt(std::size_t i) { return static_cast<int32>(1000 + i); }

// The stream of a record whose every member holds its distinct value; the
// property type of a contingent record can be written as an older file's code.
template <typename R>
Bytes DistinctStream(const std::vector<Member<R>>& members,
                     std::optional<int32> propertyTypeCode = std::nullopt) {
  Bytes out;
  CArchive ar(out);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // With a code given, the property type is written as an int32 in place of its text, and the
    // members around it keep their values.
    if (propertyTypeCode && std::string(members[i].name) == "m_strPropertyType")
      ar << *propertyTypeCode;
    else if (std::holds_alternative<int32 R::*>(members[i].field))
      ar << IntAt(i);
    else
      ar << std::string(members[i].name);
  }
  return out;
}

template <typename R>
void Load(R& r, const Bytes& bytes, double version = 2.6) {
  CArchive ar(bytes.data(), bytes.size());
  // Must be set before Serialize, which reads the property type as a code or as text depending on
  // the version.
  ar.m_dFileVersion = version;
  r.Serialize(ar);
  // Nothing may be left over: a number that Serialize failed to read would leave 4 bytes here even
  // if the earlier members were right.
  EXPECT_EQ(ar.BytesLeft(), 0u);
}

// Takes the record by non-const reference because the same Serialize both reads and writes,
// depending on the archive.
template <typename R>
Bytes Store(R& r) {
  Bytes out;
  CArchive ar(out);
  r.Serialize(ar);
  return out;
}

// Because the values differ, two members read in the wrong order show up by name. In kREMembers,
// m_nCost at position 1 must hold 1001 and m_nAppraisedValue at position 4 must hold 1004.
template <typename R>
void ExpectDistinctValues(const R& r, const std::vector<Member<R>>& members) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    // get_if returns a pointer to the member pointer, so the first star in r.**p fetches the
    // member pointer and .* applies it to the record.
    if (auto p = std::get_if<int32 R::*>(&members[i].field))
      EXPECT_EQ(r.**p, IntAt(i)) << members[i].name;
    else
      EXPECT_EQ(r.*std::get<std::string R::*>(members[i].field), members[i].name)
          << members[i].name;
  }
}

// Compares two records with each other instead of with the expected values, so it also works where
// the source holds other data.
template <typename R>
void ExpectSameMembers(const R& a, const R& b, const std::vector<Member<R>>& members) {
  for (const Member<R>& m : members) {
    if (auto p = std::get_if<int32 R::*>(&m.field))
      EXPECT_EQ(a.**p, b.**p) << m.name;
    else
      EXPECT_EQ(a.*std::get<std::string R::*>(m.field), b.*std::get<std::string R::*>(m.field))
          << m.name;
  }
}

class RecordClasses : public ::testing::Test {
 protected:
  FakeServices services;  // the date stamps read its clock: 12/18/2026
};

// Loading alone would check just the reading side. Storing the loaded record must give back the
// same bytes, which ties the writing side to the same order and the same types.
TEST_F(RecordClasses, SerializeReadsAndWritesTheMembersInFileOrder) {
  {
    Bytes stream = DistinctStream(kREMembers);
    CREData r;
    Load(r, stream);
    ExpectDistinctValues(r, kREMembers);
    EXPECT_EQ(Store(r), stream);
  }
  {
    Bytes stream = DistinctStream(kREContMembers);
    CREContData r;
    Load(r, stream);
    ExpectDistinctValues(r, kREContMembers);
    EXPECT_EQ(Store(r), stream);
  }
  {
    Bytes stream = DistinctStream(kProfsMembers);
    CProfsData r;
    Load(r, stream);
    ExpectDistinctValues(r, kProfsMembers);
    EXPECT_EQ(Store(r), stream);
  }
}

// At versions 2.3 and 2.4 the file holds a number for the property type, and loading turns it into
// text. Codes without a known type, such as 0 and 9, become Unknown instead of failing the load.
TEST_F(RecordClasses, ContingentPropertyTypeFromOlderFiles) {
  struct Case {
    double version;
    int32 code;
    const char* text;
  } cases[] = {
      {2.4, LEGACYPROP_COMMERCIAL, "Commercial"},
      {2.4, LEGACYPROP_SINGLE_FAMILY, "Single Family Residence"},
      {2.4, 0, "Unknown"},
      {2.4, 9, "Unknown"},
      {2.3, LEGACYPROP_SINGLE_FAMILY, "Single Family Residence"},
  };
  for (const Case& c : cases) {
    Bytes stream = DistinctStream(kREContMembers, c.code);
    CREContData r;
    Load(r, stream, c.version);
    EXPECT_EQ(r.m_strPropertyType, c.text) << c.code;
    // This is the last stored member. If the code were read with the wrong size, the members
    // behind it would shift and this text would not match.
    EXPECT_EQ(r.m_strCurrentAsOf, "m_strCurrentAsOf") << "the members after it read on";

    // Written back always as the text.
    CREContData again;
    // Loads at the default version 2.6, which expects text, so a code written back as a number
    // would not read correctly.
    Load(again, Store(r));
    EXPECT_EQ(again.m_strPropertyType, c.text);
  }
}

TEST_F(RecordClasses, Defaults) {
  CREData re;
  EXPECT_EQ(re.m_nOwnershipPercent, 100);
  EXPECT_EQ(re.m_nLiabilityPercent, 100);
  EXPECT_EQ(re.m_nSecondLiabilityPercent, 100);
  EXPECT_EQ(re.m_strCurrentAsOf, "12/18/2026");
  for (const Member<CREData>& m : kREMembers) {
    const std::string name = m.name;
    if (auto p = std::get_if<int32 CREData::*>(&m.field)) {
      // The three percentages of this class start at 100 and were checked above; the other numbers
      // must start at 0.
      if (name.find("Percent") == std::string::npos) {
        EXPECT_EQ(re.**p, 0) << name;
      }
    } else if (name != "m_strCurrentAsOf") {
      EXPECT_EQ(re.*std::get<std::string CREData::*>(m.field), "") << name;
    }
  }

  CREContData rc;
  EXPECT_EQ(rc.m_nLiabilityPercent, 100);
  EXPECT_EQ(rc.m_nOwnershipPercent, 100);
  EXPECT_EQ(rc.m_nSecondLiabilityPercent, 100);
  EXPECT_EQ(rc.m_nOccupancyPercent, 0);
  EXPECT_EQ(rc.m_nPaymentType, RECONTPAY_PRINCIPAL_INTEREST);
  EXPECT_EQ(rc.m_nLoanType, RECONTLOAN_FULLY_AMORTIZING);
  // Needs its own check, since the member table does not contain it.
  EXPECT_EQ(rc.m_nCashFlow, 0);
  EXPECT_EQ(rc.m_strCurrentAsOf, "12/18/2026");
  for (const Member<CREContData>& m : kREContMembers) {
    const std::string name = m.name;
    if (auto p = std::get_if<int32 CREContData::*>(&m.field)) {
      // The names are matched by Liability and Ownership rather than by Percent, because
      // m_nOccupancyPercent starts at 0 and has to stay in the check.
      bool preset = name.find("Liability") != std::string::npos ||
                    name.find("Ownership") != std::string::npos || name == "m_nPaymentType" ||
                    name == "m_nLoanType";
      if (!preset) {
        EXPECT_EQ(rc.**p, 0) << name;
      }
    } else if (name != "m_strCurrentAsOf") {
      EXPECT_EQ(rc.*std::get<std::string CREContData::*>(m.field), "") << name;
    }
  }

  // A reset brings back the defaults, with the stamp of the day of the reset.
  Load(re, DistinctStream(kREMembers));
  // Moving the clock on by a day tells a stamp taken during the reset from one kept since the
  // record was built.
  services.now.day = 19;
  re.ResetValues();
  EXPECT_EQ(re.m_nCost, 0);
  EXPECT_EQ(re.m_nOwnershipPercent, 100);
  EXPECT_EQ(re.m_strDescription, "");
  EXPECT_EQ(re.m_strCurrentAsOf, "12/19/2026");

  CProfsData profs;
  Load(profs, DistinctStream(kProfsMembers));
  profs.ResetValues();
  for (const Member<CProfsData>& m : kProfsMembers)
    EXPECT_EQ(profs.*std::get<std::string CProfsData::*>(m.field), "") << m.name;
}

// Covers both ways of copying: CREData by assignment and CREContData by CopyFrom. The sources hold
// distinct values, so a member left out of the copy keeps its default and fails by name.
TEST_F(RecordClasses, CopyFromCopiesEveryMember) {
  CREData source;
  Load(source, DistinctStream(kREMembers));
  services.now.day = 25;  // a copy keeps the source's stamp, not today's
  CREData copy;
  // Assigned after construction, so the copy already carries the defaults and a stamp of
  // 12/25/2026, and the assignment has to replace them.
  copy = source;
  ExpectSameMembers(copy, source, kREMembers);

  CREContData contSource;
  Load(contSource, DistinctStream(kREContMembers));
  CREContData contCopy;
  contCopy.CopyFrom(contSource);
  ExpectSameMembers(contCopy, contSource, kREContMembers);

  // Copying a record onto itself keeps it.
  contCopy.CopyFrom(contCopy);
  ExpectDistinctValues(contCopy, kREContMembers);
}

// A count of records is checked against the least a record takes: exactly
// what a record of empty texts is written as.
TEST_F(RecordClasses, LeastStoredSizeIsARecordOfEmptyTexts) {
  CREData re;
  // The stamp is the one text a new record fills in. With it cleared the texts are all empty,
  // while the numbers take 4 bytes whatever their value.
  re.m_strCurrentAsOf.clear();
  EXPECT_EQ(Store(re).size(), MinStoredBytes<CREData>());
  CREContData rc;
  rc.m_strCurrentAsOf.clear();
  EXPECT_EQ(Store(rc).size(), MinStoredBytes<CREContData>());
  // This class has no stamp, so a new record is already the smallest one.
  CProfsData profs;
  EXPECT_EQ(Store(profs).size(), MinStoredBytes<CProfsData>());
}

// Income less the payments, where the second payment counts only while the second mortgage is
// switched on: 5000 - 1200 - 300 = 3500, but 1000 - 400 = 600 with the 300 left out. Two payments
// of 2147483647 against no income make -4294967294, which must be capped at kMin, so the sum needs
// more than 32 bits.
TEST_F(RecordClasses, ContingentCashFlowIsRecomputed) {
  constexpr int32 kMax = std::numeric_limits<int32>::max();
  constexpr int32 kMin = std::numeric_limits<int32>::min();
  struct Case {
    const char* name;
    int32 income, payment, secondPayment, secondMortgage;
    int32 cashFlow;
  };
  const Case cases[] = {
      {"income less both payments", 5000, 1200, 300, 1, 3500},
      // Its values stay in the record, but a switched-off second mortgage is not owed.
      {"a switched-off second payment counts nowhere", 1000, 400, 300, 0, 600},
      {"capped below, not wrapped", 0, kMax, kMax, 1, kMin},
      {"capped below by one", kMin, 1, 0, 0, kMin},
      {"capped above", kMax, -1, -1, 1, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CREContData source;
    source.m_nMonthlyIncome = c.income;
    source.m_nMonthlyPayment = c.payment;
    source.m_nSecondMonthlyPayment = c.secondPayment;
    source.m_bSecondMortgage = c.secondMortgage;
    // A wrong value from before shows that the result comes from the other members and not from
    // this one.
    source.m_nCashFlow = 999;  // stale
    EXPECT_EQ(source.ComputeCashFlow(), c.cashFlow);
    CREContData copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_nCashFlow, c.cashFlow);
    // The copy keeps the second payment even where the switch leaves it out of the cash flow, so
    // switching the mortgage on again finds the amount still there.
    EXPECT_EQ(copy.m_nSecondMonthlyPayment, c.secondPayment);

    // Reading computes it too (it is not in the file).
    CREContData read;
    // No row expects 42, so it can pass only if loading replaces it.
    read.m_nCashFlow = 42;
    Load(read, Store(source));
    EXPECT_EQ(read.m_nCashFlow, c.cashFlow);
  }
}

// The next-year columns: the reserved member first, then every row in form order.
template <typename Column>
void ExpectColumnLayout(const std::vector<int32 Column::*>& rows, std::size_t bytes) {
  Column c;
  // The reserved member is not among the rows, so it gets a value of its own that the row values,
  // from 1000 up, cannot match.
  c.m_nReserved = 7;
  for (std::size_t i = 0; i < rows.size(); ++i) c.*rows[i] = IntAt(i);
  Bytes out = Store(c);
  // Checked first and fatally, because a wrong size means a row was added or lost, and comparing
  // the contents would say less.
  ASSERT_EQ(out.size(), bytes);
  Bytes expected;
  CArchive ar(expected);
  ar << int32{7};
  for (std::size_t i = 0; i < rows.size(); ++i) ar << IntAt(i);
  EXPECT_EQ(out, expected);

  Column read;
  Load(read, out);
  EXPECT_EQ(read.m_nReserved, 7);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(read.*rows[i], IntAt(i)) << i;

  // The reset has to clear the reserved member along with the rows.
  read.ResetValues();
  EXPECT_EQ(read.m_nReserved, 0);
  for (auto row : rows) EXPECT_EQ(read.*row, 0);
}

// The sizes follow from the rows: 17 sources and the reserved member make 18 * 4 = 72 bytes, and
// 14 uses and the reserved member make 15 * 4 = 60. A new row changes the list and the size
// together, and with them the file layout.
TEST_F(RecordClasses, CashFlowColumns) {
  ExpectColumnLayout<CCashSourceData>(
      {&CCashSourceData::m_nSalaries, &CCashSourceData::m_nCommissions,
       &CCashSourceData::m_nBonuses, &CCashSourceData::m_nOtherEmploymentIncome,
       &CCashSourceData::m_nRents, &CCashSourceData::m_nDividends, &CCashSourceData::m_nInterest,
       &CCashSourceData::m_nAssetSales, &CCashSourceData::m_nRoyalties,
       &CCashSourceData::m_nEstateTrustDistributions, &CCashSourceData::m_nBusinessDistributions,
       &CCashSourceData::m_nTaxRefund, &CCashSourceData::m_nOther1, &CCashSourceData::m_nOther2,
       &CCashSourceData::m_nOther3, &CCashSourceData::m_nOther4, &CCashSourceData::m_nOther5},
      72);
  ExpectColumnLayout<CCashUseData>(
      {&CCashUseData::m_nMortgageLease, &CCashUseData::m_nUtilities, &CCashUseData::m_nHousehold,
       &CCashUseData::m_nMiscellaneous, &CCashUseData::m_nBankLoans, &CCashUseData::m_nOtherLoans,
       &CCashUseData::m_nInsurance, &CCashUseData::m_nTaxesWithheld, &CCashUseData::m_nCreditCards,
       &CCashUseData::m_nOther1, &CCashUseData::m_nOther2, &CCashUseData::m_nOther3,
       &CCashUseData::m_nOther4, &CCashUseData::m_nOther5},
      60);
}
}  // namespace

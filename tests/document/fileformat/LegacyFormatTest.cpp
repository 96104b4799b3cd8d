// Files of 1.7 to 2.3: each version's blocks, the sections moved into the
// current layout, the legacy real estate turned into records, and the repairs
// that only these files get.
#include <cstring>

#include "DocFixture.h"

namespace {

// Adds nothing to the fixture; the class name gives these tests a suite of their own.
class LegacyFormat : public DocTest {};

// Turns a version into whole hundredths so that thresholds such as k >= 190 compare exactly. The
// added 0.001 matters because the cast truncates: 2.3 * 100 comes to just under 230 in a double
// and would give 229, while 2.301 * 100 gives 230.
int K(double v) { return static_cast<int>((v + 0.001) * 100); }

// Opens one image per version with the program's open command. A field that came with a later
// version must hold its empty or zero value in the earlier ones, so each threshold on k marks the
// version from which the file supplies it.
TEST_F(LegacyFormat, EachVersionReadsItsBlocks) {
  for (double v : {1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3}) {
    SCOPED_TRACE(v);
    const int k = K(v);
    services.messages.clear();
    ASSERT_TRUE(Open(TypicalLegacyImage(v)->Encode()));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(doc->m_dLoadedVersion, v);

    // The sections on both sides of the old real estate.
    EXPECT_EQ(FieldText(doc->m_Borrower.szName), "Ann Smith");
    EXPECT_EQ(FieldText(doc->m_Spouse.szName), "Jos\xE9 Smith");
    EXPECT_EQ(doc->m_nCashAccountCount, 2);
    EXPECT_EQ(doc->m_nAlignmentPad, 0);
    EXPECT_EQ(doc->m_nInvestmentCount, 3);
    EXPECT_EQ(doc->m_aInvestments[2].dMarketValue, 1242.17);
    EXPECT_EQ(doc->m_aReceivables[0].nAmountOwing, 3000);
    EXPECT_EQ(FieldText(doc->m_aLifePolicies[1].szCompany), "Life Co 1");
    EXPECT_EQ(FieldText(doc->m_aVehicles[1].szMake), "Pickup");
    EXPECT_EQ(doc->m_aOtherAssets[5].nValue, 7000);
    EXPECT_EQ(doc->m_aCreditCards[1].nBalance, 801);
    EXPECT_EQ(doc->m_nBankNoteCount, 2);
    EXPECT_EQ(doc->m_nIncomeTaxDebt, 1500);
    EXPECT_EQ(doc->m_aContingentLiabilities[1].nType, CONTINGENT_LEASE);
    EXPECT_EQ(doc->m_UsesCurrent.anAmounts[7], 88);
    EXPECT_EQ(doc->m_UsesCurrent.nYear, 2026);
    // One legal answer; the other nine were never stored and become No.
    EXPECT_EQ(doc->m_aLegalAnswers[0].nAnswer, LEGAL_YES);
    EXPECT_EQ(FieldText(doc->m_aLegalAnswers[0].szExplanation), "A lawsuit in 1998");
    for (int i = 1; i < kLegalSlots; ++i) {
      EXPECT_EQ(doc->m_aLegalAnswers[i].nAnswer, LEGAL_NO) << i;
      EXPECT_EQ(FieldText(doc->m_aLegalAnswers[i].szExplanation), "") << i;
    }

    EXPECT_EQ(FieldText(doc->m_szMaritalStatus), k >= 180 ? "Married" : "");

    ASSERT_EQ(doc->m_arrRealEstate.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const CREData& r = doc->m_arrRealEstate[i];
      // Most values are a base of their own plus the slot index, so a value taken from the wrong
      // field or the wrong slot shows up: slot 2 must give cost 1002 and appraised value 2002.
      EXPECT_EQ(r.m_strDescription, "Legacy house " + std::to_string(i));
      EXPECT_EQ(r.m_nCost, 1000 + i);
      EXPECT_EQ(r.m_strYearAcquired, "198" + std::to_string(i));
      EXPECT_EQ(r.m_strAppraisalSource, "Appraiser " + std::to_string(i));
      EXPECT_EQ(r.m_nAppraisedValue, 2000 + i);
      EXPECT_EQ(r.m_nMortgageBalance, 3000 + i);
      EXPECT_EQ(r.m_nOwnershipPercent, 60 + i);
      EXPECT_EQ(r.m_nLiabilityPercent, 70 + i);
      EXPECT_EQ(r.m_strLienholder, "Lien " + std::to_string(i));
      EXPECT_EQ(r.m_nOriginalLoan, 4000 + i);
      EXPECT_EQ(r.m_strMaturityDate, "20" + std::to_string(10 + i));
      EXPECT_EQ(r.m_nIncome, 5000 + i);
      EXPECT_EQ(r.m_nIncomeKind, PAYKIND_MONTHLY);
      EXPECT_EQ(r.m_nPayment, 6000 + i);
      EXPECT_EQ(r.m_nPaymentKind, PAYKIND_ANNUAL);
      EXPECT_EQ(r.m_bHomestead, i == 0 ? 1 : 0);
      // The tax status and the second mortgage are stored from 1.9 on; a record from 1.7 or 1.8
      // has them zero or empty.
      const bool ext = k >= 190;
      EXPECT_EQ(r.m_nTaxesCurrent, ext ? (i ? RETAXES_NOT_CURRENT : RETAXES_CURRENT) : 0);
      EXPECT_EQ(r.m_bSecondMortgage, ext && i == 1 ? 1 : 0);
      EXPECT_EQ(r.m_strSecondLienholder, ext ? "Second lien " + std::to_string(i) : "");
      EXPECT_EQ(r.m_nSecondBalance, ext ? 700 + i : 0);
      EXPECT_EQ(r.m_nSecondOriginalLoan, ext ? 800 + i : 0);
      EXPECT_EQ(r.m_strSecondMaturityDate, ext ? "2040-" + std::to_string(i) : "");
      EXPECT_EQ(r.m_nSecondLiabilityPercent, ext ? 90 + i : 0);
      // The second payment came later than the second mortgage itself, so files of 1.9 to 2.1 have
      // a second balance but no payment for it.
      EXPECT_EQ(r.m_nSecondPaymentKind, k >= 220 ? PAYKIND_MONTHLY : 0);
      EXPECT_EQ(r.m_nSecondPayment, k >= 220 ? 1200 + i : 0);
      // Converted records are dated by the clock in every version, even from 2.1 on, where the
      // statement keeps its own date of 6/30.
      EXPECT_EQ(r.m_strCurrentAsOf, kToday);
    }

    // Before 2.0 a note with collateral was secured; from 2.0 on the file says.
    EXPECT_EQ(doc->m_abBankNoteSecured[0], k >= 200 ? 0 : 1);
    EXPECT_EQ(doc->m_abBankNoteSecured[1], k >= 200 ? 1 : 0);

    EXPECT_EQ(FieldText(doc->m_szOtherSource1), k >= 210 ? "Alimony" : "");
    if (k >= 210) {
      EXPECT_EQ(doc->m_AsOfDate.nMonth, 6);
      EXPECT_EQ(doc->m_AsOfDate.nDay, 30);
      EXPECT_FALSE(doc->IsModified());
    } else {
      // Dated today and left modified, so that the user saves it in the new form.
      EXPECT_EQ(doc->m_AsOfDate.nMonth, 12);
      EXPECT_EQ(doc->m_AsOfDate.nDay, 18);
      EXPECT_EQ(doc->m_AsOfDate.nYear, 2026);
      EXPECT_TRUE(doc->IsModified());
    }
    EXPECT_NE(doc->GetPathName(), "");

    if (k >= 230) {
      ASSERT_EQ(doc->m_arrContingentRealEstate.size(), 1u);
      EXPECT_EQ(doc->m_arrContingentRealEstate[0].m_strPropertyType, "Single Family Residence");
      EXPECT_EQ(doc->m_Professionals.m_strCPAName, "Pat Numbers");
      EXPECT_EQ(doc->m_strEmail, "legacy@example.com");
      EXPECT_EQ(doc->m_anCashPledged[0], PLEDGED_YES);
      EXPECT_EQ(doc->m_anCashPledged[1], PLEDGED_NO);
      EXPECT_EQ(FieldText(doc->m_aszNamesOnAccount[0]), "Legacy owner");
    } else {
      EXPECT_TRUE(doc->m_arrContingentRealEstate.empty());
      EXPECT_EQ(doc->m_Professionals.m_strCPAName, "");
      EXPECT_EQ(doc->m_strEmail, "");
      EXPECT_EQ(doc->m_anCashPledged[0], 0);
      EXPECT_EQ(FieldText(doc->m_aszNamesOnAccount[0]), "");
    }
  }
}

// Takes the oldest and the newest of these versions through a full conversion. Storing the
// reopened statement must give the same bytes again, so reading the current format may not repair
// or redate anything the conversion has already settled.
TEST_F(LegacyFormat, SavedInTheCurrentFormatItReadsBackTheSame) {
  for (double v : {1.7, 2.3}) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(Open(TypicalLegacyImage(v)->Encode()));
    Bytes saved = Store();
    ASSERT_TRUE(Open(saved, "saved.fis"));
    EXPECT_EQ(doc->m_dLoadedVersion, 2.6);
    EXPECT_EQ(doc->m_arrRealEstate.size(), 3u);
    EXPECT_EQ(Store(), saved);
  }
}

TEST_F(LegacyFormat, TextsAreTakenUpToTheirFirstZeroWithinTheField) {
  auto img = TypicalLegacyImage(2.2);
  LegacyRealEstate& e = img->main.aRealEstate[0];
  // Filling the whole field leaves no terminator, so the reader has to stop at the field's width.
  std::memset(e.szDescription, 'D', sizeof e.szDescription);  // no zero at all
  SetTextWithLeftover(e.szLienholder, "Short", "what a longer name left");
  std::memset(e.szMaturityDate, '9', sizeof e.szMaturityDate);
  std::memset(img->realEstate.m_aszLegacySecondLienholder[0], 'L', 50);
  // The field starts with its zero, so the text is empty although older characters still follow
  // it.
  SetTextWithLeftover(img->realEstate.m_aszLegacySecondMaturityDate[0], "", "old");
  ASSERT_TRUE(Open(img->Encode()));
  const CREData& r = doc->m_arrRealEstate[0];
  EXPECT_EQ(r.m_strDescription, std::string(52, 'D'));
  EXPECT_EQ(r.m_strYearAcquired, "1980");  // the next field is not run into
  EXPECT_EQ(r.m_strLienholder, "Short");
  EXPECT_EQ(r.m_strMaturityDate, std::string(20, '9'));
  EXPECT_EQ(r.m_strSecondLienholder, std::string(50, 'L'));
  EXPECT_EQ(r.m_strSecondMaturityDate, "");
}

// Unlike the other counts, which are raised to at least 1, this one may be 0: a negative count
// gives no records, and one above 20 gives 20.
TEST_F(LegacyFormat, RealEstateCountIsKeptToTheTwentySlots) {
  const std::pair<int32, std::size_t> cases[] = {
      {25, 20}, {20, 20}, {1, 1}, {0, 0}, {-3, 0}, {std::numeric_limits<int32>::min(), 0}};
  for (auto [stored, converted] : cases) {
    SCOPED_TRACE(stored);
    auto img = TypicalLegacyImage(2.1);
    // All twenty slots get a name, so the last record proves how far the conversion went: a stored
    // 25 must end with "P19".
    for (int i = 0; i < kLegacyRealEstateSlots; ++i)
      SetFieldText(img->main.aRealEstate[i].szDescription, "P" + std::to_string(i));
    img->main.nRealEstateCount = stored;
    ASSERT_TRUE(Open(img->Encode()));
    ASSERT_EQ(doc->m_arrRealEstate.size(), converted);
    // back() may not be called on an empty vector.
    if (converted > 0) {
      EXPECT_EQ(doc->m_arrRealEstate.back().m_strDescription, "P" + std::to_string(converted - 1));
    }
  }
}

TEST_F(LegacyFormat, DamagedCountsAreBroughtIntoTheirArrays) {
  auto img = TypicalLegacyImage(1.9);
  img->main.nCashAccountCount = 99;
  img->main.nInvestmentCount = 99;
  img->main.nReceivableCount = -4;
  img->main.nLifePolicyCount = 0;
  img->main.nBankNoteCount = 11;
  img->main.nContingentCount = std::numeric_limits<int32>::max();
  ASSERT_TRUE(Open(img->Encode()));
  EXPECT_EQ(doc->m_nCashAccountCount, 10);
  EXPECT_EQ(doc->m_nInvestmentCount, 20);
  EXPECT_EQ(doc->m_nReceivableCount, 1);
  EXPECT_EQ(doc->m_nLifePolicyCount, 1);
  EXPECT_EQ(doc->m_nBankNoteCount, 10);
  EXPECT_EQ(doc->m_nContingentCount, 10);
  // The secured flags from collateral stay inside the ten notes.
  EXPECT_EQ(doc->m_abBankNoteSecured[0], 1);
}

TEST_F(LegacyFormat, TheOnlyStoredLegalAnswerIsRepairedTheOldWay) {
  // 7 becomes Yes but 402 becomes No, so the repair is not simply that every nonzero value means
  // Yes.
  const std::pair<int32, int32> cases[] = {{0, LEGAL_NO}, {7, LEGAL_YES}, {402, LEGAL_NO}};
  for (auto [stored, expected] : cases) {
    auto img = TypicalLegacyImage(2.3);
    img->main.FirstLegalAnswer.nAnswer = stored;
    ASSERT_TRUE(Open(img->Encode()));
    EXPECT_EQ(doc->m_aLegalAnswers[0].nAnswer, expected) << stored;
  }
}

// The count does not clear anything: with a count of 1, slots 2 and 7 still hold their texts after
// opening.
TEST_F(LegacyFormat, InvestmentSlotsBeyondTheCountKeepWhatTheFileHolds) {
  auto img = TypicalLegacyImage(2.0);
  img->main.nInvestmentCount = 1;
  SetFieldText(img->main.aInvestments[7].szDescription, "Kept");
  ASSERT_TRUE(Open(img->Encode()));
  EXPECT_EQ(FieldText(doc->m_aInvestments[7].szDescription), "Kept");
  EXPECT_EQ(FieldText(doc->m_aInvestments[2].szDescription), "Holding 2");
}

TEST_F(LegacyFormat, AFileEndingInsideARawBlockOpensWithTheRestZero) {
  {
    // 2.2 ends with the second-payment block: cut after the kinds.
    Bytes file = TypicalLegacyImage(2.2)->Encode();
    // The last 80 bytes are the twenty 4-byte payment amounts, so the kinds before them survive
    // and the amounts read as zero.
    file.resize(file.size() - 80);
    ASSERT_TRUE(Open(file));
    ASSERT_EQ(doc->m_arrRealEstate.size(), 3u);
    EXPECT_EQ(doc->m_arrRealEstate[1].m_nSecondPaymentKind, PAYKIND_MONTHLY);
    EXPECT_EQ(doc->m_arrRealEstate[1].m_nSecondPayment, 0);
    // A 2.2 file carries its own date, and being cut short does not by itself mark the statement
    // modified.
    EXPECT_FALSE(doc->IsModified());
  }
  {
    // 1.7 cut inside the life policies: what follows is zero, counts become 1.
    Bytes file = TypicalLegacyImage(1.7)->Encode();
    // The 8 bytes are the version in front of the main block. Going 53 bytes into the first policy
    // keeps the company and cuts the beneficiary after "Chi"; the zeros that stand in for the rest
    // end the text there.
    file.resize(8 + offsetof(LegacyMainBlock, aLifePolicies) + 53);
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(FieldText(doc->m_aLifePolicies[0].szCompany), "Life Co 0");
    EXPECT_EQ(FieldText(doc->m_aLifePolicies[0].szBeneficiary), "Chi");
    EXPECT_EQ(FieldText(doc->m_aLifePolicies[0].szInsured), "");
    EXPECT_EQ(FieldText(doc->m_aLifePolicies[1].szCompany), "");
    EXPECT_EQ(doc->m_nLifePolicyCount, 1);
    EXPECT_EQ(doc->m_nVehicleCount, 1);
    EXPECT_EQ(doc->m_aLegalAnswers[0].nAnswer, LEGAL_NO);
    // The real estate and its count lie before the cut, so all three records are still converted.
    EXPECT_EQ(doc->m_arrRealEstate.size(), 3u);
    EXPECT_TRUE(doc->IsModified());
  }
  {
    // Only the version: an empty statement of 1.7.
    Bytes file = TypicalLegacyImage(1.7)->Encode();
    file.resize(8);
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(doc->m_nCashAccountCount, 1);
    EXPECT_TRUE(doc->m_arrRealEstate.empty());
  }
}

// Raw blocks may end early and are filled with zeros, but the records that 2.3 adds after them may
// not: the open fails with one message and leaves a new statement.
TEST_F(LegacyFormat, ATwoPointThreeFileEndingInItsRecordsFails) {
  Bytes file = TypicalLegacyImage(2.3)->Encode();
  // The version and the raw blocks, 30540 bytes in all; the records start right after them.
  const std::size_t blocks = 8 + 27344 + 48 + 2340 + 40 + 600 + 160;
  // The cuts fall inside the last raw block, just after the records begin, further into them, and
  // one byte before the end. The first fails too, because no records are left to read after the
  // shortened block.
  for (std::size_t size : {blocks - 10, blocks + 2, blocks + 30, file.size() - 1}) {
    SCOPED_TRACE(size);
    services.messages.clear();
    EXPECT_FALSE(Open(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size))));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("ends early"), std::string::npos);
    // The blocks read before the failure must not stay behind in the document.
    ExpectNewStatement();
  }
}

}  // namespace

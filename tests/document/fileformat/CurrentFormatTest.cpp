// Files of 2.4 and 2.6: what is written, what is read, the versions refused,
// the repairs after a load and the files that end early or lie about counts.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "DocFixture.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"

namespace {

// Total size of the fixed blocks that follow the 8-byte version: 23764 bytes. The count of
// contingent records therefore starts at offset 8 + 23764 = 23772. A change to the size of a block
// must be matched here, or the offsets computed below point into the wrong item.
constexpr std::size_t kBlocks = 22536 + 48 + 540 + 40 + 600;

class CurrentFormat : public DocTest {};

// The junk case shows that bytes no field uses, such as those after a text's terminator, are
// carried through an open and a save rather than cleaned up.
TEST_F(CurrentFormat, ReadThenWriteGivesTheSameBytes) {
  for (bool garbage : {false, true}) {
    SCOPED_TRACE(garbage ? "junk in the gaps and after the terminators" : "clean file");
    Bytes file = TypicalImage(garbage)->Encode();
    ASSERT_TRUE(Open(file));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Store(), file);
  }
}

// A file saved before the uses form was opened, or by another program, gets
// this year's computed loan and card cells as the totals and the printed page
// count them. The mortgage or lease is saved as typed, below the real-estate
// payments (30,000) or above them: its floor is worked out where it is shown,
// so it falls when the payments fall.
TEST_F(CurrentFormat, ThisYearsComputedUsesAreSavedAndTheMortgageAsTyped) {
  for (std::int32_t typed : {5000, 45000}) {
    SCOPED_TRACE(typed);
    auto img = TypicalImage();
    img->main.m_UsesCurrent.anAmounts[kUseMortgageLease] = typed;
    // Encoded before the three cells below are set to 0, so it holds the computed amounts that a
    // save is expected to put back.
    const Bytes consistent = img->Encode();
    std::int32_t* stale = img->main.m_UsesCurrent.anAmounts;
    // Only these three cells are computed on saving. The mortgage cell stays as typed, which is
    // why it is not cleared here.
    stale[kUseBankLoans] = stale[kUseOtherLoans] = stale[kUseCreditCards] = 0;
    ASSERT_TRUE(Open(img->Encode()));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Store(), consistent);
    ASSERT_TRUE(Open(consistent));
    EXPECT_EQ(doc->m_UsesCurrent.anAmounts[kUseMortgageLease], typed);
    // With 5000 typed the floor of 30000 is shown; with 45000 the typed amount wins. The
    // document's own cell holds the typed amount in both cases.
    EXPECT_EQ(GetCashUsesThisYear(doc.get()).anAmounts[kUseMortgageLease], std::max(typed, 30000));

    // The second mortgage switched off, then every property deleted.
    for (CREData& r : doc->m_arrRealEstate) r.m_bSecondMortgage = 0;
    // Without the second mortgages the payments drop by 1200 to 28800, and the 5000 case must
    // follow them down. It could not if the floor had been stored in the cell.
    EXPECT_EQ(GetCashUsesThisYear(doc.get()).anAmounts[kUseMortgageLease], std::max(typed, 28800));
    doc->m_arrRealEstate.clear();
    // Called for its effect on the document, not for its bytes: a save must leave the typed amount
    // alone. With no properties left there is no floor, so the typed amount is also the one shown.
    Store();
    EXPECT_EQ(doc->m_UsesCurrent.anAmounts[kUseMortgageLease], typed);
    EXPECT_EQ(GetCashUsesThisYear(doc.get()).anAmounts[kUseMortgageLease], typed);
  }
}

// Rents left at 0 are saved as 0: they follow the real estate when counted.
TEST_F(CurrentFormat, RentsLeftAtZeroAreSavedAsZero) {
  auto img = TypicalImage();
  img->main.m_SourcesCurrent.anAmounts[kSourceRents] = 0;
  img->sourcesNext[1 + 4] = 0;  // after the reserved member: next year's rents
  const Bytes file = img->Encode();
  ASSERT_TRUE(Open(file));
  // If the share were 0, the two comparisons below would hold even when the rents did not follow
  // the real estate.
  ASSERT_NE(GetRentIncomeShare(doc.get()), 0);
  EXPECT_EQ(GetRentsThisYear(doc.get()), GetRentIncomeShare(doc.get()));
  EXPECT_EQ(GetRentsNextYear(doc.get()), GetRentIncomeShare(doc.get()));
  EXPECT_EQ(Store(), file);
}

// Opened with junk in the gaps, so every text compared here must also stop at its terminator.
// Values are taken from late slots and last records as well as first ones, because an item read
// with the wrong size shifts everything after it.
TEST_F(CurrentFormat, ReadsEveryPartOfTheStream) {
  ASSERT_TRUE(Open(TypicalImage(true)->Encode()));
  EXPECT_EQ(doc->m_dLoadedVersion, 2.6);
  EXPECT_EQ(FieldText(doc->m_Borrower.szName), "Ann Smith");
  EXPECT_EQ(FieldText(doc->m_Spouse.szEmployer), "Acme Tools\nDallas TX");
  EXPECT_EQ(doc->m_nInvestmentCount, 3);
  EXPECT_EQ(doc->m_aInvestments[2].dMarketValue, 1242.17);
  EXPECT_EQ(FieldText(doc->m_szMaritalStatus), "Married");
  EXPECT_EQ(doc->m_anCashPledged[1], PLEDGED_YES);
  EXPECT_EQ(doc->m_abBankNoteSecured[0], SECURED_YES);
  EXPECT_EQ(doc->m_AsOfDate.nYear, 2026);
  ASSERT_EQ(doc->m_arrContingentRealEstate.size(), 2u);
  const CREContData& c = doc->m_arrContingentRealEstate[1];
  EXPECT_EQ(c.m_strPropertyType, "Commercial");
  EXPECT_EQ(c.m_strCurrentAsOf, "03/04/2025");
  EXPECT_EQ(c.m_nCashFlow, 4000 - 2500 - 300);
  EXPECT_EQ(c.m_nSecondLiabilityPercent, 40);
  EXPECT_EQ(doc->m_Professionals.m_strCPAAddress, "9 Ledger Lane\nDallas");
  EXPECT_EQ(doc->m_Professionals.m_strAttorneyEmail, "lee@example.com");
  EXPECT_EQ(doc->m_strEmail, "ann@example.com");
  ASSERT_EQ(doc->m_arrRealEstate.size(), 3u);
  EXPECT_EQ(doc->m_arrRealEstate[1].m_strSecondMaturityDate, "2027");
  EXPECT_EQ(doc->m_arrRealEstate[2].m_nAppraisedValue, 250002);
  EXPECT_EQ(doc->m_arrRealEstate[0].m_strCurrentAsOf, "01/02/2025");
  // The columns hold consecutive numbers, 1000 to 1017 for the 18 sources and 2000 to 2014 for the
  // 15 uses. Checking the first and last member of each is enough to notice one skipped or read
  // twice.
  EXPECT_EQ(doc->m_SourcesNext.m_nReserved, 1000);
  EXPECT_EQ(doc->m_SourcesNext.m_nOther5, 1017);
  EXPECT_EQ(doc->m_UsesNext.m_nReserved, 2000);
  EXPECT_EQ(doc->m_UsesNext.m_nOther5, 2014);
  EXPECT_NE(doc->GetPathName(), "");
}

TEST_F(CurrentFormat, OpeningReadsTheClockAFewTimesWhateverTheRecords) {
  // The clock of the program is slow to read; a record keeps the stamp of its file.
  std::unique_ptr<CurrentImage> img = LargeImage(1000, 1000);
  // The dates run from 01/01 to 01/09 and start again, so neighbouring records differ and a stamp
  // given to the wrong record is noticed.
  for (std::size_t i = 0; i < img->realEstate.size(); ++i)
    img->realEstate[i].m_strCurrentAsOf = "01/0" + std::to_string(1 + i % 9) + "/2025";
  for (CREContData& c : img->contingent) c.m_strCurrentAsOf = "03/04/2024";
  const Bytes file = img->Encode();
  // No record in the file has a date with day 19, so one stamped with the current date instead of
  // its own would fail the comparison.
  services.now.day = 19;
  services.clockReads = 0;
  ASSERT_TRUE(Open(file));
  // The bound is fixed although 2000 records are loaded. One clock read per record would exceed it
  // at once.
  EXPECT_LE(services.clockReads, 4);
  ASSERT_EQ(doc->m_arrRealEstate.size(), 1000u);
  ASSERT_EQ(doc->m_arrContingentRealEstate.size(), 1000u);
  for (std::size_t i = 0; i < 1000; ++i) {
    EXPECT_EQ(doc->m_arrRealEstate[i].m_strCurrentAsOf, img->realEstate[i].m_strCurrentAsOf);
    EXPECT_EQ(doc->m_arrContingentRealEstate[i].m_strCurrentAsOf, "03/04/2024");
  }
  EXPECT_EQ(Store(), file);
}

TEST_F(CurrentFormat, NewStatementWritesTheFourteenItems) {
  ASSERT_TRUE(doc->OnNewDocument());
  // With no records, each of the ten texts and the e-mail is a single zero length byte, and each
  // of the two counts is four bytes. The size comes to 23923 bytes.
  Bytes out = Store();
  // version, blocks, n, ten empty strings, e-mail, m, 18 and 15 int32
  ASSERT_EQ(out.size(), 8 + kBlocks + 4 + 10 + 1 + 4 + 72 + 60);
  double version = 0;
  std::memcpy(&version, out.data(), 8);
  EXPECT_EQ(version, 2.6);
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes are what the file holds
  EXPECT_EQ(0, std::memcmp(out.data() + 8, &doc->MainBlock(), sizeof(StatementMainBlock)));
}

TEST_F(CurrentFormat, AFileOfAnOlderVersionIsSavedAsTwoPointSix) {
  auto img = TypicalImage();
  img->version = 2.4;
  // A 2.4 file holds a number where a 2.6 file holds the property type as text. 7 and 8 become the
  // two texts set in the expected image below.
  img->contingentCodes = {7, 8};
  ASSERT_TRUE(Open(img->Encode()));
  Bytes out = Store();
  double version = 0;
  std::memcpy(&version, out.data(), 8);
  EXPECT_EQ(version, 2.6);
  // The 2.6 bytes are those of the image with the texts the codes became.
  auto expected = TypicalImage();
  expected->contingent[0].m_strPropertyType = "Commercial";
  expected->contingent[1].m_strPropertyType = "Single Family Residence";
  EXPECT_EQ(out, expected->Encode());
}

// A version need not be exact: 2.599 to 2.6089 are read as 2.6, and 2.399 to 2.408 as 2.4. The
// match also decides how the property type is read, so a 2.408 file taken for 2.6 would misread a
// code as a string. The loaded version keeps the value in the file and is not rounded.
TEST_F(CurrentFormat, VersionsReadByTheCurrentReader) {
  struct Case {
    double version;
    bool codes;  // the property type is a code
  };
  for (Case c : {Case{2.6, false}, Case{2.599, false}, Case{2.608, false}, Case{2.6089, false},
                 Case{2.4, true}, Case{2.399, true}, Case{2.408, true}}) {
    SCOPED_TRACE(c.version);
    auto img = TypicalImage();
    img->version = c.version;
    img->contingentCodes = {8, 7};
    services.messages.clear();
    ASSERT_TRUE(Open(img->Encode()));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(doc->m_dLoadedVersion, c.version);
    EXPECT_EQ(doc->m_arrContingentRealEstate[0].m_strPropertyType,
              c.codes ? "Single Family Residence" : "Office");
    EXPECT_EQ(doc->m_strEmail, "ann@example.com");
    EXPECT_FALSE(doc->IsModified());
  }
}

TEST_F(CurrentFormat, OtherVersionsAreRefusedAndNothingIsWritten) {
  // 2.609 lies just past the 2.6089 that is still read. The huge values, NaN and infinity matter
  // because converting them to an integer is undefined, and NaN makes every ordered comparison
  // false, so a check that only rejects what is too low or too high would let it through.
  const double refused[] = {2.5,
                            1.6,
                            1.5,
                            3.0,
                            2.609,
                            2.35,
                            0.0,
                            -2.6,
                            1.0,
                            1.69,
                            1e300,
                            -1e300,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  Bytes good = TypicalImage()->Encode();
  for (double v : refused) {
    SCOPED_TRACE(v);
    std::string goodPath = folder.Write("good.fis", good);
    // A good statement is opened first in each round, so that the refused file has something to
    // leave behind. The document must end up as a new statement, and neither file may be altered.
    ASSERT_TRUE(doc->OpenDocumentFile(goodPath));
    auto img = TypicalImage();
    img->version = v;
    Bytes file = img->Encode();
    std::string path = folder.Write("refused.fis", file);
    services.messages.clear();
    EXPECT_FALSE(doc->OpenDocumentFile(path));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Incorrect Data file Version");
    EXPECT_EQ(services.messages[0].caption, "Error");
    EXPECT_EQ(services.messages[0].type, MB_OK);
    ExpectNewStatement();
    EXPECT_EQ(ReadBytes(path), file);
    EXPECT_EQ(ReadBytes(goodPath), good);
  }
}

// 7 and 8 are the only codes with a text of their own. Any other, here 0, 9 and -7, must give
// "Unknown" instead of failing the load or indexing outside a table.
TEST_F(CurrentFormat, PropertyTypeCodesOfTwoPointFour) {
  const std::pair<int32, const char*> cases[] = {{7, "Commercial"},
                                                 {8, "Single Family Residence"},
                                                 {0, "Unknown"},
                                                 {9, "Unknown"},
                                                 {-7, "Unknown"}};
  for (auto [code, text] : cases) {
    SCOPED_TRACE(code);
    auto img = TypicalImage();
    img->version = 2.4;
    img->contingentCodes = {code, code};
    ASSERT_TRUE(Open(img->Encode()));
    ASSERT_EQ(doc->m_arrContingentRealEstate.size(), 2u);
    EXPECT_EQ(doc->m_arrContingentRealEstate[0].m_strPropertyType, text);
    // Saved as 2.6 it holds the text, and reads back as the text.
    ASSERT_TRUE(Open(Store(), "saved.fis"));
    EXPECT_EQ(doc->m_dLoadedVersion, 2.6);
    EXPECT_EQ(doc->m_arrContingentRealEstate[1].m_strPropertyType, text);
  }
}

// 0, 401 and 402 are kept, and every other stored value becomes 401. 0 must not be swept up with
// the rest, as it marks a question nobody has answered yet. The rule is the same for 2.4 and 2.6.
TEST_F(CurrentFormat, LegalAnswersOfACurrentFileKeepUnansweredQuestionsOpen) {
  const int32 stored[kLegalSlots] = {0, 401, 402, 7, -1, 403, 400, 0, 1, 402};
  const int32 expected[kLegalSlots] = {0, 401, 402, 401, 401, 401, 401, 0, 401, 402};
  for (double v : {2.6, 2.4}) {
    SCOPED_TRACE(v);
    auto img = TypicalImage();
    img->version = v;
    img->contingentCodes = {7, 7};
    for (int i = 0; i < kLegalSlots; ++i) img->main.m_aLegalAnswers[i].nAnswer = stored[i];
    ASSERT_TRUE(Open(img->Encode()));
    for (int i = 0; i < kLegalSlots; ++i)
      EXPECT_EQ(doc->m_aLegalAnswers[i].nAnswer, expected[i]) << "slot " << i;
  }
}

// Every count of the main block with the size of its array.
struct CountField {
  const char* name;
  // A pointer to member, so that one loop can set the count in an image and read it back from the
  // document.
  int32 StatementMainBlock::*count;
  int32 size;
};
// The size must be that of the array the count belongs to. Investments have their own limit, and a
// wrong size here would expect a count that runs past its array.
const CountField kCounts[] = {
    {"cash", &StatementMainBlock::m_nCashAccountCount, kMaxRecords},
    {"investments", &StatementMainBlock::m_nInvestmentCount, kMaxInvestments},
    {"receivables", &StatementMainBlock::m_nReceivableCount, kMaxRecords},
    {"life", &StatementMainBlock::m_nLifePolicyCount, kMaxRecords},
    {"vehicles", &StatementMainBlock::m_nVehicleCount, kMaxRecords},
    {"cards", &StatementMainBlock::m_nCreditCardCount, kMaxRecords},
    {"bank notes", &StatementMainBlock::m_nBankNoteCount, kMaxRecords},
    {"other notes", &StatementMainBlock::m_nOtherNoteCount, kMaxRecords},
    {"contingent", &StatementMainBlock::m_nContingentCount, kMaxRecords},
};

// A count below 1 becomes 1 and a count above the array size becomes that size, while those
// between stay. A stored 11 separates the two limits: it is cut to 10 in an array of ten but stays
// 11 for the investments.
TEST_F(CurrentFormat, CountsAreBroughtIntoTheirArrays) {
  // stored value -> expected, given the array size
  const int32 kMin = std::numeric_limits<int32>::min(), kMax = std::numeric_limits<int32>::max();
  struct Case {
    int32 stored;
    int32 (*expected)(int32 size);
  };
  const Case cases[] = {
      {0, [](int32) { return 1; }},          {-5, [](int32) { return 1; }},
      {kMin, [](int32) { return 1; }},       {3, [](int32) { return 3; }},
      {10, [](int32) { return 10; }},        {11, [](int32 size) { return size == 10 ? 10 : 11; }},
      {21, [](int32 size) { return size; }}, {kMax, [](int32 size) { return size; }},
  };
  for (const Case& c : cases) {
    auto img = TypicalImage();
    for (const CountField& f : kCounts) img->main.*f.count = c.stored;
    ASSERT_TRUE(Open(img->Encode())) << c.stored;
    for (const CountField& f : kCounts)
      EXPECT_EQ(doc->MainBlock().*f.count, c.expected(f.size)) << f.name << " stored " << c.stored;
  }
}

TEST_F(CurrentFormat, BankNoteSlotsBeyondTheCountAreCleared) {
  auto img = TypicalImage();
  img->main.m_nBankNoteCount = 3;
  for (int i = 0; i < kMaxRecords; ++i) {
    SetFieldText(img->main.m_aBankNotes[i].szBankName, "Bank " + std::to_string(i));
    img->main.m_aBankNotes[i].nBalance = 100 + i;
    // Set for every slot, including those past the count, so the last check can tell that the
    // flags are left alone when the notes are cleared.
    img->secured.m_abBankNoteSecured[i] = SECURED_YES;
  }
  ASSERT_TRUE(Open(img->Encode()));
  const BankNote zero{};
  for (int i = 0; i < kMaxRecords; ++i) {
    // Compares the whole record with zero bytes, so a leftover in any field counts as not cleared.
    // With a count of 3, slots 0 to 2 stay and 3 to 9 are emptied.
    bool cleared = std::memcmp(&doc->m_aBankNotes[i], &zero, sizeof zero) == 0;
    EXPECT_EQ(cleared, i >= 3) << "slot " << i;
  }
  EXPECT_EQ(doc->m_aBankNotes[2].nBalance, 102);
  // The flags are the file's: only the notes themselves are freed.
  EXPECT_EQ(doc->m_abBankNoteSecured[9], SECURED_YES);
}

// Slots below the count are kept whatever their type. Beyond it, only slots 0 and 1 can survive,
// and only with a type above 0. With a stored count of 0 an untyped slot 0 is cleared even though
// the count itself is raised to 1, so the clearing goes by the count in the file.
TEST_F(CurrentFormat, InvestmentSlotsBeyondTheCount) {
  struct Case {
    const char* name;
    int32 count;
    int32 types[4];  // slots 0 to 3; every slot also holds a description
    bool kept[4];
  };
  const Case cases[] = {
      {"typed slot 1 keeps its preset", 1, {301, 302, 301, 304}, {true, true, false, false}},
      {"untyped slot 1 is freed", 1, {301, 0, 301, 0}, {true, false, false, false}},
      {"negative type is no type", 1, {301, -3, 0, 0}, {true, false, false, false}},
      {"count 0 keeps typed slots 0 and 1", 0, {0, 303, 301, 0}, {false, true, false, false}},
      {"slots in use are never touched", 3, {0, 0, 0, 305}, {true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto img = TypicalImage();
    img->main.m_nInvestmentCount = c.count;
    for (int i = 0; i < kMaxInvestments; ++i) {
      Investment& v = img->main.m_aInvestments[i];
      // Slots from 4 on get a real type too, yet are expected to be cleared: a type saves nothing
      // beyond slot 1.
      v.nType = i < 4 ? c.types[i] : INVTYPE_STOCKS;
      SetFieldText(v.szDescription, "Slot " + std::to_string(i));
      v.dMarketValue = i;
    }
    ASSERT_TRUE(Open(img->Encode()));
    const Investment zero{};
    for (int i = 0; i < kMaxInvestments; ++i) {
      bool kept = i < 4 && c.kept[i];
      if (kept) {
        EXPECT_EQ(FieldText(doc->m_aInvestments[i].szDescription), "Slot " + std::to_string(i));
        EXPECT_EQ(doc->m_aInvestments[i].nType, c.types[i]);
      } else {
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): a cleared slot is zero bytes
        EXPECT_EQ(0, std::memcmp(&doc->m_aInvestments[i], &zero, sizeof zero)) << "slot " << i;
      }
    }
  }
}

// The cuts fall in each kind of item, from the version to the final number. All must give the same
// outcome: one message that names the damage, a new statement in place of the one half read, and
// the earlier file untouched.
TEST_F(CurrentFormat, AFileThatEndsEarlyFailsAndLeavesANewStatement) {
  Bytes file = TypicalImage()->Encode();
  const std::size_t afterBlocks = 8 + kBlocks;
  // The first contingent record begins with its description.
  const std::size_t firstString = afterBlocks + 4;
  struct Case {
    const char* name;
    std::size_t size;
  };
  const Case cases[] = {
      {"empty file", 0},
      {"inside the version", 5},
      {"inside the main block", 8 + 1000},
      {"inside the last block", afterBlocks - 7},
      {"at the contingent count", afterBlocks},
      {"inside the contingent count", afterBlocks + 2},
      {"inside a string", firstString + 3},
      {"inside a record", firstString + 40},
      {"inside the last column", file.size() - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened before each cut file, so that data of a statement that loaded well is there to be
    // cleared away.
    std::string goodPath = folder.Write("good.fis", file);
    ASSERT_TRUE(doc->OpenDocumentFile(goodPath));
    Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(c.size));
    services.messages.clear();
    EXPECT_FALSE(Open(cut, "cut.fis"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("damaged"), std::string::npos)
        << services.messages[0].text;
    EXPECT_NE(services.messages[0].text.find("ends early"), std::string::npos)
        << services.messages[0].text;
    ExpectNewStatement();
    EXPECT_EQ(ReadBytes(goodPath), file);
  }
}

// Only 500 bytes follow the count, so even 1000 records of one byte each could not fit. The count
// has to be refused before memory is set aside for it, since the largest one would ask for room
// for 2147483647 records.
TEST_F(CurrentFormat, ImpossibleRecordCountsFailAtOnce) {
  for (int32 n : {std::numeric_limits<int32>::max(), 1 << 24, 1000}) {
    for (bool realEstate : {false, true}) {
      SCOPED_TRACE(std::to_string(n) + (realEstate ? " properties" : " contingent"));
      ByteWriter w;
      auto img = TypicalImage();
      w.Double(2.6).Block(img->main).Block(img->personal).Block(img->cash).Block(img->secured);
      w.Block(img->cashFlow);
      // Writes an empty contingent list, the professionals and an empty e-mail, so that n lands
      // where the number of properties is read. Without them it lands on the contingent count.
      if (realEstate) {
        w.Int(0);
        PutProfs(w, img->profs);
        w.String("");
      }
      w.Int(n);
      w.Raw(std::string(500, '\0').data(), 500);  // far too little for n records
      services.messages.clear();
      EXPECT_FALSE(Open(w.bytes));
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_NE(services.messages[0].text.find(std::to_string(n) + " records"), std::string::npos)
          << services.messages[0].text;
      ExpectNewStatement();
    }
  }
}

// A negative count is not damage: it reads as no records, and the stream goes on directly after
// it.
TEST_F(CurrentFormat, NegativeRecordCountsReadNoRecords) {
  ByteWriter w;
  auto img = TypicalImage();
  w.Double(2.6).Block(img->main).Block(img->personal).Block(img->cash).Block(img->secured);
  w.Block(img->cashFlow).Int(-1);
  PutProfs(w, img->profs);
  w.String("x@y").Int(-100);
  // 18 sources and 15 uses make 33 numbers. The sources take 0 to 17 and the uses 18 to 32, so 32
  // in the last member proves that neither negative count consumed anything.
  for (int i = 0; i < 33; ++i) w.Int(i);
  ASSERT_TRUE(Open(w.bytes));
  EXPECT_TRUE(doc->m_arrContingentRealEstate.empty());
  EXPECT_TRUE(doc->m_arrRealEstate.empty());
  EXPECT_EQ(doc->m_strEmail, "x@y");
  EXPECT_EQ(doc->m_UsesNext.m_nOther5, 32);
}

TEST_F(CurrentFormat, RecordsOfTheSmallestSizeAreNotMistakenForDamage) {
  // Many records with every string empty, and little after them: a count check
  // that assumed larger records would refuse this file.
  for (double v : {2.6, 2.4}) {
    SCOPED_TRACE(v);
    auto img = TypicalImage();
    img->version = v;
    img->realEstate.clear();
    img->profs.ResetValues();
    img->email.clear();
    img->contingent.assign(200, CREContData());
    // Used for the 2.4 round, where each record holds a code in place of the property type string.
    // The smallest record therefore differs between the two versions, and both are tried.
    img->contingentCodes.assign(200, 8);
    for (CREContData& r : img->contingent) {
      // These two texts are emptied explicitly so that every string in the record shrinks to its
      // single length byte.
      r.m_strPropertyType.clear();
      r.m_strCurrentAsOf.clear();
    }
    ASSERT_TRUE(Open(img->Encode()));
    EXPECT_EQ(doc->m_arrContingentRealEstate.size(), 200u);
  }
  auto img = TypicalImage();
  img->realEstate.assign(3, CREData());
  // The same check for properties, whose smallest record is a different one. Only the 33 numbers
  // of the two columns follow them.
  for (CREData& r : img->realEstate) r.m_strCurrentAsOf.clear();
  ASSERT_TRUE(Open(img->Encode()));
  EXPECT_EQ(doc->m_arrRealEstate.size(), 3u);
}

TEST_F(CurrentFormat, AStringLongerThanTheFileFails) {
  ByteWriter w;
  auto img = TypicalImage();
  w.Double(2.6).Block(img->main).Block(img->personal).Block(img->cash).Block(img->secured);
  w.Block(img->cashFlow).Int(0);
  PutProfs(w, img->profs);
  // The length is 0x40000000, or 1073741824, which is below the 2 GB limit. Only the comparison
  // with the three bytes left can refuse it, and the message must quote the announced length.
  w.Raw("\xFF\xFF\xFF\x00\x00\x00\x40", 7);  // an e-mail of a gigabyte
  w.Raw("abc", 3);
  EXPECT_FALSE(Open(w.bytes));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].text.find("1073741824 characters"), std::string::npos)
      << services.messages[0].text;
  ExpectNewStatement();
}

TEST_F(CurrentFormat, StringsAtThePrefixBoundariesSurviveSaveAndOpen) {
  // 254 is the last length with a one-byte prefix, 255 and 65533 are the ends of the 16-bit form,
  // and 65534 is the first to need 32 bits. Each is tried both in the e-mail and inside a record,
  // where a wrong prefix would shift all that follows.
  for (std::size_t n : {254u, 255u, 65533u, 65534u}) {
    SCOPED_TRACE(n);
    auto img = TypicalImage();
    img->email.assign(n, 'e');
    img->realEstate[0].m_strDescription.assign(n, 'd');
    Bytes file = img->Encode();
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(doc->m_strEmail.size(), n);
    EXPECT_EQ(doc->m_arrRealEstate[0].m_strDescription.size(), n);
    EXPECT_EQ(Store(), file);
  }
}

TEST_F(CurrentFormat, UnicodeStringsOfAnotherWriterAreConverted) {
  ByteWriter w;
  auto img = TypicalImage();
  w.Double(2.6).Block(img->main).Block(img->personal).Block(img->cash).Block(img->secured);
  w.Block(img->cashFlow).Int(0);
  PutProfs(w, img->profs);
  // The number after the e-mail is the property count: exactly one record follows.
  w.Utf16String(u"ren\u00E9@example.com").Int(1);
  CREData r;
  r.m_strCurrentAsOf = "01/01/2020";
  // Built apart from the stream so that its first byte, the zero length of the empty description,
  // can be left out when it is appended.
  ByteWriter rec;
  PutREData(rec, r);
  // Replace the empty description (its first byte) with a UTF-16 one.
  ByteWriter desc;
  desc.Utf16String(u"Caf\u00E9 \u20AC");
  w.Raw(desc.bytes.data(), desc.bytes.size()).Raw(rec.bytes.data() + 1, rec.bytes.size() - 1);
  for (int i = 0; i < 33; ++i) w.Int(0);
  ASSERT_TRUE(Open(w.bytes));
  EXPECT_EQ(doc->m_strEmail, "ren\xE9@example.com");
  ASSERT_EQ(doc->m_arrRealEstate.size(), 1u);
  EXPECT_EQ(doc->m_arrRealEstate[0].m_strDescription, "Caf\xE9 \x80");
}

// A text that fills its field has no terminating zero, so reading it must stop at the field's size
// or it would run on into the next member. The save must not add a terminator either, as that
// would cost the last character.
TEST_F(CurrentFormat, TextsWithoutTerminatorStayInsideTheirField) {
  auto img = TypicalImage();
  std::memset(img->main.m_Borrower.szName, 'N', sizeof img->main.m_Borrower.szName);
  std::memset(img->cash.m_aszNamesOnAccount[9], 'Z', 50);
  Bytes file = img->Encode();
  ASSERT_TRUE(Open(file));
  EXPECT_EQ(FieldText(doc->m_Borrower.szName), std::string(50, 'N'));
  EXPECT_EQ(FieldText(doc->m_aszNamesOnAccount[9]), std::string(50, 'Z'));
  EXPECT_EQ(Store(), file);
}

TEST_F(CurrentFormat, NothingOfThePreviousStatementSurvivesAnOpen) {
  ASSERT_TRUE(Open(TypicalImage()->Encode(), "first.fis"));
  // An image with nothing filled in, so that any value found after the second open can only come
  // from the first file.
  auto img = std::make_unique<CurrentImage>();
  // 1 is the lowest count a load accepts unchanged.
  img->main.m_nCashAccountCount = 1;
  ASSERT_TRUE(Open(img->Encode(), "second.fis"));
  const CashExtensionBlock zero{};
  EXPECT_EQ(0, std::memcmp(&doc->CashBlock(), &zero, sizeof zero));
  EXPECT_TRUE(doc->m_arrRealEstate.empty());
  EXPECT_TRUE(doc->m_arrContingentRealEstate.empty());
  EXPECT_EQ(doc->m_Professionals.m_strCPAName, "");
  EXPECT_EQ(doc->m_strEmail, "");
  EXPECT_EQ(doc->m_SourcesNext.m_nSalaries, 0);
  EXPECT_EQ(FieldText(doc->m_Borrower.szName), "");
}

}  // namespace

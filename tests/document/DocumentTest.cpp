/*
 * Checks the life of a statement document: what a new one holds, what a reset or File New clears
 * and keeps, and when saving writes, asks, exits or leaves the program running. To prove that
 * nothing old survives, the tests fill the raw blocks with a nonzero pattern, start a new
 * statement, then check the known defaults and require zero bytes everywhere else. Both fixtures
 * set the program folder and hold the fake services before a test makes its document, because the
 * constructor already reads the question file and starts the auto-save timer. Fake time, timers
 * and dialog answers then drive the document.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempFolder.h"

namespace {
// Looks at the bytes and not the fields, so leftovers in unused parts of a block are found too. It
// suits only plain data without pointers, strings or vectors.
template <typename T>
bool AllZero(const T& block) {
  const auto* p = reinterpret_cast<const unsigned char*>(&block);
  for (std::size_t i = 0; i < sizeof(T); ++i)
    if (p[i] != 0) return false;
  return true;
}

// Makes every byte nonzero, so any byte that a reset forgets shows up in AllZero. It may be used
// only on plain data: overwriting a string or vector this way would wreck it.
template <typename T>
void Scribble(T& block) {
  std::memset(static_cast<void*>(&block), 0xA5, sizeof(T));
}

// Every stored value of the five raw blocks, byte for byte.
std::string RawBlocks(CWortholioDoc& d) {
  std::string s;
  // The length is passed along, so zero bytes are kept and two results can be compared with ==.
  auto add = [&s](const auto& block) {
    s.append(reinterpret_cast<const char*>(&block), sizeof block);
  };
  add(d.MainBlock());
  add(d.PersonalBlock());
  add(d.CashBlock());
  add(d.SecuredBlock());
  add(d.CashFlowBlock());
  return s;
}

// A statement with something in every part, down to the gaps.
void FillWithAnEarlierStatement(CWortholioDoc& d) {
  Scribble(d.MainBlock());
  Scribble(d.PersonalBlock());
  Scribble(d.CashBlock());
  Scribble(d.SecuredBlock());
  Scribble(d.CashFlowBlock());
  // From here on the members lie outside the raw blocks. They hold strings and vectors or are
  // separate objects, so they are set one by one.
  d.m_arrRealEstate.resize(2);
  d.m_arrContingentRealEstate.resize(3);
  d.m_Professionals.m_strCPAName = "Counting House";
  d.m_Professionals.m_strAttorneyEmail = "law@example.org";
  d.m_strEmail = "borrower@example.org";
  d.m_SourcesNext.m_nReserved = 1;
  d.m_SourcesNext.m_nSalaries = 50000;
  d.m_SourcesNext.m_nOther5 = 5;
  d.m_UsesNext.m_nReserved = 1;
  d.m_UsesNext.m_nUtilities = 3000;
  d.m_UsesNext.m_nOther5 = 5;
}

// The defaults of a new statement dated by the fake clock (12/18/2026).
void ExpectNewStatement(CWortholioDoc& d) {
  // Works on a copy. Each default is checked and then set to zero, so that one AllZero at the end
  // covers the rest of the block, while the document stays intact for the caller's later
  // comparisons.
  StatementMainBlock m = d.MainBlock();
  // The pointers lead into the copy, so one loop can both check and clear. Each of these lists
  // starts with one record, not with none.
  for (int32* count : {&m.m_nCashAccountCount, &m.m_nInvestmentCount, &m.m_nReceivableCount,
                       &m.m_nLifePolicyCount, &m.m_nVehicleCount, &m.m_nCreditCardCount,
                       &m.m_nBankNoteCount, &m.m_nOtherNoteCount, &m.m_nContingentCount}) {
    EXPECT_EQ(*count, 1);
    *count = 0;
  }
  // The defaults are expected in every slot up to the maximum, although the count is only 1.
  for (int i = 0; i < kMaxInvestments; ++i) {
    Investment& inv = m.m_aInvestments[i];
    EXPECT_EQ(inv.nType, INVTYPE_STOCKS) << "slot " << i;
    EXPECT_EQ(inv.bMarketable, 1) << "slot " << i;
    EXPECT_EQ(FieldText(inv.szExchange), "NYSE") << "slot " << i;
    inv.nType = 0;
    inv.bMarketable = 0;
    // Clears just the four letters of "NYSE"; anything left behind them in the field would still
    // fail the AllZero check below.
    std::memset(inv.szExchange, 0, 4);
  }
  for (ContingentLiability& c : m.m_aContingentLiabilities) {
    EXPECT_EQ(c.nType, CONTINGENT_ENDORSER);
    c.nType = 0;
  }
  // The prior year comes from the clock as well: 2026 - 1 = 2025.
  EXPECT_EQ(m.m_SourcesPrior.nYear, 2025);
  EXPECT_EQ(m.m_UsesPrior.nYear, 2025);
  EXPECT_EQ(m.m_SourcesCurrent.nYear, 2026);
  EXPECT_EQ(m.m_UsesCurrent.nYear, 2026);
  m.m_SourcesPrior.nYear = m.m_UsesPrior.nYear = m.m_SourcesCurrent.nYear = m.m_UsesCurrent.nYear =
      0;
  EXPECT_TRUE(AllZero(m)) << "everything else of the main block, gaps included, is zero";

  EXPECT_TRUE(AllZero(d.PersonalBlock()));
  EXPECT_TRUE(AllZero(d.CashBlock()));
  EXPECT_TRUE(AllZero(d.SecuredBlock()));
  // The date is the only default in this block, so it is taken out of a copy before the zero
  // check. The three blocks before it have no defaults at all.
  CashFlowExtensionBlock cf = d.CashFlowBlock();
  EXPECT_EQ(cf.m_AsOfDate.nMonth, 12);
  EXPECT_EQ(cf.m_AsOfDate.nDay, 18);
  EXPECT_EQ(cf.m_AsOfDate.nYear, 2026);
  cf.m_AsOfDate = {};
  EXPECT_TRUE(AllZero(cf));

  EXPECT_TRUE(d.m_arrRealEstate.empty());
  EXPECT_TRUE(d.m_arrContingentRealEstate.empty());
  EXPECT_EQ(d.m_Professionals.m_strCPAName, "");
  EXPECT_EQ(d.m_Professionals.m_strAttorneyEmail, "");
  EXPECT_EQ(d.m_strEmail, "");
  EXPECT_EQ(d.m_SourcesNext.m_nReserved, 0);
  // Goes through the row accessor, so every row is covered, not only those the fill function set.
  for (int i = 0; i < CCashSourceData::kRows; ++i) EXPECT_EQ(d.m_SourcesNext.Row(i), 0);
  EXPECT_EQ(d.m_UsesNext.m_nReserved, 0);
  for (int i = 0; i < CCashUseData::kRows; ++i) EXPECT_EQ(d.m_UsesNext.Row(i), 0);
}

class Document : public ::testing::Test {
 protected:
  Document() { SetProgramFolderForTesting(folder.Path()); }
  ~Document() override { SetProgramFolderForTesting(""); }

  TempFolder folder;
  // As a member it outlives a document made in the test body, whose destructor still has to stop
  // its timer.
  FakeServices services;
};

TEST_F(Document, ConstructorGivesANewStatement) {
  // Two lines in the file give two questions, which shows that the constructor loads them from the
  // program folder.
  folder.Write("PerQuest.txt", "One?\nTwo?\n");
  CWortholioDoc doc;
  ExpectNewStatement(doc);
  EXPECT_EQ(doc.m_Questions.GetCount(), 2);
  EXPECT_EQ(doc.m_dFileVersion, 2.6);
  EXPECT_EQ(doc.m_nPrintPurpose, PURPOSE_SPARE_COPY);
  EXPECT_EQ(doc.m_nCurrentSection, 1);
  EXPECT_EQ(doc.m_nPreviousSection, 1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_EQ(doc.m_strDefaultExtension, ".fis");

  ASSERT_EQ(services.LiveTimers(), 1u);
  EXPECT_EQ(services.timers.begin()->first, doc.m_nAutoSaveTimer);
  // The interval is in milliseconds: 10 * 60 * 1000 = 600000, ten minutes.
  EXPECT_EQ(services.timers.begin()->second.first, 600000u);
}

TEST_F(Document, ResetStatementLeavesNothingOfTheEarlierStatement) {
  CWortholioDoc doc;
  FillWithAnEarlierStatement(doc);
  doc.ResetStatement();
  ExpectNewStatement(doc);
}

TEST_F(Document, FileNew) {
  folder.Write("PerQuest.txt", "One?\n");
  CWortholioDoc doc;
  int updates = 0;
  doc.SetUpdateAllViewsHook([&updates](void*, long) { ++updates; });
  doc.SetPathName(folder.File("earlier.fis"));
  doc.SetModifiedFlag();
  FillWithAnEarlierStatement(doc);
  // The section numbers, the purpose and the loaded version get values that a new document would
  // not have, so that keeping them can be told from resetting them.
  doc.m_nCurrentSection = 9;
  doc.m_nPreviousSection = 8;
  doc.m_nPrintPurpose = PURPOSE_COMMERCIAL_LOAN;
  doc.m_dLoadedVersion = 2.4;
  // With the file gone, the count of 1 checked below must come from the list the constructor
  // loaded: File New does not depend on the file.
  std::filesystem::remove(folder.File("PerQuest.txt"));

  ASSERT_TRUE(doc.OnNewDocument());
  ExpectNewStatement(doc);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_FALSE(doc.IsModified());
  // What is not part of the statement stays.
  EXPECT_EQ(doc.m_nCurrentSection, 9);
  EXPECT_EQ(doc.m_nPreviousSection, 8);
  EXPECT_EQ(doc.m_nPrintPurpose, PURPOSE_COMMERCIAL_LOAN);
  EXPECT_EQ(doc.m_dLoadedVersion, 2.4);
  EXPECT_EQ(doc.m_Questions.GetCount(), 1);

  // A second File New gives the same state as the first.
  std::string first = RawBlocks(doc);
  // Starts from a clean statement this time, so equal bytes show that the result does not depend
  // on what was there before.
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(RawBlocks(doc), first);
  ExpectNewStatement(doc);
  EXPECT_EQ(updates, 2);
}

TEST_F(Document, WithoutAClockTheYearIsZero) {
  // A clock of zeros is not treated specially: the current year becomes 0 and the prior year 0 - 1
  // = -1.
  services.now = {};
  CWortholioDoc doc;
  EXPECT_EQ(doc.m_SourcesPrior.nYear, -1);
  EXPECT_EQ(doc.m_UsesPrior.nYear, -1);
  EXPECT_EQ(doc.m_SourcesCurrent.nYear, 0);
  EXPECT_EQ(doc.m_UsesCurrent.nYear, 0);
  EXPECT_TRUE(AllZero(doc.m_AsOfDate));
}

TEST_F(Document, DestructionStopsTheTimer) {
  {
    CWortholioDoc doc;
    // The first check makes sure a timer ran at all; otherwise the zero after the block would
    // prove nothing.
    EXPECT_EQ(services.LiveTimers(), 1u);
  }
  EXPECT_EQ(services.LiveTimers(), 0u);
}

// Records what the document asks of the desktop on its way out, in order.
class ExitServices : public FakeServices {
 public:
  void SaveSettings() override {
    // The call is logged and then passed on, so the base fake still does its own part.
    log.push_back("SaveSettings");
    FakeServices::SaveSettings();
  }
  void Exit(int code) override {
    log.push_back("Exit " + std::to_string(code));
    FakeServices::Exit(code);
  }
  std::vector<std::string> log;
};

class Saving : public ::testing::Test {
 protected:
  Saving() { SetProgramFolderForTesting(folder.Path()); }
  ~Saving() override { SetProgramFolderForTesting(""); }

  bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

  TempFolder folder;
  ExitServices services;
};

TEST_F(Saving, SaveAndExit) {
  // Each case takes one way through SaveAndExit. The last one names a folder that does not exist,
  // so the write itself fails.
  struct Case {
    const char* name;
    std::string path;          // the statement's file, "" for untitled
    const char* saveAsAnswer;  // null: no Save As expected; "": the user cancels
    bool exits;
  } cases[] = {
      {"untitled, Save As cancelled", "", "", false},
      {"untitled, saved as", "", "chosen.fis", true},
      {"titled", "titled.fis", nullptr, true},
      {"save fails", "missing/folder/titled.fis", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The services are shared by all cases while the document is new in each, so the records of
    // the case before must go.
    services.log.clear();
    services.saveAsSuggestions.clear();
    services.messages.clear();
    CWortholioDoc doc;
    if (!c.path.empty()) doc.SetPathName(folder.File(c.path));
    // Three meanings in one pointer: null queues no answer, an empty text queues a cancel, and a
    // name is turned into a path in the temporary folder.
    if (c.saveAsAnswer != nullptr)
      services.saveAsAnswers.push_back(*c.saveAsAnswer ? folder.File(c.saveAsAnswer) : "");
    doc.SetModifiedFlag();

    doc.SaveAndExit();

    EXPECT_EQ(services.saveAsSuggestions.size(), c.saveAsAnswer != nullptr ? 1u : 0u);
    if (c.exits) {
      // The order counts: the settings are saved before the exit is requested. The timer must be
      // gone as well, although the document is still alive at this point.
      EXPECT_EQ(services.log, (std::vector<std::string>{"SaveSettings", "Exit 0"}));
      EXPECT_EQ(services.LiveTimers(), 0u);
      EXPECT_FALSE(doc.IsModified());
      EXPECT_TRUE(Exists(doc.GetPathName()));
    } else {
      // The program stays open with the statement as it was and the timer running.
      EXPECT_TRUE(services.log.empty());
      EXPECT_EQ(services.LiveTimers(), 1u);
      EXPECT_TRUE(doc.IsModified());
      EXPECT_EQ(doc.GetPathName(), c.path.empty() ? "" : folder.File(c.path));
    }
    // Only the failed save is reported; a cancel is not.
    EXPECT_EQ(services.messages.size(), std::string(c.name) == "save fails" ? 1u : 0u);
  }
}

TEST_F(Saving, SaveStatementIsFileSave) {
  CWortholioDoc doc;
  doc.SetModifiedFlag();
  services.saveAsAnswers.push_back(folder.File("first.fis"));
  doc.SaveStatement();
  EXPECT_EQ(services.saveAsSuggestions.size(), 1u);
  EXPECT_TRUE(Exists(folder.File("first.fis")));
  EXPECT_FALSE(doc.IsModified());

  // With a file name it saves there without asking, and goes on running.
  std::filesystem::remove(folder.File("first.fis"));
  doc.SetModifiedFlag();
  doc.SaveStatement();
  EXPECT_EQ(services.saveAsSuggestions.size(), 1u);
  EXPECT_TRUE(Exists(folder.File("first.fis")));
  EXPECT_TRUE(services.log.empty());
  EXPECT_EQ(services.LiveTimers(), 1u);
}

TEST_F(Saving, AutoSave) {
  // The timer writes only for a modified, titled, active document with no dialog open. An untitled
  // one leads to Save As instead, and since no answer is queued it stays modified.
  struct Case {
    const char* name;
    bool titled;
    bool modified;
    bool active;
    bool modalDialogOpen;
    bool writes;
    bool asks;
  } cases[] = {
      {"modified, titled", true, true, true, false, true, false},
      {"not modified", true, false, true, false, false, false},
      {"modified, untitled", false, true, true, false, false, true},
      {"while a dialog is open", true, true, true, true, false, false},
      {"no active document", true, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.saveAsSuggestions.clear();
    const std::string path = folder.File("auto.fis");
    // All cases use the same file name, so a file written by an earlier case must not count for
    // this one.
    std::filesystem::remove(path);
    CWortholioDoc doc;
    if (c.titled) doc.SetPathName(path);
    doc.SetModifiedFlag(c.modified);
    services.activeDocument = c.active ? &doc : nullptr;
    services.modalDialogOpen = c.modalDialogOpen;

    services.FireTimers();  // the ten minutes have passed

    EXPECT_EQ(Exists(path), c.writes);
    // The flag is cleared only by an actual write, so changes that were not saved are still there
    // for the next timer.
    EXPECT_EQ(doc.IsModified(), c.modified && !c.writes);
    EXPECT_EQ(services.saveAsSuggestions.size(), c.asks ? 1u : 0u);
    EXPECT_TRUE(services.log.empty());
    // The document is destroyed at the end of this pass, so the services must not keep pointing to
    // it.
    services.activeDocument = nullptr;
  }
}
}  // namespace

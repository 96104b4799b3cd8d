// The document's printing methods forward to the installed entry, and refuse
// to print without one.
#include <gtest/gtest.h>

#include <vector>

#include "document/PrintEntry.h"
#include "document/WortholioDoc.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/RecordingDC.h"
#include "tests/support/FakeServices.h"

namespace {
// Stands in for the real printing entry: it notes what the document passes on and returns a preset
// answer, so a test can check both the arguments and the result.
struct RecordingEntry : IStatementPrinting {
  BOOL PreparePrinting(CWortholioDoc* doc, CPrintInfo*) override {
    prepared = doc;
    return answer;
  }
  BOOL PrintPage(CWortholioDoc* doc, int page, CDC*) override {
    // A page counts only if it comes with the document that was prepared, so forwarding another
    // document leaves pages short.
    if (doc == prepared) pages.push_back(page);
    return answer;
  }
  void EndPrinting(CWortholioDoc*) override { ++ends; }
  BOOL answer = TRUE;
  CWortholioDoc* prepared = nullptr;
  std::vector<int> pages;
  int ends = 0;
};

class PrintEntryTest : public ::testing::Test {
 protected:
  // The entry is a local object of a test body and is gone by now, so the installed pointer must
  // not outlive the test.
  void TearDown() override { SetStatementPrinting(nullptr); }
  FakeServices services;
  CWortholioDoc doc;
  CPrintInfo info;
  CRecordingDC dc;
};

TEST_F(PrintEntryTest, WithoutAnEntryNothingPrints) {
  SetStatementPrinting(nullptr);
  EXPECT_FALSE(doc.PreparePrinting(&info));
  EXPECT_FALSE(doc.PrintCurrentPage(&dc));
  doc.EndPrinting();
}

TEST_F(PrintEntryTest, MethodsForwardTheDocumentAndItsCurrentPage) {
  RecordingEntry entry;
  SetStatementPrinting(&entry);
  ASSERT_TRUE(doc.PreparePrinting(&info));
  EXPECT_EQ(entry.prepared, &doc);
  // The gap between 1 and 3 shows that the page comes from SetPrintPage and not from a running
  // count.
  for (UINT page : {1u, 3u}) {
    info.m_nCurPage = page;
    doc.SetPrintPage(&info);
    EXPECT_TRUE(doc.PrintCurrentPage(&dc));
  }
  EXPECT_EQ(entry.pages, (std::vector<int>{1, 3}));
  doc.EndPrinting();
  EXPECT_EQ(entry.ends, 1);

  entry.answer = FALSE;
  EXPECT_FALSE(doc.PreparePrinting(&info));
  EXPECT_FALSE(doc.PrintCurrentPage(&dc));
}
}  // namespace

#pragma once
// A statement document with test services, and the steps of opening and saving
// it as the program does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/WortholioDoc.h"
#include "platform/core/Archive.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FisFixtures.h"

class DocTest : public ::testing::Test {
 protected:
  FakeServices services;  // first: the document needs it from its constructor on
  TempFolder folder;
  std::unique_ptr<CWortholioDoc> doc = std::make_unique<CWortholioDoc>();

  // Writes the bytes to a file and opens it with the program's open command.
  BOOL Open(const Bytes& bytes, const std::string& name = "statement.fis") {
    return doc->OpenDocumentFile(folder.Write(name, bytes));
  }
  // What Save would write.
  Bytes Store() {
    Bytes out;
    CArchive ar(out);
    doc->Serialize(ar);
    return out;
  }
  // The document is a new statement without a file and nothing was said twice.
  void ExpectNewStatement() {
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_FALSE(doc->IsModified());
    CWortholioDoc fresh;
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes are what the file holds
    EXPECT_EQ(0, std::memcmp(&doc->MainBlock(), &fresh.MainBlock(), sizeof(StatementMainBlock)));
    EXPECT_EQ(0, std::memcmp(&doc->CashFlowBlock(), &fresh.CashFlowBlock(),
                             sizeof(CashFlowExtensionBlock)));
    EXPECT_TRUE(doc->m_arrRealEstate.empty());
    EXPECT_TRUE(doc->m_arrContingentRealEstate.empty());
    EXPECT_EQ(doc->m_strEmail, "");
  }
};

constexpr const char* kToday = "12/18/2026";  // FakeServices' clock

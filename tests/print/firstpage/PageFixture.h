#pragma once
// What the page-1 tests share: a scratch program folder for the bank's files,
// bitmap files made to measure, and look-ups in what the recorder saw.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ProgramFolder.h"
#include "platform/core/RecordingDC.h"
#include "print/BankLogo.h"
#include "tests/support/BmpFile.h"
#include "tests/support/RecordedDrawing.h"
#include "tests/support/TempFolder.h"

// A scratch folder that stands in for the program folder while it lives.
class ProgramFolderFixture : public testing::Test {
 protected:
  void SetUp() override { SetProgramFolderForTesting(m_folder.Path()); }
  void TearDown() override { SetProgramFolderForTesting(""); }

  std::string Folder() const { return m_folder.Path(); }
  // The bank's files in the scratch folder.
  BankFiles Bank() const { return BankFilesIn(Folder()); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    return m_folder.Write(name, bytes);
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    return m_folder.Write(name, bytes);
  }

 private:
  TempFolder m_folder;
};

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

inline const CRecordingDC::Rect* FindRect(const CRecordingDC& dc, const RECT& r) {
  for (const auto& rec : dc.rects)
    if (rec.rect == r) return &rec;
  return nullptr;
}

inline const CRecordingDC::Line* FindLine(const CRecordingDC& dc, POINT a, POINT b) {
  for (const auto& l : dc.lines)
    if ((l.from == a && l.to == b) || (l.from == b && l.to == a)) return &l;
  return nullptr;
}

inline std::vector<const CRecordingDC::Text*> TextsIn(const CRecordingDC& dc, const RECT& r) {
  std::vector<const CRecordingDC::Text*> found;
  for (const auto& t : dc.texts)
    if (t.rect == r) found.push_back(&t);
  return found;
}

// Every text record whose text is exactly text.
inline std::vector<const CRecordingDC::Text*> ExactTexts(const CRecordingDC& dc,
                                                         const std::string& text) {
  std::vector<const CRecordingDC::Text*> found;
  for (const auto& t : dc.texts)
    if (t.text == text) found.push_back(&t);
  return found;
}

inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline std::ostream& operator<<(std::ostream& os, const POINT& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

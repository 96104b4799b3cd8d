/*
 * Points the program folder at a fresh temporary directory for one test and searches a recorder's
 * rectangles, lines and texts for exact matches. GoogleTest calls SetUp before the test body and
 * TearDown after it, so the paths that Write returns are good only in between. The look-ups hand
 * back pointers into the recorder's own lists, which must not be used after the recorder is gone.
 * A failed FindRect or FindLine gives nullptr, and the text look-ups give an empty vector.
 */
#pragma once
// What the page-1 tests share: a scratch program folder for the bank's files,
// bitmap files made to measure, and look-ups in what the recorder saw.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/ProgramFolder.h"
#include "platform/core/RecordingDC.h"
#include "print/BankLogo.h"
#include "tests/support/BmpFile.h"

// A scratch folder that stands in for the program folder while it lives.
class ProgramFolderFixture : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so pattern must be a writable string and afterwards
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "wortho-page-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The slash is needed because Write joins folder and name by plain concatenation.
    m_folder = pattern + "/";
    SetProgramFolderForTesting(m_folder);
    // These paths are globals, so values set by an earlier test would otherwise carry over.
    g_szBankLogoPath.clear();
    g_szBankNamePath.clear();
  }
  void TearDown() override {
    SetProgramFolderForTesting("");
    g_szBankLogoPath.clear();
    g_szBankNamePath.clear();
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of
    // TearDown.
    std::filesystem::remove_all(m_folder, ec);
  }

  std::string Folder() const { return m_folder; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, before the path is returned.
    std::ofstream(m_folder + name, std::ios::binary) << bytes;
    return m_folder + name;
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    return Write(name, std::string(bytes.begin(), bytes.end()));
  }

 private:
  std::string m_folder;
};

inline const CRecordingDC::Rect* FindRect(const CRecordingDC& dc, const RECT& r) {
  for (const auto& rec : dc.rects)
    if (rec.rect == r) return &rec;
  return nullptr;
}

// A line matches whichever of its two ends it was drawn from.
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

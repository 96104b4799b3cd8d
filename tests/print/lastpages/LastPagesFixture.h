#pragma once
// What the tests of the last pages share: a new statement, the fake clock and
// a recorder, a letter page at 100 units per inch (so an inch is 100 units)
// and look-ups of the cells the pages draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/core/RecordingDC.h"
#include "print/PageContext.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordedDrawing.h"
#include "tests/support/TempFolder.h"

class LastPages : public testing::Test {
 protected:
  static constexpr RECT kPage{0, 0, 850, 1100};
  // The blank statement's area on a printable area of 860 x 1110.
  static constexpr RECT kBlankPage{5, 5, 855, 1105};

  PageContext Page(int pageTotal = 9) const { return MakePageContext(kPage, &doc, pageTotal); }
  PageContext BlankPage() const { return MakePageContext(kBlankPage); }

  // Loads the statement's questions from a file holding these lines.
  void SetQuestions(const std::vector<std::string>& questions) {
    std::string text;
    for (const std::string& q : questions) text += q + "\r\n";
    doc.m_Questions.LoadQuestions(m_folder.Write("PerQuest.txt", text));
  }
  void SetBlankQuestions(const std::vector<std::string>& questions) {
    std::string text;
    for (const std::string& q : questions) text += q + "\r\n";
    GlobalQuestionList().LoadQuestions(m_folder.Write("Blank.txt", text));
  }
  void NoBlankQuestionsFile() { GlobalQuestionList().LoadQuestions(m_folder.File("none.txt")); }
  void TearDown() override { NoBlankQuestionsFile(); }

  // The text a label box drew in the cell (inset by a sixteenth inch), or null.
  const CRecordingDC::Text* CellText(const RECT& cell, int U = 100) const {
    const int inset = U / 16;
    auto found = TextsIn(dc, {cell.left + inset, cell.top, cell.right - inset, cell.bottom});
    return found.size() == 1 ? found.front() : nullptr;
  }
  std::string CellString(const RECT& cell, int U = 100) const {
    const auto* t = CellText(cell, U);
    return t != nullptr ? t->text : "<no single text>";
  }

  FakeServices services;
  CRecordingDC dc;
  CWortholioDoc doc;

 private:
  TempFolder m_folder;
};

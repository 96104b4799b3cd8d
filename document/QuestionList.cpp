#include "document/QuestionList.h"

#include <cstring>

#include "platform/core/ProgramFolder.h"
#include "platform/core/TextFile.h"

CQuestionList::CQuestionList() { LoadQuestions(); }

CQuestionList::CQuestionList(const std::string& path) { LoadQuestions(path); }

void CQuestionList::LoadQuestions() { LoadQuestions(GetProgramFolder() + "PerQuest.txt"); }

namespace {
// Ten questions of at most 299 characters take 3 KB; the rest of a longer file
// (an endless source, a huge one) is never read.
constexpr std::size_t kQuestionFileChars = std::size_t{64} * 1024;
}  // namespace

void CQuestionList::LoadQuestions(const std::string& path) {
  m_nCount = 0;
  for (std::string& q : m_astrQuestions) q.clear();
  std::string text;
  if (!ReadTextFileHead(path, text, kQuestionFileChars)) return;
  std::string line;
  std::size_t pos = 0;
  // Lines arrive in pieces of at most 299 characters; a piece shorter than 3
  // characters (its line break counted) is no question.
  while (m_nCount < kMaxQuestions && NextTextLine(text, pos, line, 300)) {
    // A zero byte ends the text of the piece, as it ends a C string.
    line.resize(std::strlen(line.c_str()));
    if (line.size() >= 3) m_astrQuestions[m_nCount++] = line;
  }
}

std::string CQuestionList::GetQuestion(int index) const {
  if (index < 0 || index >= m_nCount) return std::string();
  return m_astrQuestions[index];
}

CQuestionList& GlobalQuestionList() {
  static CQuestionList list;
  return list;
}

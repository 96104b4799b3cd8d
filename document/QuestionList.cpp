#include "document/QuestionList.h"

#include <cstring>

#include "platform/core/ProgramFolder.h"
#include "platform/core/TextFile.h"

CQuestionList::CQuestionList() { LoadQuestions(); }

CQuestionList::CQuestionList(const std::string& path) { LoadQuestions(path); }

void CQuestionList::LoadQuestions() { LoadQuestions(GetProgramFolder() + "PerQuest.txt"); }

void CQuestionList::LoadQuestions(const std::string& path) {
  m_nCount = 0;
  for (std::string& q : m_astrQuestions) q.clear();
  std::FILE* f = OpenTextFile(path);
  if (f == nullptr) return;
  std::string line;
  // Lines arrive in pieces of at most 299 characters; a piece shorter than 3
  // characters (its line break counted) is no question.
  while (m_nCount < kMaxQuestions && ReadTextLine(f, line, 300)) {
    // A zero byte ends the text of the piece, as it ends a C string.
    line.resize(std::strlen(line.c_str()));
    if (line.size() >= 3) m_astrQuestions[m_nCount++] = line;
  }
  std::fclose(f);
}

std::string CQuestionList::GetQuestion(int index) const {
  if (index < 0 || index >= m_nCount) return std::string();
  return m_astrQuestions[index];
}

CQuestionList& GlobalQuestionList() {
  static CQuestionList list;
  return list;
}

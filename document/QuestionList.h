#pragma once
#include <string>

// The legal questions of the statement, read from "PerQuest.txt" in the program folder.
class CQuestionList {
 public:
  static constexpr int kMaxQuestions = 10;
  // Loads from the program folder.
  CQuestionList();
  // Loads from the given file (the developer tools name one).
  explicit CQuestionList(const std::string& path);
  virtual ~CQuestionList() = default;

  void LoadQuestions();
  void LoadQuestions(const std::string& path);
  int GetCount() const { return m_nCount; }
  // The question with its line break; "" for an index outside 0..count-1.
  std::string GetQuestion(int index) const;

 private:
  std::string m_astrQuestions[kMaxQuestions];
  int m_nCount = 0;
};

// The list of the blank statement, loaded at program start.
CQuestionList& GlobalQuestionList();

#pragma once
// One legal question of the statement: its text in a white box, No or "Yes,
// Please Explain", and the explanation, shown for a yes only.
#include "document/Records.h"
#include "forms/FormView.h"

class CQuestionsView : public CFormView {
 public:
  enum : int {
    IDD = 158,
    IDC_EXPLANATION = 1246,
    IDC_QUESTION_BOX = 1247,
    IDC_ANSWER_NO = 1248,
    IDC_ANSWER_YES = 1249,
  };

  explicit CQuestionsView(QWidget* parent);

  void OnInitialUpdate() override;
  void ShowQuestion();
  void OnAnswerNo();
  void OnAnswerYes();
  void OnKillfocusExplanation();
  // The question's text centred in the white box of frame 1247.
  void DrawQuestionBox(CDC* pDC);

  // Which question (0 to 9): set by the frame before the initial update.
  int m_nQuestion = 0;

 protected:
  void SetTextLimits() override;
  void OnPaint() override;
  void OnClicked(int nID) override;
  void OnKillFocusField(int nID) override;

 private:
  LegalQuestion& Slot() const;
  // The explanation shown for a yes only.
  void ShowExplanation(bool yes);
};

/*
 * Shows one question with its pair of answer boxes and stores the answer and the explanation in
 * the document's slot for that question. m_nQuestion must be set before OnInitialUpdate, since the
 * title, the slot and the painted text all follow from it. Clicks and lost focus come in through
 * OnClicked and OnKillFocusField, which hand them to the methods for the answers and the
 * explanation. The question's text is no control: each paint draws it into the rectangle of a
 * frame item.
 */
#include "forms/QuestionsView.h"

#include <algorithm>
#include <string>

#include "document/WortholioDoc.h"
#include "forms/FieldBinding.h"

namespace {
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {CQuestionsView::IDC_QUESTION_BOX, Ctl::Frame, "", 7, 34, 292, 96},
    {CQuestionsView::IDC_ANSWER_NO, Ctl::CheckBox, "No", 16, 138, 40, 10},
    {CQuestionsView::IDC_ANSWER_YES, Ctl::CheckBox, "Yes, Please Explain", 70, 138, 100, 10},
    {CQuestionsView::IDC_EXPLANATION, Ctl::MultiEdit, "", 7, 154, 292, 64, CS_HIDDEN | CS_NOHILITE},
};
const DlgTemplate kTemplate{306, 226, kItems};

// The answer boxes tick themselves as a pair; a click on the ticked one stores nothing.
const CFieldBindings<LegalQuestion> kAnswer{{
    BindRadioPair(CQuestionsView::IDC_ANSWER_NO, CQuestionsView::IDC_ANSWER_YES,
                  &LegalQuestion::nAnswer, LEGAL_NO, LEGAL_YES),
}};
constexpr std::size_t kExplanationWidth = sizeof(LegalQuestion::szExplanation);
}  // namespace

// The title is left empty because it depends on m_nQuestion, which is set only after construction.
CQuestionsView::CQuestionsView(QWidget* parent) : CFormView(parent, kTemplate, "", 18) {}

LegalQuestion& CQuestionsView::Slot() const {
  // A number out of range is held to the nearest slot: -1 uses slot 0, and the index never passes
  // kLegalSlots - 1.
  return m_pDoc->m_aLegalAnswers[std::clamp(m_nQuestion, 0, kLegalSlots - 1)];
}

void CQuestionsView::SetTextLimits() {
  if (CEdit* e = GetEdit(IDC_EXPLANATION)) e->SetLimitText(static_cast<UINT>(kExplanationWidth));
}

void CQuestionsView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (m_pDoc == nullptr) return;
  SetTitle("Legal Question " + std::to_string(m_nQuestion + 1) + " of " +
           std::to_string(m_pDoc->m_Questions.GetCount()));
  ShowQuestion();
}

void CQuestionsView::ShowQuestion() {
  ShowText(IDC_EXPLANATION, Slot().szExplanation);
  kAnswer.Show(*this, Slot());
  ShowExplanation(Slot().nAnswer == LEGAL_YES);
}

void CQuestionsView::ShowExplanation(bool yes) { ShowDlgItem(IDC_EXPLANATION, yes); }

void CQuestionsView::OnAnswerNo() {
  // The explanation is hidden, not cleared: a yes shows it again.
  if (kAnswer.Store(*this, IDC_ANSWER_NO, Slot())) ShowExplanation(false);
}

void CQuestionsView::OnAnswerYes() {
  // Without a new answer the focus stays where it is. Otherwise the explanation is shown first and
  // then given the focus.
  if (!kAnswer.Store(*this, IDC_ANSWER_YES, Slot())) return;
  ShowExplanation(true);
  GotoDlgCtrl(IDC_EXPLANATION);
}

void CQuestionsView::OnKillfocusExplanation() {
  CEdit* e = GetEdit(IDC_EXPLANATION);
  if (e == nullptr) return;
  // Stored on one line: each line break becomes blanks.
  std::string text = e->GetWindowText(kExplanationWidth);
  // Done before the comparison: the text is stored without line breaks, so comparing it raw would
  // report a change at each loss of focus. A \r\n pair becomes two blanks, so the length stays the
  // same.
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  LegalQuestion& slot = Slot();
  if (text == FieldText(slot.szExplanation)) return;
  SetModified();
  SetFieldText(slot.szExplanation, text);
}

void CQuestionsView::OnClicked(int nID) {
  if (nID == IDC_ANSWER_NO) OnAnswerNo();
  if (nID == IDC_ANSWER_YES) OnAnswerYes();
}

void CQuestionsView::OnKillFocusField(int nID) {
  if (nID == IDC_EXPLANATION) OnKillfocusExplanation();
}

void CQuestionsView::OnPaint() {
  CPaintDC dc(this);
  PaintTitle(&dc);
  if (m_pDoc != nullptr) DrawQuestionBox(&dc);
}

void CQuestionsView::DrawQuestionBox(CDC* pDC) {
  CWnd* frame = GetDlgItem(IDC_QUESTION_BOX);
  if (frame == nullptr) return;
  const std::string text = m_pDoc->m_Questions.GetQuestion(m_nQuestion);
  RECT rect = frame->GetRect();
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);

  CBrush white;
  white.CreateSolidBrush(RGB(255, 255, 255));
  CBrush* oldBrush = pDC->SelectObject(&white);
  pDC->Rectangle(&rect);
  // A brush must not be deleted while it is selected, so the old one goes back first; the font
  // below follows the same order.
  pDC->SelectObject(oldBrush);
  white.DeleteObject();

  rect.left += 5;
  rect.top += 5;
  rect.right -= 5;
  rect.bottom -= 5;
  CFont font;
  // A negative height asks for the character height: 10 points at 96 dots per inch give MulDiv(10,
  // 96, 72) = 13, passed as -13.
  font.CreateFont(-MulDiv(10, pDC->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_SWISS, "Arial");
  CFont* oldFont = pDC->SelectObject(&font);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  COLORREF oldColor = pDC->SetTextColor(RGB(0, 0, 0));
  // The question comes from a file: '&' is drawn as typed.
  RECT block = CalcCenteredTextRect(pDC, rect, text);
  pDC->DrawText(text, &block, DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  pDC->SetTextColor(oldColor);
  pDC->SetBkMode(oldMode);
  pDC->SelectObject(oldFont);
  font.DeleteObject();
}

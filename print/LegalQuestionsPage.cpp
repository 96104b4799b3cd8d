// The legal questions: the filled page with each answer and explanation, and
// the blank statement's page 8 with boxes to tick.
#include <algorithm>
#include <cstdio>

#include "document/WortholioDoc.h"
#include "print/DrawingPrimitives.h"
#include "print/PageGeometry.h"
#include "print/PageHeading.h"
#include "print/PagePrinters.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr double kTitleBand = 0.35;
// Questions come from a file and explanations from the borrower: an '&' is theirs.
constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX;

std::string NumberedQuestion(int index, const std::string& question) {
  char number[16];
  std::snprintf(number, sizeof number, "%2d)  ", index + 1);
  return number + question;
}

// The height of the text word-wrapped to the band's width, all its lines counted.
int WrappedHeight(CDC* pDC, RECT band, const std::string& text) {
  pDC->DrawText(text, &band, DT_CALCRECT | kTextFormat);
  return band.bottom - band.top;
}

// The font, text colour, pen and hollow brush a question box is drawn with,
// selected for the box's lifetime.
class QuestionBoxPen {
 public:
  QuestionBoxPen(CDC* pDC, int U, int weight) : m_dc(pDC) {
    CreateArialFont(&m_font, 8, U, weight, FALSE);
    m_pen.CreatePen(PS_SOLID, 1, kBlack);
    m_oldFont = pDC->SelectObject(&m_font);
    m_oldPen = pDC->SelectObject(&m_pen);
    m_oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    m_oldColor = pDC->SetTextColor(kBlack);
  }
  ~QuestionBoxPen() {
    m_dc->SetTextColor(m_oldColor);
    m_dc->SelectObject(m_oldBrush);
    m_dc->SelectObject(m_oldPen);
    m_dc->SelectObject(m_oldFont);
  }
  QuestionBoxPen(const QuestionBoxPen&) = delete;
  QuestionBoxPen& operator=(const QuestionBoxPen&) = delete;

  // The height of one line of the font.
  int LineHeight() const { return m_dc->GetTextExtent("Now").cy; }

 private:
  CDC* m_dc;
  CFont m_font;
  CPen m_pen;
  CFont* m_oldFont = nullptr;
  CPen* m_oldPen = nullptr;
  CGdiObject* m_oldBrush = nullptr;
  COLORREF m_oldColor = 0;
};

// One framed question with its answer starting at y; returns the box's bottom.
int DrawLegalQuestion(CDC* pDC, const PageContext& page, int index, int y) {
  const CWortholioDoc& doc = *page.doc;
  const LegalQuestion& slot = doc.m_aLegalAnswers[index];
  const bool yes = slot.nAnswer == LEGAL_YES;
  QuestionBoxPen pen(pDC, page.U, yes ? FW_BOLD : 0);
  const int cy = pen.LineHeight();
  const int g = static_cast<int>(0.3 * cy);
  const int p = Scale(0.0625, page.U);
  const char* answer = yes ? "YES, Explanation" : slot.nAnswer == LEGAL_NO ? "NO" : "";

  const int boxLeft = page.rect.left + 2;
  const int boxRight = page.rect.right - 10;
  const std::string question = NumberedQuestion(index, doc.m_Questions.GetQuestion(index));
  RECT questionBand{boxLeft + p, y + g, boxRight - p, y + g + cy};
  const int hq = WrappedHeight(pDC, questionBand, question);
  questionBand.bottom = questionBand.top + hq;
  RECT answerBand{questionBand.left, questionBand.bottom + g, questionBand.right,
                  questionBand.bottom + 2 * g + cy};
  // A No keeps whatever explanation was typed before; it is not printed.
  const std::string explanation = yes ? FieldText(slot.szExplanation) : std::string();
  RECT explanationBand{boxLeft + 3 * cy, answerBand.bottom + g, questionBand.right,
                       answerBand.bottom + g + cy};
  const int h2 = yes ? WrappedHeight(pDC, explanationBand, explanation) : 0;
  explanationBand.bottom = explanationBand.top + (yes ? h2 + g : 0);
  const int bottom = y + hq + (g + cy) + (yes ? h2 + g : 0) + cy;

  pDC->Rectangle(boxLeft, y, boxRight, bottom);
  pDC->DrawText(question, &questionBand, kTextFormat);
  if (*answer != '\0') pDC->DrawText(answer, &answerBand, kTextFormat);
  if (yes) pDC->DrawText(explanation, &explanationBand, kTextFormat);
  return bottom;
}

// The boxes of the blank page: the questions share the page below its first inch.
void DrawBlankQuestionBoxes(CDC* pDC, const PageContext& page) {
  const CQuestionList& list = GlobalQuestionList();
  const int n = list.GetCount();
  if (n <= 0) return;
  QuestionBoxPen pen(pDC, page.U, 0);
  const int cy = pen.LineHeight();
  const int p = Scale(0.0625, page.U);
  const int half = Scale(0.5, page.U);
  const RECT& R = page.rect;
  const int top0 = R.top + Scale(1.0, page.U);
  const int h = (R.bottom - R.top - Scale(1.0, page.U)) / n;
  for (int i = 0; i < n; ++i) {
    const int top = top0 + i * h;
    const int bottom = top + h;
    pDC->Rectangle(R.left, top + p, R.right, bottom - p);
    const std::string question = NumberedQuestion(i, list.GetQuestion(i));
    RECT textBand{R.left + p, top + p, R.right - p, bottom - p};
    const int hq = WrappedHeight(pDC, textBand, question);
    // The question's first line stands on the frame's top edge: let the edge show.
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(question, &textBand, kTextFormat);
    pDC->SetBkMode(oldMode);
    // The boxes to tick go under the question's last line, not across it.
    const int rowTop = textBand.top + hq;
    const int x = R.left + p;
    DrawCheckBoxLabel(pDC, 8, x, rowTop, x + half, rowTop + cy, "No", page.U);
    DrawCheckBoxLabel(pDC, 8, x + half, rowTop, x + 3 * half, rowTop + cy, "Yes, Explain", page.U);
  }
}

}  // namespace

void PrintLegalQuestionsPage(CDC* pDC, const PageContext& page, int pageNo) {
  if (pDC == nullptr || page.doc == nullptr) return;
  DrawPageHeading(
      pDC, page,
      FilledPageHeading("Legal Questions", kTitleBand, *page.doc, pageNo, page.pageTotal));
  const int count = std::min(page.doc->m_Questions.GetCount(), kLegalSlots);
  int y = Scale(1.0, page.U);
  for (int i = 0; i < count; ++i)
    y = DrawLegalQuestion(pDC, page, i, y) + Scale(kBlockGapInches, page.U);
}

void PrintBlankPage8(CDC* pDC, const PageContext& page) {
  if (pDC == nullptr) return;
  DrawPageHeading(pDC, page, BlankPageHeading("Legal Questions", kTitleBand, 8));
  DrawBlankQuestionBoxes(pDC, page);
}

/*
 * Builds the Back and Next order afresh for the given number of questions and steps one place
 * through it, so no position is kept between calls.
 */
#include "app/SectionNavigation.h"

#include <algorithm>

#include "document/QuestionList.h"
#include "document/SectionIds.h"

std::vector<int> NavigationOrder(int questionCount) {
  int q = std::clamp(questionCount, 0, CQuestionList::kMaxQuestions);
  std::vector<int> order = {SECTION_YOUR_INFO, SECTION_SPOUSE_INFO, SECTION_PROFESSIONALS};
  // This loop and the next rely on consecutive section ids. Without questions the order has 23
  // entries, and Next leads from 19 straight to 36.
  for (int id = SECTION_CASH; id <= SECTION_CONTINGENT_REAL_ESTATE; ++id) order.push_back(id);
  for (int k = 0; k < q; ++k) order.push_back(SECTION_LEGAL_QUESTION_1 + k);
  for (int id : {SECTION_CASH_FLOW, SECTION_CASH_SOURCES, SECTION_CASH_USES, SECTION_COMPLETED})
    order.push_back(id);
  return order;
}

namespace {
int Neighbour(int id, int questionCount, int step) {
  std::vector<int> order = NavigationOrder(questionCount);
  auto it = std::find(order.begin(), order.end(), id);
  if (it == order.end()) return SECTION_NONE;
  // The signed difference lets Back from the first entry give -1, which the range check turns into
  // SECTION_NONE.
  auto index = (it - order.begin()) + step;
  if (index < 0 || index >= static_cast<decltype(index)>(order.size())) return SECTION_NONE;
  return order[static_cast<std::size_t>(index)];
}
}  // namespace

int GetNextSection(int id, int questionCount) { return Neighbour(id, questionCount, +1); }

int GetBackSection(int id, int questionCount) { return Neighbour(id, questionCount, -1); }

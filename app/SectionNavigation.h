#pragma once
#include <vector>

// The order of the Back and Next buttons with questionCount legal questions:
// 1, 2, 20, 4 ... 19, the questions 25 ..., 36, 37, 38, 39.
std::vector<int> NavigationOrder(int questionCount);
// The neighbour after (Next) or before (Back) section id in that order;
// SECTION_NONE at either end and for an id outside the order.
int GetNextSection(int id, int questionCount);
int GetBackSection(int id, int questionCount);

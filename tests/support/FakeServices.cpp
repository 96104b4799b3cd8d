/*
 * Stands in for the desktop's services by recording calls and replaying queued answers. Instances
 * nest: the constructor remembers the one installed before and the destructor puts it back, so
 * they must be destroyed in reverse order of construction.
 */
#include "tests/support/FakeServices.h"

namespace {
IServices* g_installed = nullptr;
}

FakeServices::FakeServices() : m_previous(g_installed) {
  g_installed = this;
  SetServices(this);
}

FakeServices::~FakeServices() {
  g_installed = m_previous;
  SetServices(m_previous);
}

int FakeServices::MessageBox(const std::string& text, const std::string& caption, UINT type) {
  messages.push_back({text, caption, type});
  if (whileShown) {
    const Message shown = messages.back();  // the hook may add messages
    whileShown(shown);
  }
  if (answers.empty()) return IDOK;
  int a = answers.front();
  answers.pop_front();
  return a;
}

UINT FakeServices::SetTimer(UINT milliseconds, std::function<void()> callback) {
  UINT id = m_nextTimer++;
  timers[id] = {milliseconds, std::move(callback)};
  return id;
}

void FakeServices::KillTimer(UINT id) { timers.erase(id); }

bool FakeServices::PromptSaveAs(const std::string& suggested, std::string& chosenPath) {
  saveAsSuggestions.push_back(suggested);
  if (saveAsAnswers.empty()) return false;
  chosenPath = saveAsAnswers.front();
  saveAsAnswers.pop_front();
  return !chosenPath.empty();
}

void FakeServices::FireTimers() {
  // Walks a copy because a callback may set or kill timers. A timer killed earlier in the round is
  // skipped; a new one waits for the next round.
  auto copy = timers;
  for (auto& [id, t] : copy)
    if (timers.count(id)) t.second();
}

/*
 * Supplies the parts of the window-less services that need code: recorded message boxes, the local
 * clock and the process exit.
 */
#include "tests/support/ToolServices.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

int ToolServices::MessageBox(const std::string& text, const std::string& caption, UINT type) {
  messages.push_back({text, caption});
  if (!m_echoPrefix.empty())
    std::fprintf(stderr, "%s: %s: %s\n", m_echoPrefix.c_str(), caption.c_str(), text.c_str());
  // The type also carries icon and default-button flags, so only the button bits are compared.
  UINT buttons = type & MB_TYPEMASK;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : IDOK;
}

LocalTime ToolServices::Now() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (localtime_r(&now, &tm) == nullptr) return LocalTime{};
  // tm counts years from 1900 and months from 0.
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                   tm.tm_min,         tm.tm_sec,     true};
}

void ToolServices::Exit(int code) { std::exit(code); }

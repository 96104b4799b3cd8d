/*
 * Keeps one global pointer to the installed services, without owning the object; asking for them
 * before any are set aborts the process with a message.
 */
#include "platform/core/Services.h"

#include <cstdio>
#include <cstdlib>

namespace {
IServices* g_services = nullptr;
}

IServices& Services() {
  if (g_services == nullptr) {
    std::fprintf(stderr, "Wortholio: no services installed\n");
    std::abort();
  }
  return *g_services;
}

void SetServices(IServices* services) { g_services = services; }

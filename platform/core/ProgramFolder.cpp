/*
 * Takes the folder of the running program from the /proc/self/exe link unless an override is set,
 * and ends it with a slash so that a file name can be appended directly.
 */
#include "platform/core/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace {
std::string g_override;
}

std::string GetProgramFolder() {
  if (!g_override.empty()) return g_override;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  std::string folder = exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

void SetProgramFolderForTesting(const std::string& folder) {
  g_override = folder;
  if (!g_override.empty() && g_override.back() != '/') g_override.push_back('/');
}

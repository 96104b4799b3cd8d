/*
 * Makes folders under the system temporary folder whose names carry the process id, and removes
 * them again by two routes. MakeMailCopyFolder notes each folder it made in a list in memory, and
 * RemoveMailCopies deletes what that list holds. RemoveStaleMailCopies has no list to go by: it
 * scans the temporary folder and takes the process id out of each matching name. The name format
 * written here and the parsing in FolderProcess must therefore change together.
 */
#include "platform/core/MailCopies.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace {
constexpr const char* kPrefix = "wortholio-mail-";

std::vector<std::string>& MadeFolders() {
  static std::vector<std::string> folders;
  return folders;
}

// The process that made a folder, from its name; 0 when the name has none (a
// folder of an older version).
pid_t FolderProcess(const std::string& name) {
  // The name must begin with kPrefix, which the caller has checked. "wortholio-mail-4321-0a1b2c3d"
  // leaves "4321-0a1b2c3d", and the digits before the dash give 4321.
  std::string rest = name.substr(std::char_traits<char>::length(kPrefix));
  std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos) return 0;
  pid_t pid = 0;
  for (std::size_t i = 0; i < dash; ++i) {
    // The bound is tested before the multiplication, so pid ends at 1000000009 at most and fits 32
    // bits.
    if (rest[i] < '0' || rest[i] > '9' || pid > 100000000) return 0;
    pid = pid * 10 + (rest[i] - '0');
  }
  return pid;
}

// Signal 0 delivers nothing and only asks whether the process exists; EPERM means that it does but
// belongs to another user. Zero must not reach kill, which would take it as the caller's own
// process group.
bool ProcessRuns(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }
}  // namespace

bool MakeMailCopyFolder(std::string& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, "%ld-%08x", static_cast<long>(::getpid()),
                  static_cast<unsigned>(random()));
    std::filesystem::path candidate = base / (kPrefix + std::string(suffix));
    // An existing folder gives false without an error, and the loop tries another random suffix; a
    // real error ends it.
    if (std::filesystem::create_directory(candidate, ec)) {
      std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::replace, ec);
      folder = candidate.string();
      MadeFolders().push_back(folder);
      return true;
    }
    if (ec) {
      error = ec.message();
      return false;
    }
  }
  error = "no free name";
  return false;
}

void RemoveMailCopies() {
  for (const std::string& folder : MadeFolders()) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  MadeFolders().clear();
}

void RemoveStaleMailCopies() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) return;
  std::filesystem::directory_iterator it(base, ec);
  if (ec) return;
  const uid_t user = ::getuid();
  for (const std::filesystem::directory_entry& entry : it) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) continue;
    // Only a real folder of this user; a link is never followed.
    struct stat st {};
    if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != user)
      continue;
    pid_t pid = FolderProcess(name);
    // A folder whose process id now belongs to another running process is kept until a later scan.
    // Process id 0 counts as not running, so a folder without an id is removed.
    if (pid == ::getpid() || ProcessRuns(pid)) continue;
    std::error_code removeError;
    std::filesystem::remove_all(entry.path(), removeError);
  }
}

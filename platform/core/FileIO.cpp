#include "platform/core/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <new>
#include <random>
#include <system_error>
#include <thread>

namespace {
FileWriteHook& WriteHook() {
  static FileWriteHook hook;
  return hook;
}

bool& NamedTemporaryFiles() {
  static bool named = false;
  return named;
}

long WriteSome(int fd, const void* data, std::size_t size) {
  if (WriteHook()) return WriteHook()(fd, data, size);
  return static_cast<long>(::write(fd, data, size));
}

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  // Closes now, reporting the error close gives (a late write error shows here).
  int Close() {
    int result = ::close(m_fd);
    m_fd = -1;
    return result;
  }

 private:
  int m_fd;
};

// The file a save replaces: the path with its symbolic links followed, down to
// a target that need not exist yet (a dangling link names the file to make).
bool FollowLinks(const std::string& path, std::filesystem::path& target, std::string& error) {
  std::filesystem::path p(path);
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = p;
      return true;
    }
    std::error_code ec;
    std::filesystem::path link = std::filesystem::read_symlink(p, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  error = std::strerror(ELOOP);
  return false;
}

// Why a file that exists cannot be a statement file; "" when it can.
const char* NotAFileReason(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "It is a folder";
  if (!S_ISREG(st.st_mode)) return "It is not a regular file";
  return "";
}

FileState StateOf(const struct stat& st) {
  FileState state;
  state.exists = true;
  state.device = st.st_dev;
  state.inode = st.st_ino;
  state.size = st.st_size;
  state.mtimeSeconds = st.st_mtim.tv_sec;
  state.mtimeNanoseconds = st.st_mtim.tv_nsec;
  state.ctimeSeconds = st.st_ctim.tv_sec;
  state.ctimeNanoseconds = st.st_ctim.tv_nsec;
  return state;
}

// Flushes the folder, so that a rename in it survives a power cut. A file
// system that cannot flush folders says EINVAL; nothing more can be done there.
int SyncFolder(int folderFd) {
  if (::fsync(folderFd) != 0 && errno != EINVAL) return errno;
  return 0;
}

std::string FullName(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(folder, ec);
  return (ec ? folder : full).string();
}

// What a save reports when it may not make a file in the folder: the folder is
// the cause, even though the file itself may be writable.
std::string FolderNotWritable(const std::filesystem::path& folder) {
  return "You may not create files in the folder \"" + FullName(folder) +
         "\", and a save writes the new file there before it replaces the old one";
}

// The folder a save of target writes in.
std::filesystem::path FolderOf(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// In a folder with the sticky bit (such as /tmp) only the owner of a file, or
// of the folder, may replace it.
bool OnlyItsOwnerMayReplace(const struct stat& folder, const struct stat& file) {
  const uid_t me = ::geteuid();
  return (folder.st_mode & S_ISVTX) != 0 && file.st_uid != me && folder.st_uid != me;
}

std::string UserName(uid_t uid) {
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
    return found->pw_name;
  return "the user with the number " + std::to_string(uid);
}

std::string OnlyItsOwnerMayReplaceIt(const std::filesystem::path& folder, const struct stat& file) {
  return "The file belongs to " + UserName(file.st_uid) + ", and the folder \"" + FullName(folder) +
         "\" lets only the owner of a file replace it";
}

std::string TemporaryName(const char* prefix) {
  static std::mt19937 random{std::random_device{}()};
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
  return std::string(prefix) + suffix;
}

bool HasPrefix(const char* name, const char* prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// Whether name is a temporary file of a named save: this program's prefix, or
// the ".wortho-XXXXXX" of earlier versions.
bool IsNamedTemporaryName(const char* name) {
  if (HasPrefix(name, kSaveTempPrefix)) return true;
  return HasPrefix(name, ".wortho-") && std::strlen(name) == 14;
}

// Removes what killed saves of this user left in the folder. A named
// temporary file goes once it is an hour old, when no save still running can
// own it. The name an unnamed file gets just before its rename goes as soon as
// no save holds its lock: the save that linked it was killed before the rename.
void RemoveStaleTemporaryFiles(int folderFd) {
  int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (dir == nullptr) {
    ::close(listFd);
    return;
  }
  const std::time_t cutoff = std::time(nullptr) - std::time_t{60} * 60;
  while (const dirent* entry = ::readdir(dir)) {
    const bool linked = HasPrefix(entry->d_name, kSaveLinkPrefix);
    if (!linked && !IsNamedTemporaryName(entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (!linked) {
      if (st.st_mtime < cutoff) ::unlinkat(folderFd, entry->d_name, 0);
      continue;
    }
    Descriptor fd(::openat(folderFd, entry->d_name,
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || opened.st_ino != st.st_ino ||
        opened.st_dev != st.st_dev)
      continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlinkat(folderFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// Gives the unnamed file a temporary name in the folder; false when the system
// cannot (no /proc and no privilege for AT_EMPTY_PATH), errno set.
bool NameUnnamedFile(int fd, int folderFd, std::string& name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(kSaveLinkPrefix);
    if (::linkat(AT_FDCWD, proc.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno == EEXIST) continue;
    if (::linkat(fd, "", folderFd, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) continue;
    return false;
  }
  errno = EEXIST;
  return false;
}

// One way of making the temporary file: unnamed, or named from the start.
enum class TempKind { unnamed, named };

// Writes the new file into the folder and renames it over target. Returns 0,
// or the errno of the failure with the temporary file gone; -1 when an
// unnamed file could be written but not linked (the caller tries named).
int WriteAndReplace(TempKind kind, int folderFd, const std::filesystem::path& folder,
                    const std::filesystem::path& target, const struct stat* old,
                    const std::vector<std::uint8_t>& bytes, std::string& error,
                    FileState* written) {
  std::string tmpName;  // in the folder, once it has one
  int raw = -1;
  if (kind == TempKind::unnamed) {
    raw = ::openat(folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  } else {
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
      tmpName = TemporaryName(kSaveTempPrefix);
      raw = ::openat(folderFd, tmpName.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
      if (raw < 0 && errno != EEXIST) break;
    }
  }
  if (raw < 0) {
    const int err = errno;
    if (kind == TempKind::unnamed && (err == EOPNOTSUPP || err == EISDIR || err == EINVAL))
      return -1;
    error = (err == EACCES || err == EPERM) ? FolderNotWritable(folder) : std::strerror(err);
    return err;
  }
  Descriptor fd(raw);
  // Held until the file is renamed or the process ends: a later save sees by it
  // whether the name the file gets for its rename belongs to a killed save.
  if (kind == TempKind::unnamed) (void)::flock(fd.get(), LOCK_EX | LOCK_NB);
  auto fail = [&](int err) {
    error = std::strerror(err);
    if (!tmpName.empty()) ::unlinkat(folderFd, tmpName.c_str(), 0);
    return err;
  };
  mode_t mode;
  if (old != nullptr) {
    // Root saving a user's file gives it back to the user; an ordinary user can
    // at most keep the group. Failing that, the file becomes the saver's own.
    if (::fchown(fd.get(), old->st_uid, old->st_gid) != 0)
      (void)::fchown(fd.get(), -1, old->st_gid);
    mode = old->st_mode & 07777;
  } else {
    mode = 0600;  // a statement holds social security numbers
  }
  // After fchown, which may clear the set-id bits.
  if (::fchmod(fd.get(), mode) != 0) return fail(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    long n = WriteSome(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (n == 0) return fail(EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return fail(errno);
  struct stat mine {};
  if (::fstat(fd.get(), &mine) != 0) return fail(errno);
  // The link and the rename change the file's change time, so its state is
  // taken once it is in place. Another file there by then (a program that
  // ignores the save lock) keeps the state from before: the next save asks.
  auto renamed = [&] {
    struct stat now {};
    const bool ours =
        ::stat(target.c_str(), &now) == 0 && now.st_ino == mine.st_ino && now.st_dev == mine.st_dev;
    if (written != nullptr) *written = StateOf(ours ? now : mine);
  };
  // Only now, complete and on disk, does the file get a name.
  if (kind == TempKind::unnamed && !NameUnnamedFile(fd.get(), folderFd, tmpName)) {
    tmpName.clear();
    return -1;
  }
  // The rename follows the link at once: the name lives only between the two.
  auto refusedRename = [&](int err) {
    const int result = fail(err);
    struct stat folderSt {};
    if (old != nullptr && (err == EPERM || err == EACCES) && ::fstat(folderFd, &folderSt) == 0 &&
        OnlyItsOwnerMayReplace(folderSt, *old))
      error = OnlyItsOwnerMayReplaceIt(folder, *old);
    return result;
  };
  if (kind == TempKind::unnamed) {
    if (::renameat(folderFd, tmpName.c_str(), AT_FDCWD, target.c_str()) != 0)
      return refusedRename(errno);
    tmpName.clear();  // it is the target now
    renamed();
    if (fd.Close() != 0) return fail(errno);
    return 0;
  }
  if (fd.Close() != 0) return fail(errno);
  if (::renameat(folderFd, tmpName.c_str(), AT_FDCWD, target.c_str()) != 0)
    return refusedRename(errno);
  renamed();
  return 0;
}

// The save locks this process holds: a folder's lock, taken again inside a
// save, only counts, and its descriptor is closed (which unlocks it) by the last.
struct HeldLock {
  std::uint64_t device;
  std::uint64_t inode;
  pid_t pid;  // a forked child holds nothing of its parent's
  int fd;
  int count;
};

std::mutex& HeldLocksMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<HeldLock>& HeldLocks() {
  static std::vector<HeldLock> held;
  return held;
}

int& LockWaitMilliseconds() {
  static int milliseconds = 0;
  return milliseconds;
}

// The refusals a save cannot get past with the same name, only with another one.
bool IsRefusal(int err) { return err == EACCES || err == EPERM || err == EROFS; }
}  // namespace

FileState GetFileState(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileState{};
  return StateOf(st);
}

std::string ResolvePathName(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  if (ec) return path;
  const std::filesystem::path name = full.filename();
  if (name.empty() || name == "." || name == "..") {
    std::filesystem::path all = std::filesystem::weakly_canonical(full, ec);
    return (ec ? full.lexically_normal() : all).string();
  }
  std::filesystem::path folder = std::filesystem::weakly_canonical(full.parent_path(), ec);
  if (ec) return full.lexically_normal().string();
  return (folder / name).string();
}

FileReadResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             std::size_t maxBytes, std::string& error, FileState* state) {
  bytes.clear();
  // Non-blocking, so that opening a named pipe returns at once; fstat then refuses it.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
    error = std::strerror(errno);
    return FileReadResult::cannotRead;
  }
  if (*NotAFileReason(st) != '\0') {
    error = NotAFileReason(st);
    return FileReadResult::cannotRead;
  }
  if (state != nullptr) *state = StateOf(st);
  const auto tooLarge = [&] {
    bytes.clear();
    error = "It is larger than any statement can be (more than " + std::to_string(maxBytes >> 20) +
            " MiB)";
    return FileReadResult::tooLarge;
  };
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
  try {
    // One byte more than the file holds sees the end at once, or that it grew.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
      if (got == bytes.size()) {
        if (bytes.size() > maxBytes) return tooLarge();
        bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
      }
      ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = std::strerror(errno);
        bytes.clear();
        return FileReadResult::cannotRead;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) return tooLarge();
    bytes.resize(got);
  } catch (const std::bad_alloc&) {
    bytes.clear();
    error = "There is not enough memory to read it";
    return FileReadResult::damaged;
  }
  return FileReadResult::read;
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

SaveLock::SaveLock(const std::string& path) {
  std::filesystem::path target;
  std::string ignored;
  // A path that leads nowhere or a folder that cannot be opened is left to the
  // save to report.
  m_held = true;
  if (!FollowLinks(path, target, ignored)) return;
  const std::filesystem::path folder = FolderOf(target);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    if (fd >= 0) ::close(fd);
    return;
  }
  m_device = st.st_dev;
  m_inode = st.st_ino;
  std::lock_guard<std::mutex> guard(HeldLocksMutex());
  for (HeldLock& held : HeldLocks()) {
    if (held.device == m_device && held.inode == m_inode && held.pid == ::getpid()) {
      ++held.count;
      m_counted = true;
      ::close(fd);
      return;
    }
  }
  const int wait =
      LockWaitMilliseconds() > 0 ? LockWaitMilliseconds() : kSaveLockWaitSeconds * 1000;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      // No locks on this file system: the save goes ahead as it would without.
      ::close(fd);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      m_held = false;
      m_error = "Another save in the folder \"" + FullName(folder) +
                "\" has not finished; try again when it has";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  HeldLocks().push_back({m_device, m_inode, ::getpid(), fd, 1});
  m_counted = true;
}

SaveLock::~SaveLock() { Release(); }

void SaveLock::Release() {
  m_held = false;
  if (!m_counted) return;
  m_counted = false;
  std::lock_guard<std::mutex> guard(HeldLocksMutex());
  std::vector<HeldLock>& locks = HeldLocks();
  for (auto it = locks.begin(); it != locks.end(); ++it) {
    if (it->device != m_device || it->inode != m_inode || it->pid != ::getpid()) continue;
    if (--it->count == 0) {
      ::close(it->fd);
      locks.erase(it);
    }
    return;
  }
}

void SetSaveLockWaitForTesting(int milliseconds) { LockWaitMilliseconds() = milliseconds; }

WriteResult WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                std::string& error, FileState* written) {
  SaveLock lock(path);
  if (!lock.Held()) {
    error = lock.Error();
    return WriteResult::failed;
  }
  std::filesystem::path target;
  if (!FollowLinks(path, target, error)) return WriteResult::failed;
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && *NotAFileReason(old) != '\0') {
    error = NotAFileReason(old);
    return WriteResult::failed;
  }
  if (replacing && IsReadOnlyFile(target.string())) {
    error = "The file is read-only";
    return WriteResult::refused;
  }
  const std::filesystem::path folder = FolderOf(target);
  Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.get() < 0) {
    const int err = errno;
    error = err == EACCES ? "You may not open the folder \"" + folder.string() + "\""
                          : std::string(std::strerror(err));
    return IsRefusal(err) ? WriteResult::refused : WriteResult::failed;
  }
  RemoveStaleTemporaryFiles(folderFd.get());
  const struct stat* replaced = replacing ? &old : nullptr;
  int result = -1;
  if (!NamedTemporaryFiles())
    result = WriteAndReplace(TempKind::unnamed, folderFd.get(), folder, target, replaced, bytes,
                             error, written);
  if (result == -1)
    result = WriteAndReplace(TempKind::named, folderFd.get(), folder, target, replaced, bytes,
                             error, written);
  if (result != 0) return IsRefusal(result) ? WriteResult::refused : WriteResult::failed;
  // The new file is in place; a folder that cannot be flushed is still reported,
  // so that the statement stays modified and is saved again.
  if (int err = SyncFolder(folderFd.get()); err != 0) {
    error = std::strerror(err);
    return WriteResult::failed;
  }
  return WriteResult::written;
}

void SetFileWriteHookForTesting(FileWriteHook hook) { WriteHook() = std::move(hook); }

void SetNamedTemporaryFilesForTesting(bool named) { NamedTemporaryFiles() = named; }

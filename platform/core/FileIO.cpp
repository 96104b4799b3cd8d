#include "platform/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace {
FileWriteHook& WriteHook() {
  static FileWriteHook hook;
  return hook;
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

// Flushes the folder, so that a rename in it survives a power cut. A file
// system that cannot flush folders says EINVAL; nothing more can be done there.
int SyncFolder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno;
  return 0;
}
}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             std::size_t maxBytes, std::string& error) {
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
  const auto tooLarge = [&] {
    bytes.clear();
    error = "It is larger than any statement can be (more than " +
            std::to_string(maxBytes >> 20) + " MiB)";
    return FileReadResult::damaged;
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

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error) {
  std::filesystem::path target;
  if (!FollowLinks(path, target, error)) return false;
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && *NotAFileReason(old) != '\0') {
    error = NotAFileReason(old);
    return false;
  }
  if (replacing && IsReadOnlyFile(target.string())) {
    error = "The file is read-only";
    return false;
  }
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A short fixed name, so that any name the folder can hold can be saved.
  std::string tmpName = (folder / ".wortho-XXXXXX").string();
  Descriptor fd(::mkostemp(tmpName.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    error = std::strerror(errno);
    return false;
  }
  auto fail = [&](int err) {
    error = std::strerror(err);
    ::unlink(tmpName.c_str());
    return false;
  };
  mode_t mode;
  if (replacing) {
    // Root saving a user's file gives it back to the user; an ordinary user can
    // at most keep the group. Failing that, the file becomes the saver's own.
    if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) (void)::fchown(fd.get(), -1, old.st_gid);
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // After fchown, which may clear the set-id bits.
  if (::fchmod(fd.get(), mode) != 0) return fail(errno);
  std::size_t written = 0;
  while (written < bytes.size()) {
    long n = WriteSome(fd.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (n == 0) return fail(EIO);
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (fd.Close() != 0) return fail(errno);
  if (::rename(tmpName.c_str(), target.c_str()) != 0) return fail(errno);
  // The new file is in place; a folder that cannot be flushed is still reported,
  // so that the statement stays modified and is saved again.
  if (int err = SyncFolder(folder); err != 0) {
    error = std::strerror(err);
    return false;
  }
  return true;
}

void SetFileWriteHookForTesting(FileWriteHook hook) { WriteHook() = std::move(hook); }

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The largest statement file that is read. A statement is 24 KB plus under 1 KB
// for each property with every short text full: this holds tens of thousands of
// properties, and still refuses a huge file before a byte of it is read.
constexpr std::size_t kMaxStatementFileBytes = std::size_t{64} << 20;

// Which file a path names and which version of it: the file's identity, its
// size and its modification and change times to the nanosecond. A save
// replaces the file, so even a save that kept size and time gives another
// identity; a rewrite in place that puts the old modification time back still
// changes the change time, which no program can set.
struct FileState {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t mtimeSeconds = 0;
  std::int64_t mtimeNanoseconds = 0;
  std::int64_t ctimeSeconds = 0;
  std::int64_t ctimeNanoseconds = 0;
  bool operator==(const FileState&) const = default;
};

// The state of the file path names, its links followed; exists is false when
// there is none (or it cannot be looked at).
FileState GetFileState(const std::string& path);

// The path as the file system names it: absolute, with the folder part's links
// and ".." resolved, so that "a/link/../s.fis" names the file the system opens.
// A final link stays a link (a save follows it and keeps it).
std::string ResolvePathName(const std::string& path);

// The prefix of the temporary names a save uses where the file system has no
// unnamed files; nothing else makes files of that name.
inline constexpr const char* kSaveTempPrefix = ".wortholio-save-";
// The prefix of the name an unnamed temporary file has between its link and
// its rename over the target.
inline constexpr const char* kSaveLinkPrefix = ".wortholio-link-";

enum class FileReadResult {
  read,        // bytes holds the whole file
  cannotRead,  // missing, no permission, a folder, a pipe or device, a read error
  tooLarge,    // larger than the bound
  damaged,     // too large for the memory there is
};

// Reads a whole regular file of at most maxBytes bytes; otherwise error gives the
// reason. A folder, a named pipe or a device is refused at once, without blocking.
// state, when given, receives the state of the file as it was opened.
FileReadResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             std::size_t maxBytes, std::string& error, FileState* state = nullptr);

// True when path names a file that exists and must not be replaced: the process
// may not write it, or it has no owner write permission (read-only even for root).
bool IsReadOnlyFile(const std::string& path);

// Serialises the saves of the files of one folder across processes, so that a
// save can look at the file it replaces and rename its own over it with no
// other save in between. It is an advisory lock (flock) on the folder itself:
// a lock file would be left in the user's folder by every killed save, and
// the folder is there whenever its files are. Where the file system has no
// such locks (some network file systems) a save goes ahead unlocked.
// A lock this process holds already is held again at once (a save inside the
// look at the file), and counts until the outermost one ends.
class SaveLock {
 public:
  // Waits at most kSaveLockWaitSeconds for the lock of the folder of path's file
  // (its links followed); Held() is false when another save held it all along.
  explicit SaveLock(const std::string& path);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  bool Held() const { return m_held; }
  // Why it is not held.
  const std::string& Error() const { return m_error; }
  // Lets another save go ahead before this one ends.
  void Release();

 private:
  bool m_held = false;
  bool m_counted = false;
  std::uint64_t m_device = 0;
  std::uint64_t m_inode = 0;
  std::string m_error;
};

// How long a save waits for another save in the same folder: far longer than
// any save of a file Open takes.
inline constexpr int kSaveLockWaitSeconds = 10;

// Test seam: how long a SaveLock waits, in milliseconds; 0 restores kSaveLockWaitSeconds.
void SetSaveLockWaitForTesting(int milliseconds);

// How a save ended. refused: this user cannot replace the file there at all
// (a read-only file, a folder that may not be written, another user's file in
// a folder that lets only a file's owner replace it), so another name is the
// way out; failed: anything else (no room, an error of the disk).
enum class WriteResult { written, refused, failed };

// Writes bytes to a temporary file in the target's folder, flushes it to disk,
// renames it over the target and flushes the folder. The temporary file has no
// name (O_TMPFILE) until it is complete, so a save killed while writing leaves
// nothing (a kill between its link and its rename leaves a kSaveLinkPrefix
// name, which the next save there removes); where the file system cannot do
// that it is named kSaveTempPrefix..., and each save removes the saver's own
// such files there older than an hour.
// A symbolic link is followed and stays a link; the replaced file's mode, owner
// and group are kept where the process may set them. On any failure the target
// is left as it was and the temporary file is removed. A read-only target is
// refused. A new file is made readable by its owner alone (statements hold
// social security numbers), whatever the umask. The save holds the SaveLock
// of the folder from its look at the target to the rename. written, when
// given, receives the state of the new file as it is after the rename.
WriteResult WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                std::string& error, FileState* written = nullptr);

// Test seam: when set, saves use named temporary files as on a file system
// without unnamed ones.
void SetNamedTemporaryFilesForTesting(bool named);

// Test seam: replaces write(2) in WriteFileAtomically; an empty function restores it.
using FileWriteHook = std::function<long(int fd, const void* data, std::size_t size)>;
void SetFileWriteHookForTesting(FileWriteHook hook);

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

// Which file a path names and which version of it: the file's identity and
// its size and modification time to the nanosecond. A save replaces the file,
// so even a save that kept size and time gives another identity.
struct FileState {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t mtimeSeconds = 0;
  std::int64_t mtimeNanoseconds = 0;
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
  damaged,     // larger than the bound, or too large for the memory there is
};

// Reads a whole regular file of at most maxBytes bytes; otherwise error gives the
// reason. A folder, a named pipe or a device is refused at once, without blocking.
// state, when given, receives the state of the file as it was opened.
FileReadResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             std::size_t maxBytes, std::string& error, FileState* state = nullptr);

// True when path names a file that exists and must not be replaced: the process
// may not write it, or it has no owner write permission (read-only even for root).
bool IsReadOnlyFile(const std::string& path);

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
// refused. written, when given, receives the state of the new file.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error, FileState* written = nullptr);

// Test seam: when set, saves use named temporary files as on a file system
// without unnamed ones.
void SetNamedTemporaryFilesForTesting(bool named);

// Test seam: replaces write(2) in WriteFileAtomically; an empty function restores it.
using FileWriteHook = std::function<long(int fd, const void* data, std::size_t size)>;
void SetFileWriteHookForTesting(FileWriteHook hook);

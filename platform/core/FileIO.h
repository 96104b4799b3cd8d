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

enum class FileReadResult {
  read,        // bytes holds the whole file
  cannotRead,  // missing, no permission, a folder, a pipe or device, a read error
  damaged,     // larger than the bound, or too large for the memory there is
};

// Reads a whole regular file of at most maxBytes bytes; otherwise error gives the
// reason. A folder, a named pipe or a device is refused at once, without blocking.
FileReadResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             std::size_t maxBytes, std::string& error);

// True when path names a file that exists and must not be replaced: the process
// may not write it, or it has no owner write permission (read-only even for root).
bool IsReadOnlyFile(const std::string& path);

// Writes bytes to a temporary file in the target's folder, flushes it to disk,
// renames it over the target and flushes the folder. A symbolic link is followed
// and stays a link; the replaced file's mode, owner and group are kept where the
// process may set them. On any failure the target is left as it was and the
// temporary file is removed. A read-only target is refused.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error);

// Test seam: replaces write(2) in WriteFileAtomically; an empty function restores it.
using FileWriteHook = std::function<long(int fd, const void* data, std::size_t size)>;
void SetFileWriteHookForTesting(FileWriteHook hook);

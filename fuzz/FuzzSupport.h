#pragma once
// What the fuzz targets share: a check that aborts (so libFuzzer keeps the
// input), and a scratch folder of their own, on /dev/shm when it can be
// written, removed when the process ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#define CHECK(cond)                                                          \
  do {                                                                       \
    if (!(cond)) {                                                           \
      std::fprintf(stderr, "check failed: %s (line %d)\n", #cond, __LINE__); \
      std::abort();                                                          \
    }                                                                        \
  } while (0)

namespace fuzz {

inline std::string& ScratchFolderPath() {
  static std::string path;
  return path;
}

inline void RemoveScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(ScratchFolderPath(), ec);
}

// The folder, ending with '/'; made on the first call.
inline const std::string& ScratchFolder() {
  std::string& path = ScratchFolderPath();
  if (path.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (tmp ? tmp : "/tmp");
    path = base + "/wortho-fuzz-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(path);
    std::atexit(RemoveScratchFolder);
  }
  return path;
}

// Writes the fuzzer's bytes to a file in the scratch folder; returns its path.
inline std::string WriteScratchFile(const std::string& name, const std::uint8_t* data,
                                    std::size_t size) {
  const std::string path = ScratchFolder() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  CHECK(f != nullptr);
  CHECK(size == 0 || std::fwrite(data, 1, size, f) == size);
  CHECK(std::fclose(f) == 0);
  return path;
}

}  // namespace fuzz

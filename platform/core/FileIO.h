#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads a whole file; false (with a reason) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Writes bytes to a temporary file in the target's folder, flushes it to disk and
// renames it over the target. On any failure the target is left as it was and
// the temporary file is removed.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error);

#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it. Every test that needs scratch files uses this one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TempFolder {
 public:
  // Throws std::runtime_error when no folder can be made.
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending with '/'.
  std::string Path() const { return m_path + "/"; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  // Writes the bytes exactly as given (no line-end translation); returns the file's path.
  // Throws std::runtime_error when the file cannot be written.
  std::string Write(const std::string& name, std::string_view bytes) const;
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  // Makes what a file's name can stand for besides a file: a folder, a pipe
  // without a writer, a link to /dev/zero and a dangling link (the middle two
  // would block or never end a careless reader). Returns their names.
  std::vector<std::string> MakeSpecialFiles() const;

 private:
  std::string m_path;
};

// The whole of a file as it is on disk; "" when it cannot be read.
std::string FileText(const std::string& path);

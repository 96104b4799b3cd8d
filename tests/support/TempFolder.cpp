/*
 * Creates a uniquely named scratch folder, writes test files into it and deletes the tree on
 * destruction.
 */
#include "tests/support/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "wortho-test-XXXXXX").string();
  // mkdtemp replaces the X's inside name itself, so name holds the real path only after this call.
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder: " + name);
  m_path = name;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor; links are
  // removed, not followed.
  std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const {
  std::string path = File(name);
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors still hidden by buffering; a failed open is caught here too.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string TempFolder::Write(const std::string& name,
                              const std::vector<std::uint8_t>& bytes) const {
  return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> TempFolder::MakeSpecialFiles() const {
  std::filesystem::create_directory(File("folder"));
  // Fails if the pipe exists, so call this once per folder.
  if (::mkfifo(File("pipe").c_str(), 0600) != 0) throw std::runtime_error("no pipe in " + m_path);
  std::filesystem::create_symlink("/dev/zero", File("endless"));
  std::filesystem::create_symlink("missing", File("dangling"));
  return {"folder", "pipe", "endless", "dangling"};
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

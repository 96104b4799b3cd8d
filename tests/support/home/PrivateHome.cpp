// Linked into every test program: before main runs, HOME and the XDG folders
// point into a new empty folder of the build tree, so that no test reads or
// writes the home of the user who runs it and no run sees what an earlier one
// left. The folder goes when the program ends normally; one left by a crash
// stays under WORTHO_TEST_HOMES to be looked at.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateHome {
 public:
  PrivateHome() : m_owner(::getpid()) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(WORTHO_TEST_HOMES, ec);
    std::string name =
        std::string(WORTHO_TEST_HOMES) + "/" + program_invocation_short_name + "-XXXXXX";
    if (ec || ::mkdtemp(name.data()) == nullptr) Fail(name);
    m_path = name;
    // Qt refuses a runtime folder that others may enter.
    fs::create_directory(m_path / "runtime", ec);
    fs::permissions(m_path / "runtime", fs::perms::owner_all, ec);
    if (ec) Fail(name + "/runtime");
    // With no user-dirs.dirs in the new config folder the documents folder is HOME/Documents.
    Set("HOME", m_path);
    Set("XDG_CONFIG_HOME", m_path / ".config");
    Set("XDG_DATA_HOME", m_path / ".local/share");
    Set("XDG_STATE_HOME", m_path / ".local/state");
    Set("XDG_CACHE_HOME", m_path / ".cache");
    Set("XDG_RUNTIME_DIR", m_path / "runtime");
  }

  ~PrivateHome() {
    // A forked child (a death test) leaves the folder to its parent.
    if (::getpid() != m_owner) return;
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }

 private:
  static void Set(const char* variable, const std::filesystem::path& value) {
    ::setenv(variable, value.c_str(), 1);
  }

  [[noreturn]] static void Fail(const std::string& name) {
    std::fprintf(stderr, "cannot make the private home folder %s\n", name.c_str());
    std::_Exit(2);
  }

  std::filesystem::path m_path;
  pid_t m_owner;
};

const PrivateHome home;

}  // namespace

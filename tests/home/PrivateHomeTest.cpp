// The private home of a test program and of a script run by private-home.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks that a test program runs in a private home below WORTHO_TEST_HOMES, and that private-home
// gives each script a new one and removes it afterwards. The first and last tests look at the
// environment of the running program; the middle one starts shells through RunScript and compares
// two runs.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

// Strictly below: the folder itself does not count, and the slash keeps /a/bc from passing as
// below /a/b. The length test comes first so that the index is in range.
bool Below(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

// What a shell run by private-home prints.
std::string RunScript(const std::string& script) {
  // The single quotes leave $HOME for the inner shell to expand, so a script must not contain one
  // itself.
  const std::string command = std::string(WORTHO_PRIVATE_HOME) + " sh -c '" + script + "'";
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
    if (::pclose(p) != 0) ADD_FAILURE() << command << " failed";
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST(PrivateHomeTest, HomeAndXdgFoldersAreAFolderOfTheBuildTreeAndNotTheUsersHome) {
  const std::string home = Env("HOME");
  ASSERT_TRUE(Below(home, WORTHO_TEST_HOMES)) << home;
  EXPECT_TRUE(fs::is_directory(home));
  if (const passwd* user = ::getpwuid(::getuid())) {
    EXPECT_NE(fs::path(home), fs::path(user->pw_dir));
  }
  for (const char* v :
       {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
    EXPECT_TRUE(Below(Env(v), home)) << v << "=" << Env(v);
  EXPECT_EQ(fs::status(Env("XDG_RUNTIME_DIR")).permissions() & fs::perms::all,
            fs::perms::owner_all);
}

TEST(PrivateHomeTest, EachRunStartsEmptyAndLeavesNothingBehind) {
  // The home, then what is in it: only the runtime folder.
  const std::string script = "echo \"$HOME\"; ls -A \"$HOME\"; touch \"$HOME/left\"";
  std::string homes[2];
  for (std::string& home : homes) {
    const std::string out = RunScript(script);
    home = out.substr(0, out.find('\n'));
    EXPECT_TRUE(Below(home, WORTHO_TEST_HOMES)) << home;
    EXPECT_EQ(out.substr(out.find('\n') + 1), "runtime");
    EXPECT_FALSE(fs::exists(home));
  }
  EXPECT_NE(homes[0], homes[1]);
}

TEST(PrivateHomeTest, AChildThatExitsLeavesTheHomeToItsParent) {
  // The death test exits in a child process, whose exit handlers must not remove the home the
  // parent still uses.
  EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::is_directory(Env("HOME")));
}

}  // namespace

// "BankName.txt" that is no regular file: the program's name stands in at once
// (a pipe without a writer or a link to /dev/zero used to hold the page up).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "PageFixture.h"
#include "print/BankLogo.h"

namespace {
class BankNameFile : public ProgramFolderFixture {};

TEST_F(BankNameFile, ThatIsNoRegularFileGivesTheProgramName) {
  const std::string path = Folder() + "BankName.txt";
  struct Case {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"pipe", [&] { ::mkfifo(path.c_str(), 0600); }},
      {"endless", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
      {"folder", [&] { std::filesystem::create_directory(path); }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    c.make();
    EXPECT_EQ(ReadBankName(Bank()), "Wortholio") << c.name;
  }
}
}  // namespace

// Each tool as a user runs it from a shell: --help prints the usage on
// standard output and succeeds; an unknown option prints it on standard
// error, fails, and writes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/ToolCommandLine.h"

namespace {

struct Tool {
  std::string name;
  std::string path;
};
// GoogleTest finds this by its name and shows the tool's name in messages instead of the bytes of
// the struct.
void PrintTo(const Tool& tool, std::ostream* os) { *os << tool.name; }

// The tools this build made, from the build's list "name=path,...".
std::vector<Tool> BuiltTools() {
  std::vector<Tool> tools;
  std::stringstream list(WORTHO_TOOLS);
  std::string entry;
  while (std::getline(list, entry, ',')) {
    // The split is at the first '=', so "a=/b/c=d" gives the name "a" and the path "/b/c=d". An
    // entry without one is dropped, and a comma in a path would cut it in two.
    const std::size_t eq = entry.find('=');
    if (eq != std::string::npos) tools.push_back({entry.substr(0, eq), entry.substr(eq + 1)});
  }
  return tools;
}

struct ToolRun {
  int exitCode = -1;
  std::string out, err;
  std::vector<std::string> written;  // what the tool left in its working folder
};

class ToolCommandLineTest : public ::testing::TestWithParam<Tool> {
 protected:
  // The tool run in an empty folder of its own, its output kept outside it.
  ToolRun Execute(const std::string& args) {
    const std::string work = folder.File("work"), out = folder.File("out"),
                      err = folder.File("err");
    // A test calls Execute several times; files left by an earlier run would otherwise count as
    // written by this one.
    std::filesystem::remove_all(work);
    std::filesystem::create_directory(work);
    // The quotes keep paths with spaces whole, while args stays bare so that the shell splits "-x
    // out.fis" into two arguments. The tool and the output files are looked up after the cd, so a
    // relative path would be sought in the working folder.
    const std::string command = "cd '" + work + "' && '" + GetParam().path + "' " + args + " >'" +
                                out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ToolRun r;
    // std::system returns a wait status, not the exit code: on Linux 64 arrives as 16384. Any
    // other ending gives -1, which no test expects.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = FileText(out);
    r.err = FileText(err);
    for (const auto& e : std::filesystem::directory_iterator(work))
      r.written.push_back(e.path().filename().string());
    return r;
  }
  // The space at the end keeps a longer name that merely begins with this one from matching.
  std::string Usage() const { return "usage: " + GetParam().name + " "; }

  TempFolder folder;
};

TEST_P(ToolCommandLineTest, HelpPrintsTheUsageOnStandardOutput) {
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const ToolRun r = Execute(help);
    EXPECT_EQ(r.exitCode, 0);
    // rfind from position 0 can match only at the very start, so 0 means that the output begins
    // with the usage.
    EXPECT_EQ(r.out.rfind(Usage(), 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.written, std::vector<std::string>{});
  }
}

TEST_P(ToolCommandLineTest, AnUnknownOptionIsRefusedWithTheUsageAndNothingWritten) {
  // The file names after the bad option give a tool something it could write, so an empty folder
  // shows that it stopped before its work.
  for (const char* args : {"--no-such-option", "--no-such-option out.fis out.pdf", "-x out.fis"}) {
    SCOPED_TRACE(args);
    const ToolRun r = Execute(args);
    EXPECT_EQ(r.exitCode, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(Usage(), 0), 0u) << r.err;
    EXPECT_EQ(r.written, std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Built, ToolCommandLineTest, ::testing::ValuesIn(BuiltTools()),
                         [](const ::testing::TestParamInfo<Tool>& info) {
                           // GoogleTest allows only letters, digits and underscores here, so
                           // "private-home" becomes "private_home". The names must still differ
                           // after the change.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// The reading itself: options with values, the arguments in order, and what
// stops a tool before it starts.
TEST(ToolCommandLine, Table) {
  // The arguments and the saved value are compared only when reading goes on. Rows that stop leave
  // them empty, even where Read has already stored "b.fis".
  struct Case {
    std::vector<const char*> argv;
    bool restAfterFirst;
    std::optional<int> stop;
    std::vector<std::string> arguments;
    std::string save;
  } cases[] = {
      {{"--save", "a.fis", "b.fis"}, false, std::nullopt, {"b.fis"}, "a.fis"},
      {{"b.fis", "--save", "a.fis", "--save", "c.fis"}, false, std::nullopt, {"b.fis"}, "c.fis"},
      {{"-", "b.fis"}, false, std::nullopt, {"-", "b.fis"}, ""},
      {{"b.fis", "--save"}, false, 64, {}, ""},  // an option without its value
      {{"b.fis", "--help", "--bogus"}, false, 0, {}, ""},
      {{"b.fis", "-x"}, false, 64, {}, ""},
      {{"--benchmark_filter=Open"}, false, std::nullopt, {}, ""},
      {{"sh", "-c", "--save"}, true, std::nullopt, {"sh", "-c", "--save"}, ""},
      {{"--bogus", "sh"}, true, 64, {}, ""},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const char* a : c.argv) trace += std::string(a) + " ";
    SCOPED_TRACE(trace);
    // Read starts at index 1, so a program name has to fill index 0. It copies the strings and
    // goes by argc, so the casts lead to no write and the list needs no null at its end.
    std::vector<char*> argv{const_cast<char*>("tool")};
    for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
    ToolCommandLine line("usage: tool\n", {.withValue = {"--save"},
                                           .prefixes = {"--benchmark_"},
                                           .restAfterFirstArgument = c.restAfterFirst});
    // The capture encloses Read alone and ends before the checks, so their failure messages still
    // reach the terminal.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::optional<int> stop = line.Read(static_cast<int>(argv.size()), argv.data());
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stop, c.stop);
    // Only 0 selects standard output; 64 and no code both select standard error, which must be
    // empty when reading goes on.
    EXPECT_EQ((stop == 0 ? out : err), (stop ? "usage: tool\n" : ""));
    if (!stop) {
      EXPECT_EQ(line.Arguments(), c.arguments);
      EXPECT_EQ(line.Value("--save"), c.save);
    }
  }
}

}  // namespace

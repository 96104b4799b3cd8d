#pragma once
// The command line of a developer tool, read the same way by every tool:
// --help prints the usage on standard output and exits 0; an option the tool
// does not know, or one without its value, prints the usage on standard error
// and exits 64, before the tool has done anything.
#include <optional>
#include <string>
#include <vector>

class ToolCommandLine {
 public:
  struct Options {
    std::vector<std::string> withValue;  // each takes the next argument: "--save OUT.fis"
    std::vector<std::string> prefixes;   // known by their start: "--benchmark_"
    // What follows the first argument that is no option is its own (a
    // command and its arguments), options or not.
    bool restAfterFirstArgument = false;
  };
  // usage: the whole text, each line ending in a newline.
  ToolCommandLine(std::string usage, Options options);

  // The code to exit with when the tool stops here (0 after --help, 64 for
  // an unknown option), nothing when it goes on.
  std::optional<int> Read(int argc, char** argv);
  // The usage on standard error; 64, the code of what the tool itself refuses.
  int Refuse() const;

  bool Has(const std::string& option) const;
  // The value given last, "" when the option was not given.
  std::string Value(const std::string& option) const;
  // The arguments that are no options, in order.
  const std::vector<std::string>& Arguments() const { return m_arguments; }

 private:
  std::string m_usage;
  Options m_options;
  std::vector<std::pair<std::string, std::string>> m_given;
  std::vector<std::string> m_arguments;
};

// A benchmark program's command line: Google Benchmark's own options
// (--benchmark_filter=REGEX and the rest) and nothing else. The code to exit
// with when it stops here, as Read gives it.
std::optional<int> ReadBenchmarkCommandLine(const std::string& name, int argc, char** argv);

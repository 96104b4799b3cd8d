/*
 * Sorts argv in one pass into options, stored with their values, and plain arguments, and turns
 * help or a bad option into an exit code for the caller to return. Has, Value and Arguments only
 * look at what Read has stored, so Read must run first.
 */
#include "tests/support/ToolCommandLine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

ToolCommandLine::ToolCommandLine(std::string usage, Options options)
    : m_usage(std::move(usage)), m_options(std::move(options)) {}

std::optional<int> ToolCommandLine::Read(int argc, char** argv) {
  const auto& withValue = m_options.withValue;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(m_usage.c_str(), stdout);
      return 0;
    }
    // A lone "-" and an empty string are too short to be options and count as arguments.
    if (a.size() < 2 || a[0] != '-') {
      m_arguments.push_back(a);
      if (m_options.restAfterFirstArgument) {
        m_arguments.insert(m_arguments.end(), argv + i + 1, argv + argc);
        break;
      }
    } else if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
      if (i + 1 >= argc) return Refuse();
      // Stepping i keeps the value from being read as an option: "--save --help" stores "--help"
      // as the value.
      m_given.emplace_back(a, argv[++i]);
    } else if (std::any_of(m_options.prefixes.begin(), m_options.prefixes.end(),
                           [&a](const std::string& p) { return a.starts_with(p); })) {
      // The option is stored whole, "=VALUE" included, so Has finds it only by its full text.
      m_given.emplace_back(a, "");
    } else {
      return Refuse();
    }
  }
  return std::nullopt;
}

int ToolCommandLine::Refuse() const {
  std::fputs(m_usage.c_str(), stderr);
  return 64;
}

bool ToolCommandLine::Has(const std::string& option) const {
  return std::any_of(m_given.begin(), m_given.end(),
                     [&option](const auto& g) { return g.first == option; });
}

std::string ToolCommandLine::Value(const std::string& option) const {
  for (auto g = m_given.rbegin(); g != m_given.rend(); ++g)
    if (g->first == option) return g->second;
  return "";
}

std::optional<int> ReadBenchmarkCommandLine(const std::string& name, int argc, char** argv) {
  ToolCommandLine line("usage: " + name +
                           " [--benchmark_filter=REGEX] [--benchmark_OPTION=VALUE...]\n"
                           "  the options of Google Benchmark; "
                           "--benchmark_list_tests=true lists the benchmarks\n",
                       {.prefixes = {"--benchmark_"}});
  if (std::optional<int> stop = line.Read(argc, argv)) return stop;
  if (!line.Arguments().empty()) return line.Refuse();
  return std::nullopt;
}
